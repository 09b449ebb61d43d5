"""Nothing lost: with unsaved changes the page asks before it is reloaded (and not once they are
saved), and the document of a tab that was killed is offered back at the next visit, as the
terminal build keeps NAME.save after a hang-up, holding what the terminal build would have saved;
once F9 has saved it, however soon the tab is killed, it is not."""
import os
import signal
import tempfile

import scnedit_web as sp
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


# The browser's storage kept busy for a while by a transaction of its own: a save's removal of
# its copy waits behind it, as behind a slow disk.
HOLD_STORAGE = """
const [ms, done] = arguments;
const open = indexedDB.open('scnedit');
open.onsuccess = () => {
  const kept = open.result.transaction('kept', 'readwrite').objectStore('kept');
  const until = performance.now() + ms;
  const again = () => { if (performance.now() < until) kept.count().onsuccess = again; };
  again();
  done();
};"""


def kill_tab(browser):
    renderers = browser.renderer_processes()
    assert renderers, "no tab to kill"
    for pid in renderers:
        os.kill(pid, signal.SIGKILL)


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
                kill_tab(browser)
            with sp.Browser(profile=profile) as browser:  # the next visit
                browser.open(self.server.url, forget_storage=False)
                kept = journey["folder"] + "/DEMO.SCN.save"
                text = sp.screen_text(browser.screen())
                self.assertIn("Changes not saved at your last visit were kept in:", text)
                self.assertIn(kept, text)
                self.assertEqual(browser.read_file(kept), saved_bytes(journey))

    def test_a_tab_killed_as_soon_as_f9_is_done_keeps_no_copy(self):
        with tempfile.TemporaryDirectory() as profile:
            with sp.Browser(profile=profile) as browser:
                unsaved_edit(browser, self.server)
                wait_for(lambda: kept_copies(browser) == 1, what="the copy in the browser's storage")
                browser.js_async(HOLD_STORAGE, 1000)
                browser.press("F9")
                self.assertIn("saved", sp.screen_text(browser.screen()).lower())
                kill_tab(browser)
            with sp.Browser(profile=profile) as browser:  # the next visit
                browser.open(self.server.url, forget_storage=False)
                self.assertNotIn("Changes not saved at your last visit", sp.screen_text(browser.screen()))

if __name__ == "__main__":
    sp.main()
