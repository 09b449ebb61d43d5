"""The editor's page (make web) in headless Chromium, driven by Selenium, for the browser tests.

What a test needs: the page served over http://127.0.0.1 (or opened from a file:// address), a
browser of its own with a fresh profile, real keyboard events by the names of the key table,
the page's window.scnedit interface, and a journey's folder, fixture, keys, screen and files
written as its files in tests/journeys hold them, read by journey_screen
(tools/journey_screen.cpp). Paths come from the environment where ctest sets them:
SCNEDIT_WEB_DIR (build/web), SCNEDIT_TOOL_DIR (the native build), SCNEDIT_CHROMIUM and
SCNEDIT_CHROMEDRIVER (else found on PATH).
"""
import functools
import gzip
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.parse

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_DIR = os.path.dirname(os.path.dirname(HERE))
JOURNEYS_DIR = os.path.join(SOURCE_DIR, "tests", "journeys")
SKIP = 77  # ctest's code for a test that cannot run here

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.keys import Keys
except ImportError:  # reported by missing_reason()
    webdriver = None


def web_dir():
    return os.environ.get("SCNEDIT_WEB_DIR", os.path.join(SOURCE_DIR, "build", "web"))


def tool_dir():
    return os.environ.get("SCNEDIT_TOOL_DIR", os.path.join(SOURCE_DIR, "build", "release"))


def chromium():
    return os.environ.get("SCNEDIT_CHROMIUM") or shutil.which("chromium") or ""


def chromedriver():
    return os.environ.get("SCNEDIT_CHROMEDRIVER") or shutil.which("chromedriver") or ""


def missing_reason():
    """Why the browser tests cannot run here, or "" when they can."""
    if webdriver is None:
        return "python3-selenium is not installed"
    if not chromium() or not chromedriver():
        return "chromium and chromium-driver are not installed"
    if not os.path.exists(os.path.join(web_dir(), "index.html")):
        return "the page is not built (make web): no " + os.path.join(web_dir(), "index.html")
    if not os.access(os.path.join(tool_dir(), "journey_screen"), os.X_OK):
        return "journey_screen is not built in " + tool_dir()
    return ""


def main():
    """unittest's main, or ctest's skip code with the reason when the tests cannot run here."""
    reason = missing_reason()
    if reason:
        print("SKIP: " + reason)
        sys.exit(SKIP)
    unittest.main(verbosity=2)


# ---------------------------------------------------------------- the terminal build's journeys

def journey_names():
    return sorted(n for n in os.listdir(JOURNEYS_DIR) if os.path.exists(os.path.join(JOURNEYS_DIR, n, "keys")))


def this_part(names):
    """This run's share of `names`: SCNEDIT_PART "K/N" (K from 1) keeps every Nth from the Kth,
    so that ctest runs the N parts side by side; all of them without it."""
    part, parts = (int(n) for n in os.environ.get("SCNEDIT_PART", "1/1").split("/"))
    return names[part - 1::parts]


@functools.lru_cache(maxsize=None)
def terminal_journey(name):
    """journey_screen --json: the folder, the fixture, the keys as the page presses them, and the
    screen and the files written that the journey's own files give."""
    run = subprocess.run([os.path.join(tool_dir(), "journey_screen"), "--json", os.path.join(JOURNEYS_DIR, name)],
                         capture_output=True, check=False)
    if run.returncode != 0:
        raise AssertionError("journey_screen %s failed: %s" % (name, run.stderr.decode(errors="replace")))
    return json.loads(run.stdout)


# ---------------------------------------------------------------- serving the page

@functools.lru_cache(maxsize=64)
def _gzipped(path, mtime_ns):
    with open(path, "rb") as f:
        return gzip.compress(f.read(), 9)


class _PageFiles(http.server.SimpleHTTPRequestHandler):
    """build/web as a static host serves it: gzip where the browser takes it, the file's
    precompressed NAME.gz where one is beside it and not older (as nginx's gzip_static), else
    made once a file; nothing logged."""

    def log_message(self, *args):
        pass

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if "gzip" not in self.headers.get("Accept-Encoding", "") or not os.path.isfile(path):
            return super().send_head()
        body = _gzipped(path, os.stat(path).st_mtime_ns)
        if os.path.isfile(path + ".gz") and os.stat(path + ".gz").st_mtime_ns >= os.stat(path).st_mtime_ns:
            with open(path + ".gz", "rb") as f:
                body = f.read()
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-store")
        self.end_headers()
        self.wfile.write(body)
        return None


class PageServer:
    """build/web (or another folder) on 127.0.0.1 at a free port, for as long as the `with` lasts."""

    def __init__(self, directory=None):
        self.directory = directory or web_dir()

    def __enter__(self):
        handler = functools.partial(_PageFiles, directory=self.directory)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()
        return self

    def __exit__(self, *exc):
        self.httpd.shutdown()
        self.httpd.server_close()


class ServedPageTest(unittest.TestCase):
    """A test case with the page served (self.server.url) for all of its tests."""

    @classmethod
    def setUpClass(cls):
        cls.server = PageServer().__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.server.__exit__(None, None, None)


class BrowsingPageTest(ServedPageTest):
    """A served-page test case with one browser (self.browser) for all of its tests."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.browser = Browser().__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.browser.__exit__(None, None, None)
        super().tearDownClass()


def file_url():
    return "file://" + os.path.join(os.path.abspath(web_dir()), "index.html")


# ---------------------------------------------------------------- the browser

# The page's keyboard names (the browser column of tests/support/key_names.h) as WebDriver keys.
_KEYS = {
    "Escape": "ESCAPE", "Enter": "ENTER", "Tab": "TAB", "Backspace": "BACKSPACE", "Delete": "DELETE",
    "Insert": "INSERT", "Home": "HOME", "End": "END", "ArrowLeft": "ARROW_LEFT", "ArrowRight": "ARROW_RIGHT",
    "ArrowUp": "ARROW_UP", "ArrowDown": "ARROW_DOWN", "PageUp": "PAGE_UP", "PageDown": "PAGE_DOWN",
    "Shift": "SHIFT", "Control": "CONTROL", "Alt": "ALT",
}
_KEYS.update({"F%d" % n: "F%d" % n for n in range(1, 13)})


def webdriver_key(name):
    if name in _KEYS:
        return getattr(Keys, _KEYS[name])
    if name == "Space":
        return " "
    if len(name) == 4 and name.startswith("Key"):
        return name[3].lower()
    if len(name) == 1 or not name.isascii():
        return name  # a typed character
    raise ValueError("the page has no key called %r" % name)


class Browser:
    """Headless Chromium with a fresh profile, removed with the `with` (or the profile of an
    earlier browser, left for its owner). Downloads land in self.download_dir."""

    def __init__(self, window=(1280, 1024), profile=None):
        self.window = window
        self.given_profile = profile

    def __enter__(self):
        self.profile = self.given_profile or tempfile.mkdtemp(prefix="scnedit-chromium-")
        self.download_dir = tempfile.mkdtemp(prefix="scnedit-downloads-")
        options = webdriver.ChromeOptions()
        options.binary_location = chromium()
        for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--user-data-dir=" + self.profile, "--window-size=%d,%d" % self.window):
            options.add_argument(flag)
        if os.geteuid() == 0:  # Chromium refuses to run as root inside its sandbox
            options.add_argument("--no-sandbox")
        options.add_experimental_option("prefs", {"download.default_directory": self.download_dir,
                                                  "download.prompt_for_download": False})
        options.set_capability("unhandledPromptBehavior", "ignore")
        options.set_capability("goog:loggingPrefs", {"performance": "ALL"})  # the DevTools events
        self.driver = webdriver.Chrome(service=Service(chromedriver()), options=options)
        self.driver.set_script_timeout(30)
        self.cdp("Browser.setDownloadBehavior", behavior="allow", downloadPath=self.download_dir)
        return self

    def __exit__(self, *exc):
        try:
            self.driver.quit()
        finally:
            if not self.given_profile:
                shutil.rmtree(self.profile, ignore_errors=True)
            shutil.rmtree(self.download_dir, ignore_errors=True)

    def cdp(self, command, **params):
        return self.driver.execute_cdp_cmd(command, params)

    def devtools_events(self, method):
        """The DevTools events of that method since the last call (Page.enable for the Page's)."""
        found = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message.get("method") == method:
                found.append(message.get("params", {}))
        return found

    def renderer_processes(self):
        """The process ids of this browser's renderers (its tabs' processes)."""
        children = {}
        for entry in os.listdir("/proc"):
            if entry.isdigit():
                try:
                    with open("/proc/%s/stat" % entry) as f:
                        parent = int(f.read().rsplit(")", 1)[1].split()[1])
                except (OSError, IndexError, ValueError):
                    continue
                children.setdefault(parent, []).append(int(entry))
        found, todo = [], [self.driver.service.process.pid]
        while todo:
            pid = todo.pop()
            todo.extend(children.get(pid, []))
            try:
                with open("/proc/%d/cmdline" % pid, "rb") as f:
                    if b"--type=renderer" in f.read():
                        found.append(pid)
            except OSError:
                pass
        return found

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def js_async(self, script, *args):
        """A script whose last argument is its callback."""
        return self.driver.execute_async_script(script, *args)

    # ---- the page

    def open(self, url, empty=False, forget_storage=True):
        """Loads the page and waits until the editor waits for a key. `forget_storage` drops what
        an earlier page of the same origin left in the browser's storage."""
        if forget_storage and url.startswith("http"):
            parts = urllib.parse.urlsplit(url)
            self.cdp("Storage.clearDataForOrigin", origin=parts.scheme + "://" + parts.netloc,
                     storageTypes="indexeddb")
        self.driver.get(url + ("?empty" if empty else ""))
        self.wait_for_page()

    def wait_for_page(self, seconds=20):
        deadline = time.monotonic() + seconds
        while not self.js("return !!(window.scnedit && window.Module && Module.calledRun)"):
            if time.monotonic() > deadline:
                raise AssertionError("the page did not start")
            time.sleep(0.01)
        self.ready()

    def reload(self, seconds=10):
        """Reloads the page as its own script would, and waits for the new one."""
        self.js("window.scneditOldPage = true; setTimeout(() => location.reload(), 0)")
        deadline = time.monotonic() + seconds
        while self.js("return window.scneditOldPage === true"):
            if time.monotonic() > deadline:
                raise AssertionError("the page was not reloaded")
            time.sleep(0.02)
        self.wait_for_page()

    def ready(self):
        self.js_async("scnedit.ready().then(arguments[arguments.length - 1])")

    def screen(self):
        return self.js("return scnedit.screen()")

    def press(self, name):
        """One key by the page's keyboard name ("F8", "Shift+Tab", "Alt+KeyD", "a"), then waits
        until the editor waits again."""
        parts = name.split("+") if len(name) > 1 else [name]
        arrived = self.js("return scnedit.keyDowns()") + len(parts)
        actions = ActionChains(self.driver)
        for modifier in parts[:-1]:
            actions.key_down(webdriver_key(modifier))
        actions.send_keys(webdriver_key(parts[-1]))
        for modifier in reversed(parts[:-1]):
            actions.key_up(webdriver_key(modifier))
        actions.perform()
        # The browser may hand the events to the page after perform() returns: until they are
        # there, the editor still looks ready from the key before.
        deadline = time.monotonic() + 10
        while self.js("return scnedit.keyDowns()") < arrived:
            if time.monotonic() > deadline:
                raise AssertionError("the page did not receive " + name)
            time.sleep(0.002)
        self.ready()

    def painted_colours(self):
        """Each cell's colours as the canvas shows them, row after row: the distinct 0xRRGGBB
        values of the cell's pixels."""
        return self.js("""
            const canvas = document.getElementById('screen-canvas');
            const rows = scnedit.screen().rows, columns = 80;
            const cw = canvas.width / columns, ch = canvas.height / rows;
            const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
            const cells = [];
            for (let r = 0; r < rows; ++r) {
              const row = [];
              for (let c = 0; c < columns; ++c) {
                const seen = new Set();
                for (let y = r * ch; y < (r + 1) * ch; ++y)
                  for (let x = c * cw; x < (c + 1) * cw; ++x) {
                    const i = 4 * (y * canvas.width + x);
                    seen.add(data[i] << 16 | data[i + 1] << 8 | data[i + 2]);
                  }
                row.push([...seen]);
              }
              cells.push(row);
            }
            return cells;""")

    def write_file(self, path, data):
        self.js("scnedit.writeFile(arguments[0], Uint8Array.from(arguments[1]))", path, list(data))

    def read_file(self, path):
        found = self.js("const b = scnedit.readFile(arguments[0]); return b && Array.from(b)", path)
        return None if found is None else bytes(found)

    def downloads(self):
        return [(d["name"], bytes(d["bytes"])) for d in
                self.js("return scnedit.downloads().map(d => ({name: d.name, bytes: Array.from(d.bytes)}))")]

    def use_journey_folder(self, journey):
        """The terminal journey's working folder and fixture, made in the page's file system
        before the first key: the editor then shows the same paths as in the terminal. The page
        starts in its own folder (/work), which a terminal run cannot have, so the test moves
        the editor into the journey's folder through the page's file system (emscripten's FS);
        the editor reads the folder only when F8 opens the picker."""
        folder = journey["folder"]
        for f in journey["fixture"]:
            self.write_file(folder + "/" + f["path"], f["bytes"])
        self.js("scnedit.writeFile(arguments[0] + '/.keep', new Uint8Array(0));"
                "FS.unlink(arguments[0] + '/.keep'); FS.chdir(arguments[0])", folder)

    def run_journey(self, journey):
        """The journey's keys pressed in turn; at a <disk> step the other program's files are
        written into the working folder."""
        for key in journey["keys"]:
            if isinstance(key, dict):
                for f in journey["disk"]:
                    self.write_file(journey["folder"] + "/" + f["path"], f["bytes"])
                continue
            if key == "-":
                raise unittest.SkipTest("the journey presses a key the page has none of")
            self.press(key)


# ---------------------------------------------------------------- comparing screens

def _glyph(code):
    return bytes([code]).decode("cp437")


def screen_difference(expected, actual, glyphs, most=12):
    """The cells (the glyph shown through `glyphs`, the program's glyph table, both colours,
    blink) and the cursor where the screens differ, as text; "" when they agree."""
    def shown(cell):
        return chr(glyphs[cell["ch"]]), cell["fg"], cell["bg"], cell["blink"]

    out = []
    if expected["rows"] != actual["rows"]:
        return "rows: expected %d, the page has %d" % (expected["rows"], actual["rows"])
    for r, (erow, arow) in enumerate(zip(expected["cells"], actual["cells"]), 1):
        for c, (e, a) in enumerate(zip(erow, arow), 1):
            if shown(e) != shown(a):
                out.append("row %d column %d: expected %r %d/%d%s, the page has %r %d/%d%s" % (
                    (r, c) + shown(e)[:3] + (" blinking" if e["blink"] else "",) +
                    shown(a)[:3] + (" blinking" if a["blink"] else "",)))
    if expected["cursor"]["visible"] != actual["cursor"]["visible"] or (
            expected["cursor"]["visible"] and expected["cursor"] != actual["cursor"]):
        out.append("cursor: expected %s, the page has %s" % (expected["cursor"], actual["cursor"]))
    if len(out) > most:
        out = out[:most] + ["... and %d more" % (len(out) - most)]
    return "\n".join(out)


_BLANK_GLYPHS = (0, 32, 255)


def paint_difference(expected, painted, palette, most=12):
    """The cells whose pixels are not in the palette's colours of the expected cell: only its
    foreground and background, and a blank glyph (off the cursor) all background; "" when
    every cell agrees."""
    out = []
    cursor = expected["cursor"]
    for r, (erow, prow) in enumerate(zip(expected["cells"], painted), 1):
        for c, (e, seen) in enumerate(zip(erow, prow), 1):
            fg, bg = palette[e["fg"]], palette[e["bg"]]
            under_cursor = cursor["visible"] and (cursor["row"], cursor["col"]) == (r, c)
            allowed = {bg} if e["ch"] in _BLANK_GLYPHS and not under_cursor else {fg, bg}
            if not set(seen) <= allowed:
                out.append("row %d column %d: expected %s, the canvas has %s" % (
                    r, c, "/".join("%06x" % v for v in sorted(allowed)), "/".join("%06x" % v for v in sorted(seen))))
    if len(out) > most:
        out = out[:most] + ["... and %d more" % (len(out) - most)]
    return "\n".join(out)


def bytes_difference(expected, actual, most=12):
    """The offsets where two files' bytes differ, as text; "" when they agree."""
    if actual is None:
        return "no such file"
    out = ["size: expected %d, found %d" % (len(expected), len(actual))] if len(expected) != len(actual) else []
    out += ["offset %d: expected %d, found %d" % (at, e, a)
            for at, (e, a) in enumerate(zip(expected, actual)) if e != a]
    if len(out) > most:
        out = out[:most] + ["... and %d more" % (len(out) - most)]
    return "\n".join(out)


def screen_text(screen):
    return "\n".join("".join(_glyph(c["ch"]) for c in row).rstrip() for row in screen["cells"])
