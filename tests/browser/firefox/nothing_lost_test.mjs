// Nothing lost in Firefox: with unsaved changes a reload asks first (and not once they are
// saved), and the document of a tab that was killed is offered back at the next visit, holding
// the bytes the terminal build would have saved.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import * as ff from './firefox_page.mjs';

ff.skipUnlessRunnable();

let server;
before(async () => { server = await ff.servePage(); });
after(async () => { await server?.close(); });

// The edit of the save_edited journey, all but its F9.
async function unsavedEdit(page, { opened = false } = {}) {
  const journey = ff.terminalJourney('save_edited');
  assert.equal(journey.keys.at(-1), 'F9');
  if (!opened) await ff.openPage(page, server.url, { empty: true });
  await ff.useJourneyFolder(page, journey);
  await ff.runKeys(page, journey.keys.slice(0, -1));
  return journey;
}

// Reloads the page as its own script would; true when the browser asked first.
async function reloadAsks(page) {
  page.dialogs.length = 0;
  await page.evaluate(() => { window.scneditOldPage = true; setTimeout(() => location.reload(), 0); });
  await ff.waitFor(() => page.evaluate(() => window.scneditOldPage !== true).catch(() => false), 'the reload');
  await ff.waitForPage(page);
  return page.dialogs.includes('beforeunload');
}

const keptCopies = (page) => page.evaluate(() => new Promise((resolve) => {
  const open = indexedDB.open('scnedit');
  open.onerror = () => resolve(-1);
  open.onsuccess = () => {
    const db = open.result;
    if (!db.objectStoreNames.contains('kept')) return resolve(0);
    const count = db.transaction('kept').objectStore('kept').count();
    count.onsuccess = () => { db.close(); resolve(count.result); };
  };
}));

test('a reload asks first with unsaved changes, and not once they are saved', async () => {
  const firefox = await ff.launchFirefox();
  try {
    const page = await firefox.freshPage();
    await unsavedEdit(page);
    assert.equal(await reloadAsks(page), true, 'the reload with unsaved changes did not ask');
    const saved = await firefox.freshPage();
    await unsavedEdit(saved);
    await ff.runKeys(saved, ['F9', 'Escape']);
    assert.equal(await reloadAsks(saved), false, 'a reload after the save asked');
  } finally {
    await firefox.close();
  }
});

// The browser's storage slow to open, as on a busy disk: its answer comes 2.5 s late, past
// the time the start waits for it.
function slowStorage() {
  const open = IDBFactory.prototype.open;
  const onsuccess = Object.getOwnPropertyDescriptor(IDBRequest.prototype, 'onsuccess');
  IDBFactory.prototype.open = function (...args) {
    const request = open.apply(this, args);
    Object.defineProperty(request, 'onsuccess', {
      set(handler) { onsuccess.set.call(request, (e) => setTimeout(() => handler.call(request, e), 2500)); },
    });
    return request;
  };
}

test('a storage that answers late still keeps the changes', async () => {
  const firefox = await ff.launchFirefox();
  try {
    const page = await firefox.freshPage();
    await page.evaluateOnNewDocument(slowStorage);
    await ff.openPage(page, server.url, { empty: true });
    await new Promise((r) => setTimeout(r, 3000));  // the storage has answered
    const journey = await unsavedEdit(page, { opened: true });
    await ff.waitFor(async () => (await keptCopies(page)) === 1, 'the copy in the browser\'s storage');
    assert.doesNotMatch(ff.screenText(await ff.screen(page), journey.glyphs), /storage took no copy/);
  } finally {
    await firefox.close();
  }
});

test('a killed tab\'s document is offered back at the next visit', async () => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'scnedit-firefox-'));
  const browsers = [];
  try {
    const first = await ff.launchFirefox({ profile });
    browsers.push(first);
    const journey = await unsavedEdit(first.page);
    await ff.waitFor(async () => (await keptCopies(first.page)) === 1, 'the copy in the browser\'s storage');
    ff.killTabs(first.browser);
    await first.close();
    const next = await ff.launchFirefox({ profile });  // the next visit
    browsers.push(next);
    await ff.openPage(next.page, server.url);
    const kept = journey.folder + '/DEMO.SCN.save';
    const text = ff.screenText(await ff.screen(next.page), journey.glyphs);
    assert.match(text, /Changes not saved at your last visit were kept in:/);
    assert.ok(text.includes(kept), 'the screen names ' + kept + ':\n' + text);
    assert.equal(ff.bytesDifference(ff.writtenBytes(journey, 'DEMO.SCN'), await ff.readFile(next.page, kept)), '');
  } finally {
    for (const browser of browsers) await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
});
