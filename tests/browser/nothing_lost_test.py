"""Nothing lost: with unsaved changes the page asks before it is reloaded (and not once they are
saved), and the document of a tab that was killed is offered back at the next visit, as the
terminal build keeps NAME.save after a hang-up, holding what the terminal build would have saved."""
import os
import signal
import tempfile

import scnedit_page as sp
from same_bytes_test import saved_bytes, wait_for


def unsaved_edit(browser, server):
    """The edit of the save_edited journey, all but its F9."""
    journey = sp.terminal_journey("save_edited")
    assert journey["keys"][-1] == "F9"
    browser.open(server.url, empty=True)
    browser.use_journey_folder(journey)
    for key in journey["keys"][:-1]:
        browser.press(key)
    return journey


def reload_asks(browser):
    """Reloads the page; True when the browser asked first (the page's beforeunload)."""
    browser.cdp("Page.enable")
    browser.devtools_events("")  # forget the events so far
    browser.reload()
    return any(e["type"] == "beforeunload" for e in browser.devtools_events("Page.javascriptDialogOpening"))


def kept_copies(browser):
    return browser.js_async("""
        const done = arguments[0];
        const open = indexedDB.open('scnedit');
        open.onerror = () => done(-1);
        open.onsuccess = () => {
          const db = open.result;
          if (!db.objectStoreNames.contains('kept')) return done(0);
          const count = db.transaction('kept').objectStore('kept').count();
          count.onsuccess = () => { db.close(); done(count.result); };
        };""")


class NothingLost(sp.ServedPageTest):
    def test_a_reload_with_unsaved_changes_asks_first(self):
        with sp.Browser() as browser:
            unsaved_edit(browser, self.server)
            self.assertTrue(reload_asks(browser), "the reload did not ask")
        with sp.Browser() as browser:
            unsaved_edit(browser, self.server)
            browser.press("F9")
            browser.press("Escape")
            self.assertFalse(reload_asks(browser), "a reload after the save asked")

    def test_a_killed_tabs_document_is_offered_back(self):
        with tempfile.TemporaryDirectory() as profile:
            with sp.Browser(profile=profile) as browser:
                journey = unsaved_edit(browser, self.server)
                wait_for(lambda: kept_copies(browser) == 1, what="the copy in the browser's storage")
                renderers = browser.renderer_processes()
                self.assertTrue(renderers)
                for pid in renderers:
                    os.kill(pid, signal.SIGKILL)
            with sp.Browser(profile=profile) as browser:  # the next visit
                browser.open(self.server.url, forget_storage=False)
                kept = journey["folder"] + "/DEMO.SCN.save"
                text = sp.screen_text(browser.screen())
                self.assertIn("Changes not saved at your last visit were kept in:", text)
                self.assertIn(kept, text)
                self.assertEqual(browser.read_file(kept), saved_bytes(journey))

if __name__ == "__main__":
    sp.main()
