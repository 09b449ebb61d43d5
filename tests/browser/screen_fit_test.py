"""The screen fits the window: on 25 rows (the main menu) and on 50 (the hex map), at common
window sizes and at every height of a sweep, at each device pixel ratio, every row lies whole
between the top of the page and the bar under the screen, and the canvas is drawn at its own
size (cells of whole device pixels, none scaled)."""
import scnedit_web as sp

DENSITIES = (1, 1.25, 1.5, 2)
# Viewports of common windows (the window less the browser's own bars), in CSS pixels.
WINDOWS = ((1280, 813, 1), (1440, 813, 1), (800, 513, 1), (1920, 993, 1.5), (1280, 633, 1.5))
SWEEP = range(480, 1201)
SLACK = 0.02  # CSS pixels: the browser places boxes in 1/64 px

# What the screen takes of the page now: the canvas, its pixels, the bar's top.
MEASURE = """
const canvas = document.getElementById('screen-canvas');
const shown = canvas.getBoundingClientRect();
return {top: shown.top, bottom: shown.bottom, width: shown.width, height: shown.height,
        pixelsWide: canvas.width, pixelsHigh: canvas.height, ratio: devicePixelRatio,
        bar: document.getElementById('bar').getBoundingClientRect().top};
"""

# The page made as tall as each height of the sweep in turn (the window's own height stays):
# the page lays the screen out again as at a resize, and each layout is measured.
SWEEP_HEIGHTS = """
const [heights, measure] = arguments;
const page = document.documentElement, measured = [];
for (const height of heights) {
  page.style.height = height + 'px';
  window.dispatchEvent(new Event('resize'));
  measured.push(Object.assign({viewport: height}, new Function(measure)()));
}
page.style.height = '';
window.dispatchEvent(new Event('resize'));
return measured;
"""


def faults(m, rows):
    """What is wrong with the screen's place and pixels, as text; "" when nothing is."""
    out = []
    if m["top"] < -SLACK or m["bottom"] > m["bar"] + SLACK:
        out.append("rows cut: the screen spans %.3f..%.3f, the bar starts at %.3f" % (m["top"], m["bottom"], m["bar"]))
    if m["pixelsHigh"] % rows or m["pixelsWide"] % 80:
        out.append("cells of parts of pixels: %d x %d pixels for 80 x %d" % (m["pixelsWide"], m["pixelsHigh"], rows))
    if abs(m["height"] * m["ratio"] - m["pixelsHigh"]) > 0.05 or abs(m["width"] * m["ratio"] - m["pixelsWide"]) > 0.05:
        out.append("scaled: %d x %d pixels shown in %.3f x %.3f CSS px at %g" % (
            m["pixelsWide"], m["pixelsHigh"], m["width"], m["height"], m["ratio"]))
    return "; ".join(out)


class ScreenFit(sp.BrowsingPageTest):
    def at_window(self, width, height, ratio):
        # A change of density alone is not always told to the page when it is emulated: the
        # size changes with it.
        self.browser.cdp("Emulation.setDeviceMetricsOverride", width=width + 1, height=height, deviceScaleFactor=ratio,
                         mobile=False)
        self.browser.cdp("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=ratio,
                         mobile=False)
        # The resize is handled before the next frame.
        self.browser.js_async("requestAnimationFrame(() => requestAnimationFrame(arguments[0]))")

    def check_screens(self, check):
        """check(rows) on the main menu (25 rows), then on the hex map (50)."""
        self.browser.open(self.server.url)
        for key in ("F8", "End", "Enter"):
            self.browser.press(key)
        for key, rows in ((None, 25), ("F3", 50)):
            if key:
                self.browser.press(key)
            self.assertEqual(self.browser.screen()["rows"], rows)
            with self.subTest(rows=rows):
                check(rows)
        self.browser.cdp("Emulation.clearDeviceMetricsOverride")

    def test_common_windows(self):
        def check(rows):
            for width, height, ratio in WINDOWS:
                self.at_window(width, height, ratio)
                with self.subTest(window="%d x %d at %g" % (width, height, ratio)):
                    m = self.browser.js(MEASURE)
                    self.assertEqual(m["ratio"], ratio)
                    self.assertEqual(faults(m, rows), "")
        self.check_screens(check)

    def test_every_height_at_every_density(self):
        def check(rows):
            for ratio in DENSITIES:
                self.at_window(1920, max(SWEEP), ratio)
                with self.subTest(ratio=ratio):
                    found = [(m["viewport"], f) for m in self.browser.js(SWEEP_HEIGHTS, list(SWEEP), MEASURE)
                             if (f := faults(m, rows))]
                    self.assertEqual(found[:3], [], "%d of %d heights cut, the first:" % (len(found), len(SWEEP)))
        self.check_screens(check)


if __name__ == "__main__":
    sp.main()
