// The editor's page (make web) in headless Firefox ESR, driven by puppeteer-core over WebDriver
// BiDi, for the Firefox tests: the page served on 127.0.0.1 by a small server of its own, a
// browser with its own profile and download folder, real key events by the names of the key
// table, and the terminal build's journeys read by journey_screen (tools/journey_screen.cpp),
// as the Chromium tests have them in scnedit_web.py. Paths come from the environment where
// ctest sets them: SCNEDIT_WEB_DIR (build/web), SCNEDIT_TOOL_DIR (the native build),
// SCNEDIT_FIREFOX (else firefox-esr on PATH).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const HERE = path.dirname(fileURLToPath(import.meta.url));
const SOURCE_DIR = path.resolve(HERE, '..', '..', '..');
export const JOURNEYS_DIR = path.join(SOURCE_DIR, 'tests', 'journeys');
const SKIP = 77;  // ctest's code for a test that cannot run here

export const webDir = () => process.env.SCNEDIT_WEB_DIR || path.join(SOURCE_DIR, 'build', 'web');
export const toolDir = () => process.env.SCNEDIT_TOOL_DIR || path.join(SOURCE_DIR, 'build', 'release');

function runnable(file) {
  try { fs.accessSync(file, fs.constants.X_OK); return true; } catch { return false; }
}

const onPath = (name) =>
  (process.env.PATH || '').split(':').map((dir) => path.join(dir, name)).find(runnable) || '';

export const firefox = () =>
  (process.env.SCNEDIT_FIREFOX ? (runnable(process.env.SCNEDIT_FIREFOX) ? process.env.SCNEDIT_FIREFOX : '')
                               : onPath('firefox-esr'));

let puppeteer = null;
try {
  puppeteer = (await import('puppeteer-core')).default;
} catch { /* reported by missingReason() */ }

// Why the Firefox tests cannot run here, or '' when they can.
export function missingReason() {
  if (!firefox()) return 'firefox-esr is not installed';
  if (!puppeteer) return 'puppeteer-core is not installed in ' + HERE + ' (tools/install-packages.sh)';
  if (!fs.existsSync(path.join(webDir(), 'index.html'))) return 'the page is not built (make web): no ' + path.join(webDir(), 'index.html');
  if (!runnable(path.join(toolDir(), 'journey_screen'))) return 'journey_screen is not built in ' + toolDir();
  return '';
}

// Exits with ctest's skip code and the reason when the tests cannot run here.
export function skipUnlessRunnable() {
  const reason = missingReason();
  if (!reason) return;
  console.log('SKIP: ' + reason);
  process.exit(SKIP);
}

// ---------------------------------------------------------------- the terminal build's journeys

const journeys = new Map();

// journey_screen --json: the folder, the fixture, the keys as the page presses them, and the
// screen and the files written that the journey's own files give.
export function terminalJourney(name) {
  if (!journeys.has(name)) {
    const out = execFileSync(path.join(toolDir(), 'journey_screen'), ['--json', path.join(JOURNEYS_DIR, name)],
                             { maxBuffer: 64 << 20 });
    journeys.set(name, JSON.parse(out));
  }
  return journeys.get(name);
}

export const writtenBytes = (journey, name) =>
  Buffer.from(journey.written.find((f) => f.path === name).bytes);

// ---------------------------------------------------------------- serving the page

const TYPES = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json', '.md': 'text/markdown', '.txt': 'text/plain',
};

// build/web on 127.0.0.1 at a free port; close() stops it.
export async function servePage(dir = webDir()) {
  const server = http.createServer((request, response) => {
    let file = path.join(dir, decodeURIComponent(new URL(request.url, 'http://x').pathname));
    if (!file.startsWith(dir)) file = dir;
    if (fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, 'index.html');
    fs.readFile(file, (err, body) => {
      if (err) {
        response.writeHead(404);
        return response.end();
      }
      response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                                'Cache-Control': 'no-store' });
      response.end(body);
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: 'http://127.0.0.1:' + server.address().port + '/', close: () => new Promise((r) => server.close(r)) };
}

// ---------------------------------------------------------------- the browser

// Headless Firefox with the given profile folder (else a fresh one, removed by close()).
// Downloads land in .downloadDir, without asking.
export async function launchFirefox({ profile } = {}) {
  const ownProfile = !profile;
  const profileDir = profile || fs.mkdtempSync(path.join(os.tmpdir(), 'scnedit-firefox-'));
  const downloadDir = fs.mkdtempSync(path.join(os.tmpdir(), 'scnedit-downloads-'));
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: firefox(), headless: true, userDataDir: profileDir,
    defaultViewport: { width: 1280, height: 1024 },
    extraPrefsFirefox: {
      'browser.download.dir': downloadDir,
      'browser.download.folderList': 2,
      'browser.download.useDownloadDir': true,
      'browser.download.always_ask_before_handling_new_types': false,
      'browser.helperApps.neverAsk.saveToDisk': 'application/octet-stream,application/zip',
      'browser.download.alwaysOpenPanel': false,
    },
  });
  const page = answering((await browser.pages())[0] || (await browser.newPage()));
  return {
    browser, page, downloadDir, profileDir,
    // A tab of a context of its own: storage as fresh as a new profile's.
    async freshPage() {
      const context = await browser.createBrowserContext();
      return answering(await context.newPage());
    },
    async close() {
      const child = browser.process();
      const exited = child.exitCode !== null ? Promise.resolve() : new Promise((r) => child.once('exit', r));
      const late = new Promise((r) => setTimeout(r, 5000));
      await Promise.race([browser.close().catch(() => {}), late]);
      // A browser whose tabs were killed may not answer: it is ended as well, and waited for.
      if (child.exitCode === null && child.signalCode === null) child.kill('SIGKILL');
      await exited;
      if (ownProfile) fs.rmSync(profileDir, { recursive: true, force: true });
      fs.rmSync(downloadDir, { recursive: true, force: true });
    },
  };
}

// The page's questions (a reload with unsaved changes asks first) are answered yes, and kept
// in page.dialogs.
function answering(page) {
  page.dialogs = [];
  page.on('dialog', (dialog) => {
    page.dialogs.push(dialog.type());
    dialog.accept().catch(() => {});
  });
  return page;
}

// Ends the browser's tab processes at once, as a crash or the system would: no unload runs.
export function killTabs(browser) {
  const tabs = descendants(browser.process().pid).filter((pid) => {
    // The fork server's children have their arguments in one string, spaces between.
    try { return /(^|[\0 ])-isForBrowser([\0 ]|$)/.test(fs.readFileSync('/proc/' + pid + '/cmdline', 'latin1')); }
    catch { return false; }
  });
  if (!tabs.length) throw new Error('no tab process to kill');
  tabs.forEach((pid) => process.kill(pid, 'SIGKILL'));
}

function descendants(root) {
  const children = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const parent = Number(fs.readFileSync('/proc/' + entry + '/stat', 'latin1').split(') ')[1].split(' ')[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(entry));
    } catch { /* gone meanwhile */ }
  }
  const found = [], todo = [root];
  while (todo.length) {
    const pid = todo.pop();
    for (const child of children.get(pid) || []) { found.push(child); todo.push(child); }
  }
  return found;
}

export async function waitFor(condition, what, seconds = 10) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const value = await condition();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(what + ' did not come about');
    await new Promise((r) => setTimeout(r, 20));
  }
}

// A file in the download folder once Firefox has finished writing it (its .part gone), taken
// out of the folder: the next download of that name gets the name again.
export async function downloaded(downloadDir, name) {
  const file = path.join(downloadDir, name);
  await waitFor(() => fs.existsSync(file) && !fs.existsSync(file + '.part') && fs.statSync(file).size > 0,
                'the download of ' + name);
  const bytes = fs.readFileSync(file);
  fs.rmSync(file);
  return bytes;
}

// ---------------------------------------------------------------- the page

export async function openPage(page, url, { empty = false } = {}) {
  await page.goto(url + (empty ? '?empty' : ''));
  await waitForPage(page);
}

export async function waitForPage(page) {
  await waitFor(() => page.evaluate(() => !!(window.scnedit && window.Module && Module.calledRun)).catch(() => false),
                'the page\'s start', 20);
  await ready(page);
}

export const ready = (page) => page.evaluate(() => scnedit.ready());
export const screen = (page) => page.evaluate(() => scnedit.screen());

// The page's keyboard names (the browser column of tests/support/key_names.h) are the DOM's
// key names, which puppeteer takes as they are; "Space" and "KeyD" are codes it knows too.
export async function press(page, name) {
  const parts = name.length > 1 ? name.split('+') : [name];
  const key = parts.pop();
  if (key.length === 1 && !/^[\x20-\x7e]$/.test(key)) throw new Error('no key on the US keyboard types ' + key);
  for (const modifier of parts) await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  for (const modifier of parts.reverse()) await page.keyboard.up(modifier);
  await ready(page);
}

export async function writeFile(page, file, bytes) {
  await page.evaluate((f, b) => scnedit.writeFile(f, Uint8Array.from(b)), file, [...bytes]);
}

export async function readFile(page, file) {
  const found = await page.evaluate((f) => { const b = scnedit.readFile(f); return b && Array.from(b); }, file);
  return found && Buffer.from(found);
}

// The terminal journey's working folder and fixture, made in the page's file system before the
// first key, and the editor moved into that folder: it then shows the terminal's paths.
export async function useJourneyFolder(page, journey) {
  for (const f of journey.fixture) await writeFile(page, journey.folder + '/' + f.path, f.bytes);
  await page.evaluate((folder) => {
    scnedit.writeFile(folder + '/.keep', new Uint8Array(0));
    FS.unlink(folder + '/.keep');
    FS.chdir(folder);
  }, journey.folder);
}

export async function runKeys(page, keys) {
  for (const key of keys) await press(page, key);
}

// ---------------------------------------------------------------- comparing screens

// The cells (the glyph shown through the program's glyph table, both colours, blink) and the
// cursor where the screens differ, as text; '' when they agree.
export function screenDifference(expected, actual, glyphs, most = 12) {
  const shown = (cell) => [String.fromCodePoint(glyphs[cell.ch]), cell.fg, cell.bg, cell.blink];
  if (expected.rows !== actual.rows) return 'rows: expected ' + expected.rows + ', the page has ' + actual.rows;
  const out = [];
  expected.cells.forEach((row, r) => row.forEach((cell, c) => {
    const e = shown(cell), a = shown(actual.cells[r][c]);
    if (e.join() !== a.join()) out.push('row ' + (r + 1) + ' column ' + (c + 1) + ': expected ' + e + ', the page has ' + a);
  }));
  const [ec, ac] = [expected.cursor, actual.cursor];
  if (ec.visible !== ac.visible || (ec.visible && (ec.row !== ac.row || ec.col !== ac.col))) {
    out.push('cursor: expected ' + JSON.stringify(ec) + ', the page has ' + JSON.stringify(ac));
  }
  return (out.length > most ? [...out.slice(0, most), '... and ' + (out.length - most) + ' more'] : out).join('\n');
}

// The screen as text, each glyph as the program's glyph table shows it.
export const screenText = (s, glyphs) =>
  s.cells.map((row) => row.map((c) => String.fromCodePoint(glyphs[c.ch])).join('').trimEnd()).join('\n');

// The offsets where two files' bytes differ, as text; '' when they agree.
export function bytesDifference(expected, actual, most = 12) {
  if (!actual) return 'no such file';
  const out = expected.length !== actual.length ? ['size: expected ' + expected.length + ', found ' + actual.length] : [];
  for (let at = 0; at < Math.min(expected.length, actual.length); ++at) {
    if (expected[at] !== actual[at]) out.push('offset ' + at + ': expected ' + expected[at] + ', found ' + actual[at]);
  }
  return (out.length > most ? [...out.slice(0, most), '... and ' + (out.length - most) + ' more'] : out).join('\n');
}
