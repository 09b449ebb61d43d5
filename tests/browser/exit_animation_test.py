"""The exit animation in the page: played whole when no key comes, and ended at once by a key,
as in the terminal (the page then starts the editor again at its main menu)."""
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains

import scnedit_web as sp


def seconds_to_main_menu(browser, keys):
    """Presses the keys in one burst and times them until the editor waits at its main menu again."""
    actions = ActionChains(browser.driver)
    for key in keys:
        actions.send_keys(sp.webdriver_key(key))
    start = time.monotonic()
    actions.perform()
    browser.ready()
    return time.monotonic() - start


class ExitAnimation(unittest.TestCase):
    def test_a_key_ends_the_animation_at_once(self):
        with sp.PageServer() as server, sp.Browser() as browser:
            browser.open(server.url, empty=True)
            whole = seconds_to_main_menu(browser, ["Escape"])
            cut = seconds_to_main_menu(browser, ["Escape", "a"])
            self.assertGreater(whole, 1.2, "the animation's pauses were not played")
            self.assertLess(cut, whole / 2, f"a key did not end the animation: {cut:.2f} s of {whole:.2f} s")
            self.assertIn("Scenario workfile", sp.screen_text(browser.screen()))


if __name__ == "__main__":
    sp.main()
