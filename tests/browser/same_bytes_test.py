"""Same bytes: a scenario edited by keys in the page and saved with F9 comes out byte for byte
as the terminal build saves it after the same keys: as the download F9 offers (taken from the
browser's download folder), from a folder opened through the page's folder chooser, and written
back into an opened folder through the File System Access API, or offered as a download where
the browser refuses the write; and the *Download* button offers the work file as last saved,
under its name as the editor shows it."""
import os
import tempfile
import time

import scnedit_web as sp

JOURNEYS = ("save_edited", "save_after_edits")
SAVED_NAME = "DEMO.SCN"


def saved_bytes(journey):
    written = {f["path"]: bytes(f["bytes"]) for f in journey["written"]}
    return written[SAVED_NAME]


def wait_for(condition, seconds=10, what="the condition"):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError(what + " did not come about")
        time.sleep(0.02)


def write_fixture(folder, journey):
    for f in journey["fixture"]:
        path = os.path.join(folder, f["path"])
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(bytes(f["bytes"]))


class SameBytes(sp.ServedPageTest):
    def downloaded(self, browser, name):
        path = os.path.join(browser.download_dir, name)
        wait_for(lambda: os.path.exists(path) and not os.path.exists(path + ".crdownload"),
                 what="the download of " + name)
        with open(path, "rb") as f:
            return f.read()

    def test_the_download_of_a_save_holds_the_terminals_bytes(self):
        for name in JOURNEYS:
            with self.subTest(journey=name), sp.Browser() as browser:
                journey = sp.terminal_journey(name)
                browser.open(self.server.url, empty=True)
                browser.use_journey_folder(journey)
                browser.run_journey(journey)
                self.assertEqual([n for n, _ in browser.downloads()], [SAVED_NAME])
                self.assertEqual(browser.downloads()[0][1], saved_bytes(journey))
                self.assertEqual(self.downloaded(browser, SAVED_NAME), saved_bytes(journey))

    def test_a_folder_opened_in_the_page_edited_and_saved(self):
        journey = sp.terminal_journey("save_after_edits")
        with tempfile.TemporaryDirectory() as folder, sp.Browser() as browser:
            write_fixture(folder, journey)
            browser.open(self.server.url, empty=True)
            browser.driver.find_element("id", "folder-input").send_keys(folder)
            wait_for(lambda: browser.js("return scnedit.listFiles('SCENARIO')") == ["DEMO.MAP"],
                     what="the opened folder in the page")
            browser.ready()
            browser.run_journey(journey)
            self.assertEqual(self.downloaded(browser, SAVED_NAME), saved_bytes(journey))
            with open(os.path.join(folder, SAVED_NAME), "rb") as f:  # the page never writes to disk itself
                self.assertEqual(f.read(), bytes(journey["fixture"][0]["bytes"]))

    def open_private_folder(self, browser, journey):
        """The journey's fixture opened with *Open folder*. The folder chooser needs a person; the
        browser's own private folder stands in for the folder a person would choose, with the
        same kind of handles and permission."""
        browser.js_async("""
            const [files, done] = arguments;
            (async () => {
              const root = await navigator.storage.getDirectory();
              for await (const name of root.keys()) await root.removeEntry(name, {recursive: true});
              const folder = await root.getDirectoryHandle('opened', {create: true});
              for (const f of files) {
                let dir = folder;
                const parts = f.path.split('/');
                for (const part of parts.slice(0, -1)) dir = await dir.getDirectoryHandle(part, {create: true});
                const out = await (await dir.getFileHandle(parts.at(-1), {create: true})).createWritable();
                await out.write(Uint8Array.from(f.bytes));
                await out.close();
              }
              window.showDirectoryPicker = async () => folder;
            })().then(done);""", journey["fixture"])
        browser.driver.find_element("id", "open-folder").click()
        wait_for(lambda: browser.js("return scnedit.listFiles('SCENARIO')") == ["DEMO.MAP"],
                 what="the opened folder in the page")
        browser.ready()

    def test_the_save_is_written_back_into_an_opened_folder(self):
        journey = sp.terminal_journey("save_after_edits")
        with sp.Browser() as browser:
            browser.open(self.server.url, empty=True)
            self.open_private_folder(browser, journey)
            browser.run_journey(journey)
            # The page writes back after the editor's save has ended: the folder's file is read
            # until it holds the save (a read while the write is open is refused, and retried).
            def written():
                return browser.js_async("""
                    const done = arguments[0];
                    (async () => {
                      const folder = await (await navigator.storage.getDirectory()).getDirectoryHandle('opened');
                      const file = await (await folder.getFileHandle('DEMO.SCN')).getFile();
                      return Array.from(new Uint8Array(await file.arrayBuffer()));
                    })().then(done, () => done(null));""")
            wait_for(lambda: (w := written()) is not None and bytes(w) == saved_bytes(journey), seconds=30,
                     what="the save written back into the opened folder")
            self.assertEqual(browser.downloads(), [])  # written back, so nothing to download

    def test_a_refused_write_back_is_said_and_the_save_offered_as_a_download(self):
        journey = sp.terminal_journey("save_after_edits")
        with sp.Browser() as browser:
            browser.open(self.server.url, empty=True)
            self.open_private_folder(browser, journey)
            browser.js("FileSystemFileHandle.prototype.createWritable = () =>"
                       " Promise.reject(new DOMException('not allowed here', 'NotAllowedError'))")
            browser.run_journey(journey)
            wait_for(lambda: browser.downloads(), what="the download of the save")
            self.assertEqual(browser.downloads(), [(SAVED_NAME, saved_bytes(journey))])
            browser.ready()
            text = sp.screen_text(browser.screen())
            for said in ("The browser did not let the page write the file back:", SAVED_NAME, "not allowed here"):
                self.assertIn(said, text)

    def test_the_download_button_takes_the_work_file_as_last_saved(self):
        journey = sp.terminal_journey("save_edited")
        with sp.Browser() as browser:
            browser.open(self.server.url, empty=True)
            browser.use_journey_folder(journey)
            for key in journey["keys"][:-1]:  # all but F9: the edit is not saved
                browser.press(key)
            button = browser.driver.find_element("id", "download")
            button.click()
            browser.press("F9")
            browser.press("Escape")
            button.click()
            as_loaded = bytes(journey["fixture"][0]["bytes"])
            self.assertEqual(browser.downloads(), [(SAVED_NAME, as_loaded), (SAVED_NAME, saved_bytes(journey)),
                                                   (SAVED_NAME, saved_bytes(journey))])

    def test_download_names_are_shown_as_the_editor_shows_them(self):
        # A control character shows as its glyph; a bidirectional override as the glyphs of its
        # bytes (E2 80 AE), as in the editor's title and lists.
        cases = (("r\x01txt.scn", "r\u263atxt.scn"), ("r\u202etxt.scn", "r\u0393\u00c7\u00abtxt.scn"))
        scenario = bytes(sp.terminal_journey("save_edited")["fixture"][0]["bytes"])
        for name, shown in cases:
            with self.subTest(name=ascii(name)), sp.Browser() as browser:
                browser.open(self.server.url, empty=True)
                browser.write_file(name, scenario)
                for key in ("F8", "Enter", "F9", "Escape"):  # the only file, loaded and saved
                    browser.press(key)
                browser.driver.find_element("id", "download").click()
                self.assertEqual([n for n, _ in browser.downloads()], [shown, shown])
                self.assertEqual(self.downloaded(browser, shown), scenario)

if __name__ == "__main__":
    sp.main()
