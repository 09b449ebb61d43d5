// Saves in Firefox, which cannot write an opened folder back: F9 downloads the terminal's bytes
// under the file's own name and the bar says so, and *Download all changed* offers every file
// saved in the visit as one zip (read back by Python's zipfile).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { after, before, test } from 'node:test';
import * as ff from './firefox_page.mjs';

ff.skipUnlessRunnable();

const SAVED = 'DEMO.SCN';
let server, firefox;
before(async () => { [server, firefox] = await Promise.all([ff.servePage(), ff.launchFirefox()]); });
after(async () => { await firefox?.close(); await server?.close(); });

async function journeyPage(journey) {
  const page = await firefox.freshPage();
  await ff.openPage(page, server.url, { empty: true });
  await ff.useJourneyFolder(page, journey);
  return page;
}

const barStatus = (page) => page.$eval('#status', (e) => e.textContent);

test('F9 downloads the terminal\'s bytes under the file\'s name, and the bar says so', async (t) => {
  for (const name of ['save_edited', 'save_after_edits']) {
    await t.test(name, async () => {
      const journey = ff.terminalJourney(name);
      const page = await journeyPage(journey);
      assert.equal(await page.evaluate(() => scnedit.writesBack()), false);
      assert.match(await barStatus(page), /F9 saves as a download/);
      await ff.runKeys(page, journey.keys);
      const download = await ff.downloaded(firefox.downloadDir, SAVED);
      assert.equal(ff.bytesDifference(ff.writtenBytes(journey, SAVED), download), '', 'the download');
      assert.equal(await barStatus(page), SAVED + ' saved as a download: copy it over the game\'s file');
      await page.browserContext().close();
    });
  }
});

// Every entry of a zip file: {name: [bytes]}, as Python's zipfile reads it (its CRCs checked).
function unzipped(file) {
  return JSON.parse(execFileSync('python3', ['-c', `
import json, sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    assert z.testzip() is None, "a CRC does not agree"
    print(json.dumps({i.filename: list(z.read(i)) for i in z.infolist()}))`, file]));
}

test('Download all changed offers every file saved in the visit as one zip', async () => {
  // The year edit of save_edited saved in DEMO.SCN, then in a copy of it in SCENARIO/.
  const journey = ff.terminalJourney('save_edited');
  const page = await journeyPage(journey);
  assert.equal(await page.$eval('#download-all', (b) => b.disabled), true, 'offered before any save');
  const original = journey.fixture.find((f) => f.path === SAVED).bytes;
  await ff.writeFile(page, journey.folder + '/SCENARIO/OTHER.SCN', original);
  await ff.runKeys(page, journey.keys);
  const edit = journey.keys.slice(3);  // all but the load: <F8><End><Enter>
  await ff.runKeys(page, ['Escape', 'F8', 'End', 'ArrowUp', 'Enter', 'End', 'Enter', ...edit]);
  assert.match(await barStatus(page), /^OTHER\.SCN saved as a download/);
  await page.click('#download-all');
  const file = firefox.downloadDir + '/read.zip';
  fs.writeFileSync(file, await ff.downloaded(firefox.downloadDir, 'scnedit-changed.zip'));
  const entries = unzipped(file);
  assert.deepEqual(Object.keys(entries), [SAVED, 'SCENARIO/OTHER.SCN']);
  for (const [name, bytes] of Object.entries(entries)) {
    assert.equal(ff.bytesDifference(ff.writtenBytes(journey, SAVED), bytes), '', name + ' in the zip');
  }
});
