// The page as an app: over http(s) a service worker (scnedit-sw.js) keeps the page's files, so
// that it starts with no network and installs as an app. Once the editor's first screen is on
// the display (not to slow it: registering takes the page a millisecond or two), the worker is
// registered, and a page it started asks the host for a newer build, which then starts the next
// time the page is opened (scnedit-sw.js). A page opened from a folder has no service worker
// and needs none.
'use strict';
if (location.protocol !== 'file:' && 'serviceWorker' in navigator) {
  window.scnedit.ready()
    .then(() => new Promise((shown) => {
      requestAnimationFrame(() => setTimeout(shown));
      setTimeout(shown, 200);  // a tab in the background draws no frames
    }))
    .then(() => navigator.serviceWorker.register('scnedit-sw.js'))
    .then((registration) => registration.active && registration.update().catch(() => {}),
          (err) => console.warn('scnedit: the page cannot be kept for use offline:', err));
}
