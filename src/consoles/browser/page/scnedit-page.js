// The page around scnedit: it paints the editor's cells, turns the browser's keys and mouse
// into the editor's, fills the in-memory working folder, offers the saved files and keeps
// unsaved documents in the browser's storage. The editor calls in through Module.page
// (src/consoles/browser/page/*.cpp); tests and scripts use window.scnedit (see the README).
'use strict';

var Module = (function () {
  const COLUMNS = 80;
  const WORK = '/work';
  const STAGING = '/kept';
  const OPENED = '/opened';         // a file the page was opened on that no open folder holds
  const CURSOR_BLINK_MS = 266;      // the PC's cursor: about 16 frames on, 16 off
  const TEXT_BLINK_EVERY = 2;       // blinking text changes at every second cursor change
  const CELL_ASPECT = { 25: 2.0, 50: 1.2 };  // cell height over width, as on a 4:3 PC screen
  const LARGEST_FILE = 16 << 20;    // a file past this is not read into the page
  const KEPT_MOST = 20;             // copies offered back at most, newest first
  const STORAGE_WAIT_MS = 1500;     // the longest the start waits for the browser's storage
  const FORGET_WAIT_MS = 3000;      // the longest a save waits for the storage to drop its copies
  const NOTICE = {                  // the editor's notice boxes (consoles/browser/page_notices.h)
    writeBackRefused: 1, storageFailed: 2, nothingToDownload: 3, filesSkipped: 4, openFailed: 5,
  };
  const params = new URLSearchParams(location.search);
  const $ = (id) => document.getElementById(id);

  // ---------------------------------------------------------------- the glyphs and the screen
  const font = (() => {
    const raw = atob(SCNEDIT_GLYPHS.bits);
    const bits = new Uint8Array(raw.length);
    for (let i = 0; i < raw.length; ++i) bits[i] = raw.charCodeAt(i);
    const text = SCNEDIT_GLYPHS.unicode.map((c) => (c === 0x20 || c === 0xa0 ? ' ' : String.fromCodePoint(c)));
    return { width: SCNEDIT_GLYPHS.width, height: SCNEDIT_GLYPHS.height, bits, text };
  })();
  const colours = SCNEDIT_PALETTE.map((rgb) => (0xff000000 | ((rgb & 0xff) << 16) | (rgb & 0xff00) | (rgb >> 16)) >>> 0);

  const screen = {
    rows: 25,
    cells: new Uint8Array(2 * COLUMNS * 50),
    cursor: { column: 1, row: 1, shape: 0 },  // shape: 0 hidden, 1 underline, 2 block
    cursorOn: true,
    blinkOn: true,
    blinkTick: 0,
    cw: 8, ch: 16,                  // a cell in device pixels
    shape: '',                      // the cell, the rows and the pixel ratio laid out last
    glyphs: null,                   // the glyphs scaled to the cell (scaledGlyphs)
    presented: false,               // whether the editor has shown a screen yet
    image: null, pixels: null,
    dirty: null,                    // the rectangle of cells to put on the canvas
    rowText: [],
  };
  const canvas = $('screen-canvas');
  const context = canvas.getContext('2d', { alpha: false });
  const textBox = $('screen-text');

  // Each glyph drawn into a cell of cw x ch device pixels: a pixel is lit when any font pixel
  // under it is, so no line of a box glyph is lost when the cell is smaller than the font. A
  // glyph is scaled when first painted (a screen shows few of the 256), and each of its rows is
  // noted as unlit, lit or mixed: rows of one colour side by side are painted as one (paintRow).
  const ROW = { unlit: 0, lit: 1, mixed: 2, unscaled: 3 };
  function scaledGlyphs(cw, ch) {
    const fw = font.width, fh = font.height;
    const span = (d, cell, size) => {
      const from = Math.floor((d * size) / cell);
      return [from, Math.max(from + 1, Math.floor(((d + 1) * size) / cell))];
    };
    const columnBits = [];  // the font columns under each device column
    for (let dx = 0; dx < cw; ++dx) {
      const [x0, x1] = span(dx, cw, fw);
      let bits = 0;
      for (let x = x0; x < x1; ++x) bits |= 0x80 >> x;
      columnBits.push(bits);
    }
    const rowSpans = [];
    for (let dy = 0; dy < ch; ++dy) rowSpans.push(span(dy, ch, fh));
    const masks = new Uint8Array(256 * cw * ch), rowKinds = new Uint8Array(256 * ch);
    const kinds = new Uint8Array(256).fill(ROW.unscaled);  // each glyph's rows all of one kind, or mixed
    // The glyph's kind, scaling it first if it is not yet.
    const kind = (g) => {
      if (kinds[g] !== ROW.unscaled) return kinds[g];
      let m = g * cw * ch, kind = -1;
      for (let dy = 0; dy < ch; ++dy) {
        const [y0, y1] = rowSpans[dy];
        let bits = 0, lit = 0;
        for (let y = y0; y < y1; ++y) bits |= font.bits[g * fh + y];
        for (let dx = 0; dx < cw; ++dx) lit += masks[m++] = bits & columnBits[dx] ? 1 : 0;
        const row = lit === 0 ? ROW.unlit : lit === cw ? ROW.lit : ROW.mixed;
        rowKinds[g * ch + dy] = row;
        kind = kind === -1 || kind === row ? row : ROW.mixed;
      }
      return (kinds[g] = kind);
    };
    return { kind, masks, rowKinds };
  }

  // The largest cell of whole device pixels with which 80 columns and the rows fit a box of
  // width x height device pixels: its height is the nearest to the aspect, or the next below
  // where that one would overflow.
  function cellSize(width, height, rows) {
    const aspect = CELL_ASPECT[rows] || 2;
    const cw = Math.max(4, Math.floor(Math.min(width / COLUMNS, height / (rows * aspect))));
    const nearest = Math.round(cw * aspect);
    return [cw, Math.max(4, nearest * rows <= height ? nearest : Math.floor(cw * aspect))];
  }

  function layout() {
    const ratio = window.devicePixelRatio || 1;
    // The box's own size, not clientWidth and clientHeight, which are rounded, up as well as down.
    const box = $('screen-box').getBoundingClientRect();
    const [cw, ch] = cellSize(Math.floor(Math.max(1, box.width) * ratio), Math.floor(Math.max(1, box.height) * ratio),
                              screen.rows);
    const shape = [cw, ch, screen.rows, ratio].join();
    if (shape === screen.shape) return;  // the same cells: the box only moves them
    screen.shape = shape;
    if (cw !== screen.cw || ch !== screen.ch || !screen.glyphs) screen.glyphs = scaledGlyphs(cw, ch);
    screen.cw = cw;
    screen.ch = ch;
    canvas.width = COLUMNS * cw;
    canvas.height = screen.rows * ch;
    const cssWidth = canvas.width / ratio, cssHeight = canvas.height / ratio;
    canvas.style.width = cssWidth + 'px';
    canvas.style.height = cssHeight + 'px';
    screen.image = context.createImageData(canvas.width, canvas.height);
    screen.pixels = new Uint32Array(screen.image.data.buffer);
    layoutText(cssWidth, cssHeight);
    if (!screen.presented) return;  // a new canvas is black, as the editor's first screen will overpaint
    for (let r = 0; r < screen.rows; ++r) paintRow(r, 0, COLUMNS - 1);
    markDirty(0, 0, COLUMNS - 1, screen.rows - 1);
    flush();
  }

  function layoutText(cssWidth, cssHeight) {
    const rowHeight = cssHeight / screen.rows;
    textBox.style.fontSize = rowHeight * 0.8 + 'px';
    textBox.style.lineHeight = rowHeight + 'px';
    while (textBox.children.length > screen.rows) textBox.lastChild.remove();
    while (textBox.children.length < screen.rows) textBox.appendChild(document.createElement('div'));
    screen.rowText.length = 0;
    for (let r = 0; r < screen.rows; ++r) updateRowText(r);
    const probe = textBox.firstChild;
    probe.style.transform = '';
    const natural = probe.getBoundingClientRect().width || 1;
    const scale = cssWidth / natural;
    for (const row of textBox.children) {
      row.style.height = rowHeight + 'px';
      row.style.transform = 'scaleX(' + scale + ')';
    }
  }

  function updateRowText(r) {
    let text = '';
    for (let c = 0; c < COLUMNS; ++c) text += font.text[screen.cells[2 * (r * COLUMNS + c)]];
    if (screen.rowText[r] === text) return;
    screen.rowText[r] = text;
    textBox.children[r].textContent = text;
  }

  function cursorIndex() {
    const { column, row, shape } = screen.cursor;
    if (shape === 0 || column < 1 || column > COLUMNS || row < 1 || row > screen.rows) return -1;
    return (row - 1) * COLUMNS + (column - 1);
  }

  const inkOf = (attr, bg) => (attr & 0x80 && !screen.blinkOn ? bg : colours[attr & 15]);

  function paintCell(i) {
    const { cw, ch, pixels } = screen;
    const glyph = screen.cells[2 * i], attr = screen.cells[2 * i + 1];
    const bg = colours[(attr >> 4) & 7];
    const stride = COLUMNS * cw;
    const x = (i % COLUMNS) * cw, y = Math.floor(i / COLUMNS) * ch;
    screen.glyphs.kind(glyph);
    paintGlyph(y * stride + x, glyph, inkOf(attr, bg), bg);
    if (i === cursorIndex() && screen.cursorOn) {
      const from = screen.cursor.shape === 2 ? 0 : ch - Math.max(1, Math.round(ch / 8));
      const ink = colours[attr & 15];
      for (let dy = from; dy < ch; ++dy) pixels.fill(ink, (y + dy) * stride + x, (y + dy) * stride + x + cw);
    }
  }

  // A scaled glyph in its colours with its top left pixel at p: a row of one colour is one fill.
  function paintGlyph(p, glyph, fg, bg) {
    const { cw, ch, pixels } = screen, { masks, rowKinds } = screen.glyphs;
    const stride = COLUMNS * cw;
    for (let dy = 0, m = glyph * cw * ch; dy < ch; ++dy, p += stride, m += cw) {
      const row = rowKinds[glyph * ch + dy];
      if (row !== ROW.mixed) pixels.fill(row === ROW.lit ? fg : bg, p, p + cw);
      else for (let dx = 0; dx < cw; ++dx) pixels[p + dx] = masks[m + dx] ? fg : bg;
    }
  }

  // Cells c0..c1 of row r, with few calls for the many cells a screen repeats: cells of one
  // colour side by side (blank, or a glyph all lit) are one fill a line of pixels, and a glyph
  // mixing ink and paper is painted once and copied over the same cells after it.
  function paintRow(r, c0, c1) {
    const { cw, ch, pixels, cells, glyphs } = screen;
    const stride = COLUMNS * cw, top = r * ch * stride;
    let run = -1, runFrom = 0;  // the colour of the cells not yet filled, and the first of them
    const fillRun = (to) => {
      for (let dy = 0, p = top; dy < ch; ++dy, p += stride) pixels.fill(run, p + runFrom * cw, p + to * cw);
      run = -1;
    };
    for (let c = c0; c <= c1;) {
      const k = 2 * (r * COLUMNS + c), glyph = cells[k], attr = cells[k + 1];
      const bg = colours[(attr >> 4) & 7], fg = inkOf(attr, bg);
      const kind = glyphs.kind(glyph);
      if (kind !== ROW.mixed || fg === bg) {
        const colour = kind === ROW.lit ? fg : bg;
        if (colour !== run) {
          if (run !== -1) fillRun(c);
          run = colour;
          runFrom = c;
        }
        ++c;
        continue;
      }
      if (run !== -1) fillRun(c);
      let end = c + 1;
      while (end <= c1 && cells[k + 2 * (end - c)] === glyph && cells[k + 2 * (end - c) + 1] === attr) ++end;
      paintGlyph(top + c * cw, glyph, fg, bg);
      for (let dy = 0, from = top + c * cw, total = (end - c) * cw; dy < ch; ++dy, from += stride) {
        for (let done = cw; done < total; done *= 2) pixels.copyWithin(from + done, from, from + Math.min(done, total - done));
      }
      c = end;
    }
    if (run !== -1) fillRun(c1 + 1);
    const cursor = cursorIndex();
    if (cursor >= 0 && Math.floor(cursor / COLUMNS) === r && cursor % COLUMNS >= c0 && cursor % COLUMNS <= c1) paintCell(cursor);
  }

  function markDirty(c0, r0, c1, r1) {
    const d = screen.dirty;
    screen.dirty = d
      ? [Math.min(d[0], c0), Math.min(d[1], r0), Math.max(d[2], c1), Math.max(d[3], r1)]
      : [c0, r0, c1, r1];
  }

  function repaint(i) {
    if (i < 0) return;
    paintCell(i);
    const c = i % COLUMNS, r = Math.floor(i / COLUMNS);
    markDirty(c, r, c, r);
  }

  function flush() {
    const d = screen.dirty;
    if (!d) return;
    screen.dirty = null;
    const { cw, ch } = screen;
    context.putImageData(screen.image, 0, 0, d[0] * cw, d[1] * ch, (d[2] - d[0] + 1) * cw, (d[3] - d[1] + 1) * ch);
  }

  // The editor's screen as it now stands: only the cells that changed are painted again.
  function present(pointer, rows, column, row, shape) {
    const size = 2 * COLUMNS * rows;
    const fresh = Module.HEAPU8.subarray(pointer, pointer + size);
    const oldCursor = cursorIndex();
    screen.cursor = { column, row, shape };
    const whole = !screen.presented;  // the canvas holds nothing of the editor's yet
    screen.presented = true;
    if (rows !== screen.rows) {
      screen.rows = rows;
      screen.cells.set(fresh);
      layout();
      return;
    }
    const cells = screen.cells;
    for (let r = 0; r < rows; ++r) {
      let first = whole ? 0 : -1, last = whole ? COLUMNS - 1 : -1;
      for (let c = 0; c < COLUMNS; ++c) {
        const k = 2 * (r * COLUMNS + c);
        if (cells[k] === fresh[k] && cells[k + 1] === fresh[k + 1]) continue;
        cells[k] = fresh[k];
        cells[k + 1] = fresh[k + 1];
        if (first < 0) first = c;
        last = c;
      }
      if (first < 0) continue;
      paintRow(r, first, last);
      markDirty(first, r, last, r);
      updateRowText(r);
    }
    const newCursor = cursorIndex();
    if (newCursor !== oldCursor) {
      screen.cursorOn = true;  // a cursor that moved shows at once
      repaint(oldCursor);
    }
    repaint(newCursor);
    flush();
    timeKey();
  }

  function blink() {
    if (document.hidden) return;
    screen.cursorOn = !screen.cursorOn;
    repaint(cursorIndex());
    if (++screen.blinkTick % TEXT_BLINK_EVERY === 0) {
      screen.blinkOn = !screen.blinkOn;
      for (let i = 0; i < COLUMNS * screen.rows; ++i) if (screen.cells[2 * i + 1] & 0x80) repaint(i);
    }
    flush();
  }

  function screenValue() {
    const cells = [];
    for (let r = 0; r < screen.rows; ++r) {
      const row = [];
      for (let c = 0; c < COLUMNS; ++c) {
        const k = 2 * (r * COLUMNS + c), a = screen.cells[k + 1];
        row.push({ ch: screen.cells[k], fg: a & 15, bg: (a >> 4) & 7, blink: (a & 0x80) !== 0 });
      }
      cells.push(row);
    }
    const { column, row, shape } = screen.cursor;
    return { rows: screen.rows, cols: COLUMNS, cursor: { row, col: column, visible: shape !== 0 }, cells };
  }

  // ---------------------------------------------------------------- events for the editor
  const events = [];
  let waiting = null;     // the editor's wait for the next event
  let idle = false;       // the editor waits and nothing is queued
  let readyWaiters = [];
  let running = false;

  function post(event) {
    idle = false;
    if (waiting) {
      const wake = waiting;
      waiting = null;
      wake(event);
    } else if (events.length < 64) {
      events.push(event);
    }
  }

  // How quickly the page answers: the first full screen after the navigation began, and for
  // each key the time from its event to the changed cells in the canvas, and to the next frame.
  const timing = { firstScreen: null, keys: [] };
  let keyEventTime = null;

  function timeKey() {
    if (keyEventTime === null) return;
    const start = keyEventTime, drawn = performance.now() - start;
    keyEventTime = null;
    requestAnimationFrame(() => {
      if (timing.keys.length >= 1000) timing.keys.shift();
      timing.keys.push({ drawn, frame: performance.now() - start });
    });
  }

  function nextEvent() {
    if (events.length) return Promise.resolve(events.shift());
    if (timing.firstScreen === null) timing.firstScreen = performance.now();
    idle = true;
    const ready = readyWaiters;
    readyWaiters = [];
    ready.forEach((resolve) => resolve());
    return new Promise((resolve) => (waiting = resolve));
  }

  // The editor's pause: 1 as soon as a key comes (the key is used up), 0 when the time is over.
  // A notice that comes meanwhile waits for the editor's next key wait.
  function sleep(ms) {
    const key = events.findIndex((event) => event >= 0);
    if (key >= 0) {
      events.splice(key, 1);
      return Promise.resolve(1);
    }
    return new Promise((resolve) => {
      const onEvent = (event) => {
        if (event < 0) {
          events.push(event);
          waiting = onEvent;
          return;
        }
        clearTimeout(timer);
        resolve(1);
      };
      const timer = setTimeout(() => {
        if (waiting === onEvent) waiting = null;
        resolve(0);
      }, ms);
      waiting = onEvent;
    });
  }

  function ready() {
    if (idle && !events.length) return Promise.resolve();
    return new Promise((resolve) => readyWaiters.push(resolve));
  }

  function writeBuffer(text) {
    const size = lengthBytesUTF8(text);
    const pointer = Module._scn_page_buffer(size);
    stringToUTF8(text, pointer, size + 1);
  }

  // A notice for the editor's boxes; those of the start wait until the editor runs.
  const NOTICE_EVENT = -1;
  const FILE_REQUEST_EVENT = -2;    // a file the page was opened on waits (page_events.h)
  const pendingNotices = [];
  function notice(kind, details) {
    if (!running) return pendingNotices.push([kind, details]);
    writeBuffer((details || []).join('\n'));
    Module._scn_page_notice(kind);
    post(NOTICE_EVENT);
  }

  // ---------------------------------------------------------------- keys and the mouse
  function isBarControl(target) {
    return target && target.closest && target.closest('#bar') !== null;
  }

  // Every key press that reached the page, used or not: a driver that presses a key knows from
  // it when the press has arrived, before it waits for the editor to be ready again.
  let keyDowns = 0;

  function onKeyDown(e) {
    ++keyDowns;
    if (!running || e.isComposing) return;
    if (isBarControl(e.target) && ['Enter', ' ', 'Tab'].includes(e.key)) return;  // the bar's own
    startSound();
    writeBuffer(e.key + '\n' + e.code);
    const result = Module._scn_page_key((e.shiftKey ? 1 : 0) | (e.ctrlKey || e.metaKey ? 2 : 0) | (e.altKey ? 4 : 0));
    if (result & 0x10000) e.preventDefault();
    const code = result & 0xffff;
    if (code) {
      keyEventTime = e.timeStamp;
      post(code);
    }
    if (isBarControl(e.target) && code) $('screen').focus();
  }

  function cellUnder(e) {
    const r = canvas.getBoundingClientRect();
    const column = Math.floor(((e.clientX - r.left) / r.width) * COLUMNS);
    const row = Math.floor(((e.clientY - r.top) / r.height) * screen.rows);
    return [Math.min(COLUMNS - 1, Math.max(0, column)), Math.min(screen.rows - 1, Math.max(0, row))];
  }

  const MOUSE = { left: 0, right: 1, release: 2, move: 3 };
  function mouse(kind, e) {
    if (!running) return;
    const [column, row] = cellUnder(e);
    const code = Module._scn_page_mouse(kind, column, row);
    if (code) post(code);
  }

  function onMouseDown(e) {
    if (e.shiftKey) return;  // Shift with the mouse selects the screen's text
    e.preventDefault();
    $('screen').focus();
    if (e.button === 0) mouse(MOUSE.left, e);
    else if (e.button === 2) mouse(MOUSE.right, e);
  }

  // ---------------------------------------------------------------- the sound of a beep
  let sound = null;
  function startSound() {
    if (sound || !window.AudioContext) return;
    try { sound = new AudioContext(); } catch (err) { sound = false; }
  }
  let beeps = 0;
  function beep() {
    ++beeps;
    if (!sound) return;
    const tone = sound.createOscillator(), gain = sound.createGain();
    tone.type = 'square';
    tone.frequency.value = 800;
    gain.gain.value = 0.05;
    tone.connect(gain).connect(sound.destination);
    tone.start();
    tone.stop(sound.currentTime + 0.12);
  }

  // ---------------------------------------------------------------- the working folder
  const writable = new Map();   // path in the working folder -> the file's handle (write-back)
  const folders = new Map();    // path of a folder -> its handle, for files saved under new names
  const onDisk = new Map();     // path -> the real file's {lastModified, size} as last read or written
  const writing = new Map();    // path -> the write-back under way

  const stateOf = (file) => ({ lastModified: file.lastModified, size: file.size });
  const sameState = (a, b) => !!a && !!b && a.lastModified === b.lastModified && a.size === b.size;

  function sameBytes(a, b) {
    if (a.length !== b.length) return false;
    for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
    return true;
  }

  function absolutePath(path) {
    try { return FS.lookupPath(path, { follow: true }).path; } catch (err) { return workPath(path); }
  }

  // Before the editor reads or writes a file of a folder on disk, the page's copy is brought up
  // to the real file: one another program changed since is read anew, so that a load takes it
  // as it is and a save sees the change (the editor's check of the file's stamp then asks).
  async function fileUsed(path) {
    const p = absolutePath(path);
    const handle = writable.get(p);
    if (!handle) return;
    await writing.get(p);
    try {
      const file = await handle.getFile();
      if (sameState(onDisk.get(p), stateOf(file)) || file.size > LARGEST_FILE) return;
      const bytes = new Uint8Array(await file.arrayBuffer());
      onDisk.set(p, stateOf(file));
      const held = readFile(p);
      if (!held || !sameBytes(held, bytes)) writeFile(p, bytes);
    } catch (err) { /* the real file cannot be read now: the page's copy stands */ }
  }

  function workPath(path) {
    const p = path.startsWith('/') ? path : WORK + '/' + path;
    return p.replace(/\/+/g, '/').replace(/\/\.(?=\/|$)/g, '').replace(/\/$/, '') || '/';
  }

  function makeFolders(path) {
    const parts = path.split('/').filter(Boolean);
    let at = '';
    for (const part of parts.slice(0, -1)) {
      at += '/' + part;
      try { FS.mkdir(at); } catch (err) { /* there already */ }
    }
  }

  function writeFile(path, bytes) {
    const p = workPath(path);
    makeFolders(p);
    FS.writeFile(p, bytes);
  }

  function readFile(path) {
    try { return FS.readFile(workPath(path)); } catch (err) { return null; }
  }

  function listFiles(dir) {
    const p = workPath(dir || '.');
    try {
      return FS.readdir(p).filter((n) => n !== '.' && n !== '..')
        .map((n) => (FS.isDir(FS.stat(p + '/' + n).mode) ? n + '/' : n)).sort();
    } catch (err) { return null; }
  }

  // Empties a folder, all but the file `keep` (and the folders it is in).
  function removeTree(path, keep) {
    for (const name of FS.readdir(path)) {
      if (name === '.' || name === '..') continue;
      const p = path + '/' + name;
      if (FS.isDir(FS.stat(p).mode)) {
        removeTree(p, keep);
        if (!keep || !keep.startsWith(p + '/')) FS.rmdir(p);
      } else if (p !== keep) {
        FS.unlink(p);
      }
    }
  }

  function copyTree(from, to) {
    for (const name of FS.readdir(from)) {
      if (name === '.' || name === '..') continue;
      const a = from + '/' + name, b = to + '/' + name;
      if (FS.isDir(FS.stat(a).mode)) { try { FS.mkdir(b); } catch (err) { /* there */ } copyTree(a, b); }
      else FS.writeFile(b, FS.readFile(a));
    }
  }

  // Opened files go into the working folder: a folder opened takes its place (with the
  // handles of its folders, where the browser gives them), files join it.
  async function takeFiles(entries, replaceWith) {
    const skipped = [];
    const read = [];
    for (const entry of entries) {
      if (entry.file.size > LARGEST_FILE) skipped.push(entry.path);
      else read.push(entry.file.arrayBuffer().then((b) => [entry, new Uint8Array(b)]));
    }
    const files = await Promise.all(read);
    // The work file of unsaved changes stays where F9 saves it, unless the folder has its own.
    if (replaceWith) {
      removeTree(WORK, unsaved && workFile ? workPath(workFile) : null);
      writable.clear();
      folders.clear();
      onDisk.clear();
      for (const [path, handle] of replaceWith) folders.set(path, handle);
    }
    for (const [entry, bytes] of files) {
      writeFile(entry.path, bytes);
      if (entry.handle) {
        writable.set(workPath(entry.path), entry.handle);
        onDisk.set(workPath(entry.path), stateOf(entry.file));
      }
    }
    if (skipped.length) notice(NOTICE.filesSkipped, skipped);
  }

  async function walkHandle(dir, prefix, out, folderHandles) {
    folderHandles.set(workPath(prefix || '.'), dir);
    for await (const handle of dir.values()) {
      const path = (prefix ? prefix + '/' : '') + handle.name;
      if (handle.kind === 'directory') await walkHandle(handle, path, out, folderHandles);
      else out.push({ path, file: await handle.getFile(), handle });
    }
  }

  async function takeFolderHandle(dir) {
    const found = [], folderHandles = new Map();
    await walkHandle(dir, '', found, folderHandles);
    await rememberFolder(dir);
    await takeFiles(found, folderHandles);
  }

  function walkEntry(entry, prefix, out) {
    const path = (prefix ? prefix + '/' : '') + entry.name;
    if (entry.isFile) return new Promise((ok, fail) => entry.file((file) => { out.push({ path, file }); ok(); }, fail));
    const reader = entry.createReader();
    return new Promise((ok, fail) => {
      const more = () => reader.readEntries(async (batch) => {
        if (!batch.length) return ok();
        try { for (const e of batch) await walkEntry(e, path, out); more(); }
        catch (err) { fail(err); }
      }, fail);
      more();
    });
  }

  function failed(err) {
    if (err && err.name === 'AbortError') return;  // the user closed the chooser
    notice(NOTICE.openFailed, [String((err && err.message) || err)]);
  }

  async function openFolder() {
    if (!window.showDirectoryPicker) return $('folder-input').click();
    try {
      await takeFolderHandle(await window.showDirectoryPicker({ mode: 'readwrite' }));
    } catch (err) { failed(err); }
    $('screen').focus();
  }

  async function onFolderInput(e) {
    const files = [...e.target.files].map((file) => ({
      path: file.webkitRelativePath.split('/').slice(1).join('/') || file.name, file,
    }));
    e.target.value = '';
    try { await takeFiles(files, new Map()); } catch (err) { failed(err); }
    $('screen').focus();
  }

  async function onFilesInput(e) {
    const files = [...e.target.files].map((file) => ({ path: file.name, file }));
    e.target.value = '';
    try { await takeFiles(files, null); } catch (err) { failed(err); }
    $('screen').focus();
  }

  // A folder dropped alone becomes the working folder; anything else joins it.
  async function onDrop(e) {
    e.preventDefault();
    document.body.classList.remove('dragging');
    const items = [...e.dataTransfer.items].filter((i) => i.kind === 'file');
    // Both must be asked for before the event ends: the items are gone after it.
    const handles = items.map((i) => (i.getAsFileSystemHandle ? i.getAsFileSystemHandle().catch(() => null) : null));
    const entries = items.map((i) => (i.webkitGetAsEntry ? i.webkitGetAsEntry() : null));
    const plainFiles = items.map((i) => i.getAsFile());
    try {
      const found = [];
      const lone = entries.length === 1 && entries[0] && entries[0].isDirectory;
      const resolved = await Promise.all(handles);
      if (lone && resolved[0] && resolved[0].kind === 'directory') {
        await takeFolderHandle(resolved[0]);
      } else if (lone) {
        await walkEntry(entries[0], null, found);
        await takeFiles(found.map((f) => ({ ...f, path: f.path.split('/').slice(1).join('/') })), new Map());
      } else {
        for (let i = 0; i < items.length; ++i) {
          if (entries[i] && entries[i].isDirectory) await walkEntry(entries[i], '', found);
          else if (plainFiles[i]) found.push({ path: plainFiles[i].name, file: plainFiles[i],
                                               handle: resolved[i] && resolved[i].kind === 'file' ? resolved[i] : null });
        }
        await takeFiles(found, null);
      }
    } catch (err) { failed(err); }
    $('screen').focus();
  }

  // ---------------------------------------------------------------- saves: write back or download
  // Browsers that write an opened folder back in place have both; elsewhere every save is a
  // download, the bar says so, and *Download all changed* takes this visit's saves at once.
  const WRITES_BACK = 'showDirectoryPicker' in window && typeof FileSystemFileHandle !== 'undefined' &&
    'createWritable' in FileSystemFileHandle.prototype;
  const ALL_CHANGED_NAME = 'scnedit-changed.zip';
  const downloads = [];
  const savedAsDownloads = new Map();  // path in the working folder -> {name, bytes} last saved
  let workFile = '';
  let workName = '';              // the work file's name as the editor shows it
  let unsaved = false;

  function baseName(path) { return path.slice(path.lastIndexOf('/') + 1); }

  function say(text) { $('status').textContent = text; }

  // The archive's names are the files' paths in the editor's folder (the working folder), the
  // file's own name as the editor shows it.
  function archiveName(path, name) {
    const top = FS.cwd().replace(/\/$/, '') + '/';
    const inTop = path.startsWith(top) ? path.slice(top.length) : baseName(path);
    return inTop.slice(0, inTop.lastIndexOf('/') + 1) + name;
  }

  function savedAsDownload(path, name, bytes) {
    savedAsDownloads.set(path, { name: archiveName(path, name), bytes });
    $('download-all').hidden = false;
    $('download-all').disabled = false;
    say(name + ' saved as a download: copy it over the game\'s file');
  }

  function downloadAllChanged() {
    offerDownload(ALL_CHANGED_NAME, SCNEDIT_ZIP.stored([...savedAsDownloads.values()]));
    $('screen').focus();
  }

  function offerDownload(name, bytes) {
    downloads.push({ name, bytes: new Uint8Array(bytes) });
    const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  async function handleFor(path) {
    if (writable.has(path)) return writable.get(path);
    const folder = folders.get(path.slice(0, path.lastIndexOf('/')) || '/');
    if (!folder) return null;
    const handle = await folder.getFileHandle(baseName(path), { create: true });
    writable.set(path, handle);
    return handle;
  }

  async function writeBack(path, bytes) {
    const handle = await handleFor(path);
    if (!handle) return false;
    if (handle.queryPermission && (await handle.queryPermission({ mode: 'readwrite' })) !== 'granted' &&
        (await handle.requestPermission({ mode: 'readwrite' })) !== 'granted') {
      throw new Error('permission to write was not given');
    }
    const out = await handle.createWritable();
    await out.write(bytes);
    await out.close();
    onDisk.set(path, stateOf(await handle.getFile()));
    return true;
  }

  // The editor's save has written `path` (`name` as the editor shows it) and waits until the
  // storage holds no copy of it, so that a tab closed as soon as the save is told keeps none;
  // then the file is written back, or offered for download.
  async function saved(path, name) {
    const bytes = FS.readFile(path);
    await forgetCopies(path);
    deliver(path, name, bytes);
  }

  function deliver(path, name, bytes) {
    const done = (async () => {
      try {
        if (await writeBack(path, bytes)) return;
      } catch (err) {
        notice(NOTICE.writeBackRefused, [baseName(path), String((err && err.message) || err)]);
      }
      offerDownload(name, bytes);
      savedAsDownload(path, name, bytes);
    })();
    writing.set(path, done);
    done.finally(() => { if (writing.get(path) === done) writing.delete(path); });
  }

  // ---------------------------------------------------------------- files the page was opened on
  // An installed page opened on a file ("Open with", a double-click) gets it in its launch queue,
  // also when it is open already. The newest waits, read, until the editor's main menu takes it
  // (after the unsaved-changes box): in the open folder where that holds it, so that its map is
  // found beside it, else alone, and the bar says how to give the folder.
  let launched = null;
  let launches = 0;

  async function pathInOpenFolder(handle) {
    const top = folders.get(WORK);
    const parts = top && top.resolve ? await top.resolve(handle) : null;
    return parts && parts.length ? WORK + '/' + parts.join('/') : null;
  }

  async function onLaunch(launchParams) {
    const handle = (launchParams.files || []).find((h) => h.kind === 'file');
    if (!handle) return;
    const launch = ++launches;
    try {
      const file = await handle.getFile();
      if (file.size > LARGEST_FILE) return notice(NOTICE.filesSkipped, [file.name]);
      const bytes = new Uint8Array(await file.arrayBuffer());
      const inFolder = await pathInOpenFolder(handle);
      const path = inFolder || OPENED + '/' + handle.name;
      const held = writable.get(path);
      const replaces = !(held && (await held.isSameEntry(handle)));
      if (launch !== launches) return;  // a newer launch came meanwhile: it wins
      launched = { path, bytes, handle, state: stateOf(file), replaces, alone: !inFolder };
      if (running) post(FILE_REQUEST_EVENT);
    } catch (err) { failed(err); }
  }

  function acceptFile() {
    const { path, bytes, handle, state, replaces, alone } = launched;
    launched = null;
    // The copy of the same file the page holds already is brought up to it by the load.
    if (replaces || !readFile(path)) {
      writeFile(path, bytes);
      onDisk.set(path, state);
    }
    writable.set(path, handle);
    $('folder-note').hidden = !alone;
    writeBuffer(path);
  }

  function downloadWorkFile() {
    const bytes = workFile ? readFile(workFile) : null;
    if (!bytes) notice(NOTICE.nothingToDownload, []);
    else offerDownload(workName, bytes);
    $('screen').focus();
  }

  function showDocument(title, isUnsaved, path, name) {
    document.title = title;
    unsaved = isUnsaved;
    workFile = path;
    workName = name;
    $('download').disabled = !path;
  }

  // ---------------------------------------------------------------- copies kept in storage
  const VISIT = Date.now().toString(36) + '-' + Math.random().toString(36).slice(2, 8);
  let database = null;
  let keptEarlier = [];               // the records of earlier visits, offered at the start
  const restored = new Map();         // the NAME.save a record became -> the record's key
  let storageTold = false;

  // A storage that does not answer in time (some private windows, some headless browsers, a
  // busy disk) does not hold up the start: the editor starts without the copies of earlier
  // visits, and keeps this visit's from when the storage answers.
  // What `promise` gives, or null once `ms` have passed without an answer: the storage may never answer.
  function within(ms, promise) {
    return Promise.race([promise, new Promise((resolve) => setTimeout(() => resolve(null), ms))]);
  }

  let databaseOpened = null;          // the storage, however late it answers (null: none)

  function openDatabase() {
    databaseOpened = databaseOpened || SCNEDIT_START.database.then((db) => (database = db));  // opened by index.html
    return within(STORAGE_WAIT_MS, databaseOpened);
  }

  function store(mode, work, name = 'kept') {
    return new Promise((resolve, reject) => {
      const t = database.transaction(name, mode);
      const result = work(t.objectStore(name));
      t.oncomplete = () => resolve(result && result.result);
      t.onerror = t.onabort = () => reject(t.error || new Error('the storage refused'));
    });
  }

  function storageFailed(err) {
    if (storageTold) return;
    storageTold = true;
    notice(NOTICE.storageFailed, [String((err && err.message) || err || 'no storage in this browser')]);
  }

  // Each change is stored as it is made: a tab killed a moment later has lost nothing.
  function keepCopy(path, bytes) {
    if (!database) return storageFailed();
    store('readwrite', (s) => s.put({ visit: VISIT, path, bytes, time: Date.now() })).catch(storageFailed);
  }

  function dropCopy() {
    if (database) store('readwrite', (s) => s.delete(VISIT)).catch(() => {});
  }

  // A saved document's copies leave the storage: this visit's, and the copy of an earlier visit
  // that became the saved file (it stays in storage until then). Resolved once they are gone,
  // or when the storage has not answered in time.
  function forgetCopies(path) {
    if (!database) return Promise.resolve();
    const keys = [VISIT];
    if (restored.has(path)) keys.push(restored.get(path));
    restored.delete(path);
    const gone = store('readwrite', (s) => keys.forEach((key) => s.delete(key))).catch(() => {});
    return within(FORGET_WAIT_MS, gone);
  }

  async function readKept() {
    if (!(await openDatabase())) {
      // A storage that answers after the start still offers the folder opened last.
      databaseOpened.then((db) => db && readRemembered().then(() => running && offerRemembered()));
      return;
    }
    const folder = readRemembered();  // read beside the copies, not after them
    try {
      const all = (await store('readonly', (s) => s.getAll())) || [];
      keptEarlier = all.sort((a, b) => b.time - a.time).slice(0, KEPT_MOST);
    } catch (err) { keptEarlier = []; }
    await folder;
  }

  // A folder opened in this visit meanwhile stays the one remembered.
  async function readRemembered() {
    try {
      const last = (await store('readonly', (s) => s.get(LAST_FOLDER), 'folders')) || null;
      remembered = remembered || last;
    } catch (err) { /* nothing remembered */ }
  }

  // ---------------------------------------------------------------- the folder remembered
  // A folder opened with its handle (Open folder, a folder dropped) is kept in the storage and
  // offered at the next visit with one click, the browser asking for permission as it must;
  // its files are read anew then, as they are on disk now.
  const LAST_FOLDER = 'last';
  let remembered = null;            // the handle of the folder opened last, from the storage

  // Resolved once the storage holds the folder, or has not answered in time: a reload right
  // after the folder's files show still finds it.
  function rememberFolder(dir) {
    remembered = dir;
    $('open-again').hidden = true;
    const kept = (databaseOpened || Promise.resolve(null)).then((db) => db && store('readwrite', (s) => s.put(dir, LAST_FOLDER), 'folders'))
      .catch(() => {});
    return within(FORGET_WAIT_MS, kept);
  }

  // The button's text takes the folder's name through the editor's file name glyphs.
  function offerRemembered() {
    if (!remembered) return;
    writeBuffer(remembered.name);
    const button = $('open-again');
    button.textContent = 'Open ' + UTF8ToString(Module._scn_page_shown_name()) + ' again';
    button.hidden = false;
  }

  async function openRemembered() {
    const dir = remembered;
    try {
      if (dir.requestPermission && (await dir.requestPermission({ mode: 'readwrite' })) !== 'granted')
        throw new Error('the browser was not given permission to open the folder');
      await takeFolderHandle(dir);
    } catch (err) { failed(err); }
    $('screen').focus();
  }

  // ---------------------------------------------------------------- start-up
  function prepareFiles() {
    FS.mkdir(WORK);
    if (!params.has('empty')) copyTree('/demo', WORK);
    FS.chdir(WORK);
    FS.mkdir(STAGING);
    keptEarlier.forEach((record, id) => {
      FS.writeFile(STAGING + '/' + id + '.path', record.path);
      FS.writeFile(STAGING + '/' + id + '.bytes', record.bytes);
    });
  }

  function stopped(what) {
    running = false;
    const box = $('stopped');
    box.textContent = 'scnedit stopped: ' + what + '. Unsaved changes stay in the browser\'s storage; ' +
      'reload the page to have them offered back.';
    box.style.display = 'block';
  }

  // A window moved to a screen of another density gets cells of that screen's pixels.
  function followDensity() {
    if (!window.matchMedia) return;
    matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)')
      .addEventListener('change', () => { layout(); followDensity(); }, { once: true });
  }

  function start() {
    layout();
    followDensity();
    window.addEventListener('resize', layout);
    document.addEventListener('keydown', onKeyDown);
    canvas.addEventListener('mousedown', onMouseDown);
    textBox.addEventListener('mousedown', onMouseDown);
    $('screen').addEventListener('mousemove', (e) => mouse(MOUSE.move, e));
    window.addEventListener('mouseup', (e) => mouse(MOUSE.release, e));
    $('screen').addEventListener('contextmenu', (e) => e.preventDefault());
    $('open-folder').addEventListener('click', openFolder);
    $('open-files').addEventListener('click', () => $('files-input').click());
    $('download').addEventListener('click', downloadWorkFile);
    $('download-all').addEventListener('click', downloadAllChanged);
    $('download-all').hidden = WRITES_BACK;
    if (!WRITES_BACK) say('This browser cannot write to your folder: F9 saves as a download');
    $('open-again').addEventListener('click', openRemembered);
    $('folder-input').addEventListener('change', onFolderInput);
    $('files-input').addEventListener('change', onFilesInput);
    document.addEventListener('dragover', (e) => { e.preventDefault(); document.body.classList.add('dragging'); });
    document.addEventListener('dragleave', (e) => { if (!e.relatedTarget) document.body.classList.remove('dragging'); });
    document.addEventListener('drop', onDrop);
    window.addEventListener('beforeunload', (e) => {
      if (!unsaved) return undefined;
      e.preventDefault();
      e.returnValue = '';
      return '';
    });
    setInterval(blink, CURSOR_BLINK_MS);
    $('screen').focus();
  }

  // The editor's WebAssembly: compiled while it streams in from a web host (begun by index.html);
  // from a folder, where a page may not fetch, the same bytes come as a script (scnedit-wasm.js).
  function instantiateWasm(imports, receive) {
    const take = (result) => receive(result.instance, result.module);
    const fromScript = () => new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = 'scnedit-wasm.js';
      script.onload = () => {
        const raw = atob(SCNEDIT_WASM);
        const bytes = new Uint8Array(raw.length);
        for (let i = 0; i < raw.length; ++i) bytes[i] = raw.charCodeAt(i);
        resolve(WebAssembly.instantiate(bytes, imports));
      };
      script.onerror = () => reject(new Error('scnedit-wasm.js cannot be loaded'));
      document.head.appendChild(script);
    });
    const fetched = () => SCNEDIT_START.wasm.then((module) =>
      WebAssembly.instantiate(module, imports).then((instance) => ({ instance, module })));
    (location.protocol === 'file:' ? fromScript() : fetched().catch(fromScript))
      .then(take, (err) => stopped(String((err && err.message) || err)));
    return {};
  }

  const keptRead = readKept();
  if (window.launchQueue) window.launchQueue.setConsumer(onLaunch);

  window.scnedit = {
    ready,
    screen: screenValue,
    writeFile: (path, bytes) => writeFile(path, bytes),
    readFile,
    listFiles,
    downloads: () => downloads.slice(),
    writesBack: () => WRITES_BACK,
    beeps: () => beeps,
    keyDowns: () => keyDowns,
    timing: () => ({ firstScreen: timing.firstScreen, keys: timing.keys.slice() }),
  };

  return {
    preRun: [() => {
      addRunDependency('kept copies');
      keptRead.finally(() => removeRunDependency('kept copies'));
    }],
    instantiateWasm,
    onRuntimeInitialized: () => {
      prepareFiles();
      start();
      running = true;
      offerRemembered();
      pendingNotices.splice(0).forEach(([kind, details]) => notice(kind, details));
    },
    onAbort: (what) => stopped(String(what)),
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    page: {
      present, nextEvent, beep, saved, keepCopy, dropCopy,
      document: showDocument,
      sleep,
      copyRestored: (id, path) => restored.set(path, keptEarlier[id].visit),
      fileUsed,
      fileWaiting: () => launched !== null,
      acceptFile,
      refuseFile: () => { launched = null; },
    },
  };
})();
