// A zip archive of stored (uncompressed) entries, as every unzip tool reads it: the page's
// *Download all changed* puts the files saved in a visit into one download. Names are UTF-8
// (the archive says so in each entry's flags); entries and the archive stay under 4 GiB, which
// a page's files never reach.
'use strict';

var SCNEDIT_ZIP = (function () {
  const UTF8_NAMES = 0x0800;        // general purpose flag: the names are UTF-8
  const VERSION = 20;               // 2.0, as the readers of stored entries expect

  const CRC_TABLE = (() => {
    const table = new Uint32Array(256);
    for (let n = 0; n < 256; ++n) {
      let c = n;
      for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
      table[n] = c >>> 0;
    }
    return table;
  })();

  function crc32(bytes) {
    let c = 0xffffffff;
    for (let i = 0; i < bytes.length; ++i) c = CRC_TABLE[(c ^ bytes[i]) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  }

  // The time as MS-DOS keeps it (local time, two-second steps, from 1980).
  function dosTime(date) {
    const year = Math.max(1980, date.getFullYear());
    return {
      time: (date.getHours() << 11) | (date.getMinutes() << 5) | (date.getSeconds() >> 1),
      date: ((year - 1980) << 9) | ((date.getMonth() + 1) << 5) | date.getDate(),
    };
  }

  // Little-endian fields written one after another.
  function fields(list) {
    const size = list.reduce((sum, [width]) => sum + width, 0);
    const out = new DataView(new ArrayBuffer(size));
    let at = 0;
    for (const [width, value] of list) {
      if (width === 2) out.setUint16(at, value, true);
      else out.setUint32(at, value, true);
      at += width;
    }
    return new Uint8Array(out.buffer);
  }

  // [{name, bytes}] -> the archive's bytes.
  function stored(entries, when = new Date()) {
    const { time, date } = dosTime(when);
    const parts = [], directory = [];
    let offset = 0;
    for (const { name, bytes } of entries) {
      const nameBytes = new TextEncoder().encode(name);
      const crc = crc32(bytes);
      const common = [[2, UTF8_NAMES], [2, 0], [2, time], [2, date], [4, crc], [4, bytes.length],
                      [4, bytes.length], [2, nameBytes.length], [2, 0]];
      const local = fields([[4, 0x04034b50], [2, VERSION], ...common]);
      parts.push(local, nameBytes, bytes);
      directory.push(fields([[4, 0x02014b50], [2, VERSION], [2, VERSION], ...common,
                             [2, 0], [2, 0], [2, 0], [4, 0], [4, offset]]), nameBytes);
      offset += local.length + nameBytes.length + bytes.length;
    }
    const directorySize = directory.reduce((sum, part) => sum + part.length, 0);
    const end = fields([[4, 0x06054b50], [2, 0], [2, 0], [2, entries.length], [2, entries.length],
                        [4, directorySize], [4, offset], [2, 0]]);
    const all = [...parts, ...directory, end];
    const out = new Uint8Array(all.reduce((sum, part) => sum + part.length, 0));
    let at = 0;
    for (const part of all) {
      out.set(part, at);
      at += part.length;
    }
    return out;
  }

  return { stored, crc32 };
})();
