"""make web-bench: the page's figures in headless Chromium, each with its target.

- navigation to the first full screen: from the start of the navigation (the compilation of
  the editor included) until the editor first waits for a key with everything drawn, and until
  the frame after that; the median of several loads, cold (nothing kept: no HTTP cache, no
  service worker) and warm (from the page's service worker), each load beside one of an empty
  page with one canvas (the floor) just before it, and their ratio's median and spread;
- key press to painted change: from the key's event until the page has drawn the change into
  its canvas, and until the frame after that; medians for the hex map cursor, a form field
  and the unit editor's next unit;
- bytes transferred, gzip as a static host sends them (the page, its script and the editor);
- memory: the JavaScript heap in use and the editor's WebAssembly memory, and what the tab's
  renderer processes hold (their proportional set size) beyond those of the empty page.
"""
import os
import statistics
import sys
import tempfile
import urllib.parse

import scnedit_web as sp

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


# The floor: an empty page with one canvas, drawn once, that says it is ready as the editor does.
FLOOR_PAGE = """<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>floor</title></head>
<body style="margin: 0; background: #000">
<canvas id="screen" width="640" height="400"></canvas>
<script>
const context = document.getElementById('screen').getContext('2d', {alpha: false});
context.fillStyle = '#0000aa';
context.fillRect(0, 0, 640, 400);
window.Module = {calledRun: true};  // as the page's, for the bench's wait
window.scnedit = {ready: () => Promise.resolve()};
</script>
</body></html>
"""


def median(values):
    return statistics.median(values) if values else float("nan")


def report(label, value, unit, target):
    mark = "ok" if value < target else "OVER"
    print("  %-64s %7.1f %-2s (target < %g %s) %s" % (label, value, unit, target, unit, mark))


def forget_kept(browser, url):
    parts = urllib.parse.urlsplit(url)
    browser.cdp("Storage.clearDataForOrigin", origin=parts.scheme + "://" + parts.netloc,
                storageTypes="service_workers,cache_storage")


def load_timed(browser, url):
    """One load: its first screen drawn, the frame after it, and when its files had arrived."""
    browser.open(url)
    browser.js_async("const done = arguments[0]; (function wait() {"
                     " if (window.scneditTimes.firstFrame) done(); else setTimeout(wait, 5); })()")
    times = browser.js("return window.scneditTimes")
    files = browser.js("return Math.max(...performance.getEntriesByType('resource')"
                       ".map(e => e.responseEnd), 0)")
    return times["firstScreen"], times["firstFrame"], files


def first_screen(browser, url, floor_url, warm=False):
    """Over LOADS turns of a load of the floor and one of the page: the medians of the page's
    first screen drawn, the frame after it and its files loaded, the floor's frame, and the
    page's frame over the floor's of the same turn (so that a machine busy with other work
    weighs on both alike), as its median, lowest and highest. Cold, each load starts with
    nothing kept; warm, the page's service worker has kept its files."""
    screens, frames, files, floors, ratios = [], [], [], [], []
    forget_kept(browser, url)
    if warm:
        browser.open(url)
        browser.js_async("const done = arguments[0]; (function wait() {"
                         " if (navigator.serviceWorker.controller) done(); else setTimeout(wait, 10); })()")
    for turn in range(LOADS):
        if turn % 2 == 0:  # each first in every other turn: what one load leaves weighs on both
            floors.append(load_timed(browser, floor_url)[1])
        if not warm:
            forget_kept(browser, url)
        screen, frame, arrived = load_timed(browser, url)
        if turn % 2 == 1:
            floors.append(load_timed(browser, floor_url)[1])
        screens.append(screen)
        frames.append(frame)
        files.append(arrived)
        ratios.append(frame / floors[-1])
    return (median(screens), median(frames), median(files), median(floors),
            (median(ratios), min(ratios), max(ratios)))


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


def proportional_set_kb(pid):
    try:
        with open("/proc/%d/smaps_rollup" % pid) as f:
            for line in f:
                if line.startswith("Pss:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def renderer_memory(url, keys):
    """What a fresh browser's renderer processes hold, in KB, with the page open after `keys`."""
    with sp.Browser() as browser:
        browser.open(url)
        for k in keys:
            browser.press(k)
        return sum(proportional_set_kb(pid) for pid in browser.renderer_processes())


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
    floor_dir = tempfile.mkdtemp(prefix="scnedit-floor-")
    with open(os.path.join(floor_dir, "index.html"), "w") as f:
        f.write(FLOOR_PAGE)
    with sp.PageServer() as server, sp.PageServer(floor_dir) as floor, sp.Browser() as browser:
        browser.cdp("Page.addScriptToEvaluateOnNewDocument", source=TIMING_PROBE)
        browser.cdp("Network.setCacheDisabled", cacheDisabled=True)
        url = server.url
        print("scnedit in headless Chromium (%s), served gzip from 127.0.0.1" % browser.driver.capabilities["browserVersion"])
        for label, warm, target in (("cold", False, 2.5), ("warm, from the service worker", True, 1.5)):
            screen, frame, files, floor_frame, (ratio, lowest, highest) = first_screen(browser, url, floor.url, warm)
            print("  %-64s %7.1f ms" % ("navigation to the first full screen, %s (drawn)" % label, screen))
            print("  %-64s %7.1f ms" % ("  the floor's first frame, in the same turns", floor_frame))
            report("  the next frame over the floor's, turn by turn (%.1f-%.1f)" % (lowest, highest), ratio, "x", target)
            print("  %-64s %7.1f ms" % ("  of which until the page's files had arrived", files))
        load = ["F8", "End", "Enter"]
        for label, setup, keys in (("hex map cursor", load + ["F3"], ["ArrowRight", "ArrowLeft"]),
                                   ("a form field", load + ["F1"], ["ArrowDown"]),
                                   ("the unit editor's next unit", load + ["F5"], ["ArrowDown", "ArrowUp"])):
            drawn, frame = key_latency(browser, url, setup, keys)
            report("key to painted change, %s (drawn)" % label, drawn, "ms", 8)
            report("key to painted change, %s (next frame)" % label, frame, "ms", 8)
        forget_kept(browser, url)
        report("bytes transferred, gzip", transferred(browser, url) / 1024, "KB", 150)
        heap, wasm = memory(browser, url)
        report("memory: JavaScript heap in use", heap / mb, "MB", 30)
        report("memory: the editor's WebAssembly memory", wasm / mb, "MB", 30)
        report("memory: both", (heap + wasm) / mb, "MB", 30)
        floor_kb = renderer_memory(floor.url, [])
        page_kb = renderer_memory(url, ["F8", "End", "Enter", "F5", "ArrowDown"])
        print("  %-64s %7.1f MB" % ("the floor's renderer processes (proportional set)", floor_kb / 1024))
        report("the page's renderer processes over the floor's", (page_kb - floor_kb) / 1024, "MB", 20)
    return 0


if __name__ == "__main__":
    sys.exit(main())
