"""The Windows zip as a user gets it: one folder of the three programs (64-bit console programs
that need no runtime DLL beside them), the README and WINDOWS.txt as Windows text, and scntool.exe
answering under wine. SCNEDIT_WINDOWS_ZIP names the zip, SCNEDIT_TOOL_DIR the native tools; without it, or without the zip, skipped."""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import zipfile

SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ZIP = os.environ.get("SCNEDIT_WINDOWS_ZIP", "")
TOOL_DIR = os.environ.get("SCNEDIT_TOOL_DIR", "")  # the native build's tools: make_demo
PROGRAMS = ("scnedit.exe", "scntool.exe", "scntool-textconv.exe")
TEXTS = {"README.txt": "README.md", "WINDOWS.txt": "windows/WINDOWS.txt"}
# The C++ runtime of mingw-w64, linked into the programs: Windows has none of these.
RUNTIME_DLLS = ("libstdc++", "libgcc", "libwinpthread")

IMAGE_FILE_MACHINE_AMD64 = 0x8664
PE32_PLUS = 0x20B
CONSOLE_SUBSYSTEM = 3


def pe_header(data):
    """(machine, optional header magic, subsystem) of a PE image, or None for anything else."""
    if data[:2] != b"MZ" or len(data) < 0x40:
        return None
    at = struct.unpack_from("<I", data, 0x3C)[0]
    if data[at:at + 4] != b"PE\0\0":
        return None
    machine = struct.unpack_from("<H", data, at + 4)[0]
    optional = at + 24
    magic, = struct.unpack_from("<H", data, optional)
    subsystem, = struct.unpack_from("<H", data, optional + 68)
    return machine, magic, subsystem


def imported_dlls(path):
    objdump = shutil.which("x86_64-w64-mingw32-objdump")
    out = subprocess.run([objdump, "-p", path], capture_output=True, text=True, check=True).stdout
    return [line.split(":", 1)[1].strip().lower() for line in out.splitlines() if "DLL Name:" in line]


class WindowsZip(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="windows-zip-")
        with zipfile.ZipFile(ZIP) as z:
            cls.names = z.namelist()
            z.extractall(cls.scratch)
        cls.folder = os.path.join(cls.scratch, os.path.basename(ZIP)[:-len(".zip")])

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch)

    def test_one_folder_named_as_the_zip(self):
        top = {name.split("/", 1)[0] for name in self.names}
        self.assertEqual(top, {os.path.basename(self.folder)})
        self.assertEqual(sorted(os.listdir(self.folder)), sorted(PROGRAMS + tuple(TEXTS)))

    def test_programs_are_64_bit_console_programs_without_runtime_dlls(self):
        for program in PROGRAMS:
            with self.subTest(program=program):
                path = os.path.join(self.folder, program)
                with open(path, "rb") as f:
                    self.assertEqual(pe_header(f.read()), (IMAGE_FILE_MACHINE_AMD64, PE32_PLUS, CONSOLE_SUBSYSTEM))
                dlls = imported_dlls(path)
                self.assertIn("kernel32.dll", dlls)
                self.assertEqual([d for d in dlls if d.startswith(RUNTIME_DLLS)], [])

    def test_texts_have_windows_line_ends_and_the_sources_words(self):
        for name, source in TEXTS.items():
            with self.subTest(text=name):
                with open(os.path.join(self.folder, name), "rb") as f:
                    text = f.read()
                with open(os.path.join(SOURCE_DIR, source), "rb") as f:
                    original = f.read()
                self.assertEqual(text.count(b"\n"), text.count(b"\r\n"), "a line ends without CR")
                self.assertEqual(text.replace(b"\r\n", b"\n"), original)

    def test_programs_run_under_wine(self):
        """scntool.exe answers, and scntool-textconv.exe is git's textconv by its name alone."""
        wine = shutil.which("wine")
        if not wine:
            self.skipTest("wine is not installed")
        demo = os.path.join(self.scratch, "demo")
        subprocess.run([os.path.join(TOOL_DIR, "make_demo"), demo], capture_output=True, check=True)
        env = dict(os.environ, WINEPREFIX=os.path.join(self.scratch, "wineprefix"), WINEDEBUG="-all")

        def run(program, *words, status=0):
            done = subprocess.run([wine, os.path.join(self.folder, program), *words], env=env,
                                  capture_output=True, timeout=120, cwd=demo)
            self.assertEqual(done.returncode, status, done.stderr)
            return done

        try:
            self.assertRegex(run("scntool.exe", "--version").stdout, rb"^scntool [0-9.]+\r?\n")
            self.assertEqual(run("scntool-textconv.exe", "DEMO.SCN").stdout,
                             run("scntool.exe", "dump", "--textconv", "DEMO.SCN").stdout)
            # No picture library in this build: map says so in one line and in its help.
            refused = run("scntool.exe", "map", "DEMO.SCN", "-o", "demo.png", status=2)
            self.assertEqual(len(refused.stderr.splitlines()), 1, refused.stderr)
            self.assertIn(b"Windows build", refused.stderr)
            self.assertFalse(os.path.exists(os.path.join(demo, "demo.png")))
            self.assertIn(b"This Windows build draws no maps", run("scntool.exe", "map", "--help").stdout)
        finally:
            subprocess.run(["wineserver", "-k"], env=env, check=False)


if __name__ == "__main__":
    if not ZIP or not os.path.isfile(ZIP):
        print(f"SKIP: no Windows zip at {ZIP or '(SCNEDIT_WINDOWS_ZIP unset)'}")
        sys.exit(77)
    unittest.main()
