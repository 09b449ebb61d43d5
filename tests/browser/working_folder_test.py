"""The page's working folder: a folder dropped on the page becomes it, and the picker keeps to
it (the page's file system above it holds only the page's own folders)."""
import os
import tempfile

import scnedit_web as sp
from same_bytes_test import wait_for


def picker_text(browser):
    """The picker's rows of the screen (its frame, title and list), as text."""
    return "\n".join(sp.screen_text(browser.screen()).splitlines()[5:21])


class WorkingFolder(sp.ServedPageTest):
    def test_a_folder_dropped_on_the_page_becomes_the_working_folder(self):
        with tempfile.TemporaryDirectory() as folder, sp.Browser() as browser:
            os.makedirs(os.path.join(folder, "MAPS"))
            with open(os.path.join(folder, "MINE.SCN"), "wb") as f:
                f.write(b"mine")
            with open(os.path.join(folder, "MAPS", "A.MAP"), "wb") as f:
                f.write(b"map")
            browser.open(self.server.url)  # the demo's files in the working folder
            self.assertIn("DEMO.SCN", browser.js("return scnedit.listFiles('.')"))
            # A drop from the desktop as the browser gets it: the folder's path on disk.
            drag = {"items": [], "files": [folder], "dragOperationsMask": 1}
            for kind in ("dragEnter", "dragOver", "drop"):
                browser.cdp("Input.dispatchDragEvent", type=kind, x=200, y=200, data=drag)
            wait_for(lambda: browser.js("return scnedit.listFiles('.')") == ["MAPS/", "MINE.SCN"],
                     what="the dropped folder as the working folder")
            self.assertEqual(browser.read_file("MAPS/A.MAP"), b"map")
            browser.ready()
            browser.press("F8")
            self.assertIn("MINE.SCN", picker_text(browser))

    def test_the_picker_goes_no_higher_than_the_working_folder(self):
        with sp.Browser() as browser:
            browser.open(self.server.url)
            browser.press("F8")
            at_top = picker_text(browser)
            self.assertIn(" /work ", at_top)
            browser.press("Backspace")
            self.assertEqual(picker_text(browser), at_top)
            for key in ("F2", ".", ".", "/", "a", "Enter"):
                browser.press(key)
            self.assertIn("Outside the working folder", picker_text(browser))
            self.assertNotIn("demo/", picker_text(browser))


if __name__ == "__main__":
    sp.main()
