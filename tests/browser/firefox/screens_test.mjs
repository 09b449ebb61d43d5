// The page in Firefox: the main menu, a load, and edits in the forms and the map, pressed with
// real key events, end on the terminal's screens cell for cell, and the files written are the
// terminal's.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import * as ff from './firefox_page.mjs';

ff.skipUnlessRunnable();

const JOURNEYS = ['main_menu', 'picker_load', 'scenario_data_form', 'hex_edit_saved'];
let server, firefox;
before(async () => { [server, firefox] = await Promise.all([ff.servePage(), ff.launchFirefox()]); });
after(async () => { await firefox?.close(); await server?.close(); });

test('journeys end on the terminal\'s screens and files', async (t) => {
  for (const name of JOURNEYS) {
    await t.test(name, async () => {
      const journey = ff.terminalJourney(name);
      const page = await firefox.freshPage();
      await ff.openPage(page, server.url, { empty: true });
      await ff.useJourneyFolder(page, journey);
      await ff.runKeys(page, journey.keys);
      const shown = await ff.screen(page);
      assert.equal(ff.screenDifference(journey.screen, shown, journey.glyphs), '',
                   'the page\'s screen:\n' + ff.screenText(shown, journey.glyphs));
      for (const f of journey.written) {
        const written = await ff.readFile(page, journey.folder + '/' + f.path);
        assert.equal(ff.bytesDifference(f.bytes, written), '', 'the page\'s ' + f.path);
      }
      await page.browserContext().close();
    });
  }
});
