"""The page's zip writer (scnedit-zip.js), run in node, read back by Python's zipfile: every
entry's name and bytes come out as put in, stored, with its CRC and the time given."""
import io
import json
import os
import shutil
import subprocess
import sys
import unittest
import zipfile

SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ZIP_JS = os.path.join(SOURCE_DIR, "src", "consoles", "browser", "page", "scnedit-zip.js")
NODE = shutil.which("node") or "/usr/bin/node"

# Entries as node builds them: the script's own text, then the archive's bytes on stdout.
RUN = """
const vm = require('vm'), fs = require('fs');
const context = { TextEncoder, Uint8Array, Uint32Array, DataView, ArrayBuffer, Date };
vm.runInNewContext(fs.readFileSync(process.argv[1], 'utf8') + ';this.zip = SCNEDIT_ZIP;', context);
const entries = JSON.parse(process.argv[2]).map(([name, bytes]) => ({ name, bytes: Uint8Array.from(bytes) }));
process.stdout.write(context.zip.stored(entries, new Date(2027, 0, 4, 17, 35, 10)));
"""


def archive(entries):
    run = subprocess.run([NODE, "-e", RUN, ZIP_JS, json.dumps([[n, list(b)] for n, b in entries])],
                         capture_output=True, check=True)
    return zipfile.ZipFile(io.BytesIO(run.stdout))


class StoredZip(unittest.TestCase):
    def test_entries_come_back_as_put_in(self):
        entries = [("DEMO.SCN", bytes(range(256)) * 3), ("SCENARIO/EMPTY.SCN", b""),
                   ("Ch\u00e2teau \u2192 Fort.scn", b"\x00\xff\x1a\r\n")]
        with archive(entries) as z:
            self.assertIsNone(z.testzip())  # every entry's CRC agrees with its bytes
            self.assertEqual(z.namelist(), [n for n, _ in entries])
            for (name, data), info in zip(entries, z.infolist()):
                with self.subTest(name=name):
                    self.assertEqual(z.read(info), data)
                    self.assertEqual(info.compress_type, zipfile.ZIP_STORED)
                    self.assertEqual(info.date_time, (2027, 1, 4, 17, 35, 10))

    def test_no_entries_is_an_empty_archive(self):
        with archive([]) as z:
            self.assertEqual(z.namelist(), [])


if __name__ == "__main__":
    if not os.access(NODE, os.X_OK):
        print("SKIP: node is not installed")
        sys.exit(77)
    unittest.main(verbosity=2)
