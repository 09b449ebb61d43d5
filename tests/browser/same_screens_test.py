"""Same screens: every journey of tests/journeys, pressed in the page with real keyboard events,
ends on the screen of its own screen.txt and colours.txt, cell for cell (character, both
colours, blink) and the cursor, its canvas shows each cell in the PC palette's colours of that
cell, and it has written the files of its written.txt; over http and from a file:// address.
And the mouse in the page does what the keys it stands for do."""
from selenium.webdriver.common.action_chains import ActionChains

import scnedit_web as sp


class SameScreens(sp.BrowsingPageTest):
    def check_journey(self, name, url):
        journey = sp.terminal_journey(name)
        self.browser.open(url, empty=True)
        self.browser.use_journey_folder(journey)
        self.browser.run_journey(journey)
        page = self.browser.screen()
        difference = sp.screen_difference(journey["screen"], page, journey["glyphs"])
        self.assertEqual(difference, "", "the page's screen:\n" + sp.screen_text(page))
        painted = sp.paint_difference(journey["screen"], self.browser.painted_colours(), journey["palette"])
        self.assertEqual(painted, "", "the page's canvas")
        for f in journey["written"]:
            written = self.browser.read_file(journey["folder"] + "/" + f["path"])
            self.assertEqual(sp.bytes_difference(bytes(f["bytes"]), written), "", "the page's " + f["path"])

    def test_every_journey_over_http(self):
        for name in sp.this_part(sp.journey_names()):
            with self.subTest(journey=name):
                self.check_journey(name, self.server.url)

    def test_the_mouse_moves_and_clicks_as_in_the_terminal(self):
        # In the picker: a row up to SCENARIO/, a click opens it, a click on its ".." comes
        # back, a row down to DEMO.SCN and a click loads it: where <F8><End><Enter> ends.
        if not sp.this_part(["mouse"]):
            self.skipTest("in the first part")
        journey = sp.terminal_journey("picker_load")
        self.browser.open(self.server.url, empty=True)
        self.browser.use_journey_folder(journey)
        self.browser.press("F8")
        canvas = self.browser.driver.find_element("id", "screen-canvas")
        row = canvas.size["height"] / self.browser.screen()["rows"]
        ActionChains(self.browser.driver).move_to_element(canvas).perform()  # where moves count from
        for step in (-row, None, "in SCENARIO", None, row, None):
            if isinstance(step, str):
                self.assertIn("/SCENARIO ", sp.screen_text(self.browser.screen()), step)
                continue
            mouse = ActionChains(self.browser.driver)
            (mouse.move_by_offset(0, step) if step else mouse.click()).perform()
            self.browser.ready()
        page = self.browser.screen()
        self.assertEqual(sp.screen_difference(journey["screen"], page, journey["glyphs"]), "",
                         "the page's screen:\n" + sp.screen_text(page))

    def test_journeys_from_a_local_folder(self):
        for name in sp.this_part(["main_menu", "picker_load", "unit_editor"]):
            with self.subTest(journey=name):
                self.check_journey(name, sp.file_url())


if __name__ == "__main__":
    sp.main()
