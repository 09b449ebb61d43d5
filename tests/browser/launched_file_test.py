"""The page opened on a file, as an installed page is by "Open with" or a double-click: the
browser hands the page's launch queue a file handle. Here the queue is stood in for before the
page starts, so that the test holds the page's consumer and calls it as the browser would, with
handles from the browser's private folder (the same kind of handle and permission as a file on
disk). That file is loaded, and F9 writes it back in place; a launch while the page is open asks
first about unsaved changes, the newest launch winning; a file that another program changed is
never saved over without the editor's box."""
import scnedit_web as sp
from same_bytes_test import wait_for

# Stands in for the browser's launch queue: the page's consumer is kept for the test.
FAKE_LAUNCH_QUEUE = """
Object.defineProperty(window, 'launchQueue', {configurable: true,
  value: {setConsumer: (consumer) => { window.scneditTestLaunch = consumer; }}});"""

# The private folder's files by path: put(path, bytes), get(path) and launch(path).
DISK = """
async function handleAt(path, create) {
  let dir = await navigator.storage.getDirectory();
  const parts = path.split('/');
  for (const part of parts.slice(0, -1)) dir = await dir.getDirectoryHandle(part, {create});
  return dir.getFileHandle(parts.at(-1), {create});
}
async function put(path, bytes) {
  const out = await (await handleAt(path, true)).createWritable();
  await out.write(Uint8Array.from(bytes));
  await out.close();
}
async function get(path) {
  return Array.from(new Uint8Array(await (await (await handleAt(path, false)).getFile()).arrayBuffer()));
}
async function launch(path) { window.scneditTestLaunch({files: [await handleAt(path, false)]}); }
"""

LOAD_KEYS = 3  # F8, End, Enter: the journey's load, which the launch stands in for


def disk(browser, call, *args):
    """Runs `call` (an expression over DISK's functions and arguments[0..]) in the page."""
    return browser.js_async(DISK + "const done = arguments[arguments.length - 1];"
                            "(async () => " + call + ")().then(done, (e) => done('failed: ' + e));", *args)


def title(browser):
    return browser.js("return document.title")


class LaunchedFile(sp.ServedPageTest):
    def page(self, browser):
        browser.cdp("Page.addScriptToEvaluateOnNewDocument", source=FAKE_LAUNCH_QUEUE)
        browser.open(self.server.url)  # the demo's own DEMO.SCN in the working folder
        disk(browser, "(async () => { const root = await navigator.storage.getDirectory();"
                      " for await (const n of root.keys()) await root.removeEntry(n, {recursive: true}); })()")

    def launch(self, browser, path):
        disk(browser, "launch(arguments[0])", path)

    def test_the_file_opened_on_is_loaded_and_written_back_in_place(self):
        journey = sp.terminal_journey("save_edited")
        scenario = bytes(journey["fixture"][0]["bytes"])
        saved = {f["path"]: bytes(f["bytes"]) for f in journey["written"]}["DEMO.SCN"]
        with sp.Browser() as browser:
            self.page(browser)
            disk(browser, "put(arguments[0], arguments[1])", "elsewhere/Mine.Scn", list(scenario))
            self.launch(browser, "elsewhere/Mine.Scn")
            wait_for(lambda: title(browser) == "Mine.Scn - scnedit", what="the launched file loaded")
            self.assertFalse(browser.js("return document.getElementById('folder-note').hidden"))
            for key in journey["keys"][LOAD_KEYS:]:
                browser.press(key)
            wait_for(lambda: bytes(disk(browser, "get(arguments[0])", "elsewhere/Mine.Scn")) == saved,
                     what="the save written back into the launched file")
            self.assertEqual(browser.downloads(), [])

    def test_a_launch_into_an_open_page_asks_first_and_the_newest_wins(self):
        scenario = bytes(sp.terminal_journey("save_edited")["fixture"][0]["bytes"])
        with sp.Browser() as browser:
            self.page(browser)
            for name in ("A.SCN", "B.SCN", "C.SCN"):
                disk(browser, "put(arguments[0], arguments[1])", name, list(scenario))
            self.launch(browser, "A.SCN")
            wait_for(lambda: title(browser) == "A.SCN - scnedit", what="A loaded")
            for key in ("F1", "ArrowDown", "1", "F10"):  # an unsaved change
                browser.press(key)
            self.assertEqual(title(browser), "* A.SCN - scnedit")
            self.launch(browser, "B.SCN")
            self.launch(browser, "C.SCN")
            wait_for(lambda: "The scenario has changes" in sp.screen_text(browser.screen()),
                     what="the unsaved-changes box")
            browser.press("Escape")  # stays with A, its change kept
            self.assertEqual(title(browser), "* A.SCN - scnedit")
            self.assertNotIn("The scenario has changes", sp.screen_text(browser.screen()))
            self.launch(browser, "C.SCN")
            wait_for(lambda: "The scenario has changes" in sp.screen_text(browser.screen()),
                     what="the unsaved-changes box")
            browser.press("y")
            wait_for(lambda: title(browser) == "C.SCN - scnedit", what="C loaded")
            self.assertIn("/opened/C.SCN", sp.screen_text(browser.screen()))

    def test_a_file_another_program_changed_is_not_saved_over_without_the_box(self):
        journey = sp.terminal_journey("save_edited")
        scenario = bytes(journey["fixture"][0]["bytes"])
        theirs = scenario[:-1] + bytes([scenario[-1] ^ 1])
        with sp.Browser() as browser:
            self.page(browser)
            disk(browser, "put(arguments[0], arguments[1])", "MINE.SCN", list(scenario))
            self.launch(browser, "MINE.SCN")
            wait_for(lambda: title(browser) == "MINE.SCN - scnedit", what="the launched file loaded")
            disk(browser, "put(arguments[0], arguments[1])", "MINE.SCN", list(theirs))
            for key in journey["keys"][LOAD_KEYS:]:
                browser.press(key)
            self.assertIn("Another program changed the file", sp.screen_text(browser.screen()))
            browser.press("Escape")
            self.assertEqual(bytes(disk(browser, "get(arguments[0])", "MINE.SCN")), theirs)
            self.assertEqual(title(browser), "* MINE.SCN - scnedit")


class RememberedFolder(sp.ServedPageTest):
    def test_the_folder_opened_last_is_offered_again_read_anew_and_holds_a_launched_file(self):
        scenario = bytes(sp.terminal_journey("save_edited")["fixture"][0]["bytes"])
        theirs = scenario[:-1] + bytes([scenario[-1] ^ 1])
        folder = "Game\x01"  # shown as the editor shows a file's name: the control character as its glyph
        with sp.Browser() as browser:
            LaunchedFile.page(self, browser)
            disk(browser, "put(arguments[0], arguments[1])", folder + "/DEMO.SCN", list(scenario))
            browser.js_async("const done = arguments[1]; navigator.storage.getDirectory()"
                             ".then((root) => root.getDirectoryHandle(arguments[0]))"
                             ".then((dir) => { window.showDirectoryPicker = async () => dir; done(); })", folder)
            browser.driver.find_element("id", "open-folder").click()
            wait_for(lambda: browser.js("return scnedit.listFiles('.')") == ["DEMO.SCN"], what="the folder opened")
            disk(browser, "put(arguments[0], arguments[1])", folder + "/DEMO.SCN", list(theirs))  # changed meanwhile
            browser.reload()
            again = browser.driver.find_element("id", "open-again")
            wait_for(again.is_displayed, what="the folder offered again")
            self.assertEqual(again.text, "Open Game\u263a again")
            again.click()
            wait_for(lambda: browser.read_file("DEMO.SCN") == theirs, what="the folder's file read anew")
            self.assertFalse(again.is_displayed())
            LaunchedFile.launch(self, browser, folder + "/DEMO.SCN")
            wait_for(lambda: title(browser) == "DEMO.SCN - scnedit", what="the launched file loaded")
            self.assertIn("/work/DEMO.SCN", sp.screen_text(browser.screen()))
            self.assertTrue(browser.js("return document.getElementById('folder-note').hidden"))


if __name__ == "__main__":
    sp.main()
