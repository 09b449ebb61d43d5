"""make web-bench: the page's figures in headless Chromium, each with its target.

- navigation to the first full screen: from the start of the navigation (the compilation of
  the editor included) until the editor first waits for a key with everything drawn, and until
  the frame after that; the median of several cold loads;
- key press to painted change: from the key's event until the page has drawn the change into
  its canvas, and until the frame after that; medians for the hex map cursor, a form field
  and the unit editor's next unit;
- bytes transferred, gzip as a static host sends them (the page, its script and the editor);
- memory: the JavaScript heap in use and the editor's WebAssembly memory.
"""
import statistics
import sys

import scnedit_page as sp

LOADS = 9
PRESSES = 40

# Notes the times the page is measured by, from before its first script: the first time the
# editor waits, each key's event, and the last drawing into the canvas after it, each with the
# next frame.
TIMING_PROBE = """
window.scneditTimes = {keys: []};
const times = window.scneditTimes;
const afterFrame = (done) => requestAnimationFrame(() => done(performance.now()));
let pending = null;
window.addEventListener('keydown', (e) => {
  pending = {key: e.timeStamp};
  times.keys.push(pending);
}, true);
const canvas = CanvasRenderingContext2D.prototype;
for (const name of ['putImageData', 'drawImage', 'fillRect']) {
  const draw = canvas[name];
  canvas[name] = function (...args) {
    const result = draw.apply(this, args);
    const entry = pending;
    if (entry && !entry.frame) {
      if (!entry.drawn) afterFrame((t) => { entry.frame = t; pending = null; });
      entry.drawn = performance.now();
    }
    return result;
  };
}
let page;
Object.defineProperty(window, 'scnedit', {
  configurable: true,
  get: () => page,
  set: (value) => {
    page = value;
    value.ready().then(() => {
      times.firstScreen = performance.now();
      afterFrame((t) => { times.firstFrame = t; });
    });
  },
});
"""


def median(values):
    return statistics.median(values) if values else float("nan")


def report(label, value, unit, target):
    mark = "ok" if value < target else "OVER"
    print("  %-64s %7.1f %-2s (target < %g %s) %s" % (label, value, unit, target, unit, mark))


def first_screen(browser, url):
    """Medians over cold loads: first screen drawn, the frame after it, and the files loaded."""
    screens, frames, files = [], [], []
    for _ in range(LOADS):
        browser.open(url)
        browser.js_async("const done = arguments[0]; (function wait() {"
                         " if (window.scneditTimes.firstFrame) done(); else setTimeout(wait, 5); })()")
        times = browser.js("return window.scneditTimes")
        screens.append(times["firstScreen"])
        frames.append(times["firstFrame"])
        files.append(browser.js("return Math.max(...performance.getEntriesByType('resource')"
                                ".map(e => e.responseEnd), 0)"))
    return median(screens), median(frames), median(files)


def key_latency(browser, url, setup, keys):
    """Medians of key-to-drawn and key-to-frame, the `keys` pressed in turn PRESSES times after `setup`."""
    browser.open(url)
    for k in setup:
        browser.press(k)
    browser.js("window.scneditTimes.keys.length = 0")
    for n in range(PRESSES):
        browser.press(keys[n % len(keys)])
        browser.js_async("const done = arguments[0]; const k = window.scneditTimes.keys.at(-1);"
                         " (function wait() { if (!k || !k.drawn || k.frame) done(); else setTimeout(wait, 2); })()")
    keys = [k for k in browser.js("return window.scneditTimes.keys") if k.get("drawn")]
    if len(keys) < PRESSES:
        raise AssertionError("only %d of %d presses changed the screen" % (len(keys), PRESSES))
    return median([k["drawn"] - k["key"] for k in keys]), median([k["frame"] - k["key"] for k in keys])


def transferred(browser, url):
    browser.open(url)
    return browser.js("""
        const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
        return entries.reduce((sum, e) => sum + e.transferSize, 0);""")


def memory(browser, url):
    browser.open(url)
    for k in ("F8", "End", "Enter", "F5", "ArrowDown"):
        browser.press(k)
    browser.cdp("Performance.enable")
    metrics = {m["name"]: m["value"] for m in browser.cdp("Performance.getMetrics")["metrics"]}
    wasm = browser.js("return Module.HEAPU8.buffer.byteLength")
    return metrics["JSHeapUsedSize"], wasm


def main():
    reason = sp.missing_reason()
    if reason:
        print("web-bench: " + reason)
        return 1
    mb = 1024 * 1024
    with sp.PageServer() as server, sp.Browser() as browser:
        browser.cdp("Page.addScriptToEvaluateOnNewDocument", source=TIMING_PROBE)
        browser.cdp("Network.setCacheDisabled", cacheDisabled=True)
        url = server.url
        print("scnedit in headless Chromium (%s), served gzip from 127.0.0.1" % browser.driver.capabilities["browserVersion"])
        screen, frame, files = first_screen(browser, url)
        report("navigation to the first full screen (drawn)", screen, "ms", 300)
        report("navigation to the first full screen (next frame)", frame, "ms", 300)
        print("  %-64s %7.1f ms" % ("  of which until the page's files had arrived", files))
        load = ["F8", "End", "Enter"]
        for label, setup, keys in (("hex map cursor", load + ["F3"], ["ArrowRight", "ArrowLeft"]),
                                   ("a form field", load + ["F1"], ["ArrowDown"]),
                                   ("the unit editor's next unit", load + ["F5"], ["ArrowDown", "ArrowUp"])):
            drawn, frame = key_latency(browser, url, setup, keys)
            report("key to painted change, %s (drawn)" % label, drawn, "ms", 8)
            report("key to painted change, %s (next frame)" % label, frame, "ms", 8)
        report("bytes transferred, gzip", transferred(browser, url) / 1024, "KB", 600)
        heap, wasm = memory(browser, url)
        report("memory: JavaScript heap in use", heap / mb, "MB", 30)
        report("memory: the editor's WebAssembly memory", wasm / mb, "MB", 30)
        report("memory: both", (heap + wasm) / mb, "MB", 30)
    return 0


if __name__ == "__main__":
    sys.exit(main())
