"""The page as an app: over http Chromium finds it installable, after one visit it starts with
the server gone and loads and saves, and a new build of the page replaces the one kept whole:
each start shows the files of one build, never a mix. (From a folder, where no service worker
runs, the page works as before: same_screens_test opens it from file://.)"""
import os
import re
import shutil
import tempfile

import scnedit_web as sp
from same_bytes_test import saved_bytes, wait_for, write_fixture


def wait_until_kept(browser):
    """Until the page's service worker has kept the page's files and answers for the page."""
    wait_for(lambda: browser.js("return !!navigator.serviceWorker.controller"), seconds=20,
             what="the service worker's control of the page")


def kept_caches(browser):
    return browser.js_async("caches.keys().then(arguments[0])")


def build_seen(browser):
    """Which build the page's index.html and its script came from: 'first' or 'next'."""
    return browser.js("const mark = document.querySelector('meta[name=scnedit-test-build]');"
                      "return [mark ? mark.content : 'first', window.scneditTestBuild || 'first']")


def make_next_build(folder):
    """Changes the served page into another build: its index.html, its script and the build
    named in its service worker."""
    def edit(name, change):
        path = os.path.join(folder, name)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        changed = change(text)
        assert changed != text, "nothing to change in " + name
        with open(path, "w", encoding="utf-8") as f:
            f.write(changed)
    edit("index.html", lambda t: t.replace("<head>", '<head>\n<meta name="scnedit-test-build" content="next">', 1))
    edit("scnedit-page.js", lambda t: t + "\nwindow.scneditTestBuild = 'next';\n")
    edit("scnedit-sw.js", lambda t: re.sub(r"const BUILD = '([^']*)'", r"const BUILD = '\1-next'", t, count=1))


class OfflineApp(sp.ServedPageTest):
    def test_installable_over_http(self):
        with sp.Browser() as browser:
            browser.open(self.server.url, empty=True)
            wait_until_kept(browser)
            self.assertEqual(browser.cdp("Page.getAppManifest")["errors"], [])
            self.assertEqual(browser.cdp("Page.getInstallabilityErrors")["installabilityErrors"], [])

    def test_after_one_visit_it_starts_loads_and_saves_with_the_server_gone(self):
        journey = sp.terminal_journey("save_after_edits")
        with sp.Browser() as browser, tempfile.TemporaryDirectory() as folder:
            with sp.PageServer() as server:
                browser.open(server.url, empty=True)
                wait_until_kept(browser)
                url = server.url
            browser.driver.get("about:blank")
            browser.open(url, empty=True)
            write_fixture(folder, journey)
            browser.driver.find_element("id", "folder-input").send_keys(folder)
            wait_for(lambda: browser.js("return scnedit.listFiles('SCENARIO')") == ["DEMO.MAP"],
                     what="the opened folder in the page")
            browser.ready()
            browser.run_journey(journey)
            self.assertEqual([(n, b) for n, b in browser.downloads()], [("DEMO.SCN", saved_bytes(journey))])

    def test_a_new_build_replaces_the_kept_one_whole(self):
        with tempfile.TemporaryDirectory() as site:
            page = os.path.join(site, "page")
            shutil.copytree(sp.web_dir(), page)
            with sp.PageServer(directory=page) as server, sp.Browser() as browser:
                browser.open(server.url, empty=True)
                wait_until_kept(browser)
                first_caches = kept_caches(browser)
                self.assertEqual(len(first_caches), 1)
                make_next_build(page)
                # The next build is fetched at a start of the kept one, which stays whole...
                browser.driver.get("about:blank")
                browser.open(server.url, empty=True)
                seen = [build_seen(browser)]
                wait_for(lambda: browser.js_async(
                    "navigator.serviceWorker.getRegistration().then(r => arguments[0](!!(r && r.waiting)))"),
                    seconds=20, what="the next build, fetched and waiting")
                # ... and starts once no page of the kept one is open.
                while len(seen) < 5 and seen[-1] != ["next", "next"]:
                    browser.driver.get("about:blank")
                    browser.open(server.url, empty=True)
                    seen.append(build_seen(browser))
                self.assertTrue(all(s in (["first", "first"], ["next", "next"]) for s in seen), seen)
                self.assertEqual(seen[-1], ["next", "next"], seen)
                self.assertEqual(kept_caches(browser), [first_caches[0] + "-next"])


if __name__ == "__main__":
    sp.main()
