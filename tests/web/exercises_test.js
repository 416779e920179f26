// Every exercise typed into the page with the key streams of the end-to-end
// suite: at each Enter the page's screen grid is the pipe console's screen at
// the same keys, and at the end the reports it offers for download, and the
// rest of its files, are byte for byte those of the Linux build.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const {execFileSync} = require('node:child_process');
const path = require('node:path');
const {launch, openPage, settled, typeKeys, screenText, pageFiles, reportList, download} = require('./browser.js');
const {runNative, lastScreen} = require('./native.js');

// [what, keys] of each case.
function keyStreams() {
  const fields = execFileSync('bash', [path.join(__dirname, 'key_streams.sh')], {encoding: 'utf8'}).split('\0');
  const cases = [];
  for (let i = 0; i + 1 < fields.length; i += 2) cases.push([fields[i], fields[i + 1]]);
  return cases;
}

// The keys cut after each Enter: the page is compared at every cut.
function cuts(keys) {
  const parts = keys.split(/(?<=\r)/);
  return parts.map((_, i) => parts.slice(0, i + 1).join(''));
}

test('every exercise: the screens and the files of the Linux build', async t => {
  const cases = keyStreams();
  assert.ok(cases.length >= 30, `${cases.length} key streams`);
  const browser = await launch();
  t.after(() => browser.close());
  for (const [what, stream] of cases) {
    await t.test(what, async () => {
      const context = await browser.createBrowserContext();  // storage of its own, empty
      try {
        const page = await openPage(context);
        const keys = 'x' + stream;  // the first key takes the notice that config.ini was missing
        let typed = '';
        for (const upTo of cuts(keys)) {
          await typeKeys(page, upTo.slice(typed.length));
          typed = upTo;
          await settled(page);
          const shown = await screenText(page);
          assert.deepEqual(shown, lastScreen(typed, shown.length), `the screen after ${JSON.stringify(typed)}`);
        }
        const native = runNative(keys);
        const reports = Object.keys(native.files).filter(name => /^output\d+\.txt$/.test(name)).sort();
        assert.ok(reports.length > 0, 'the Linux build wrote a report');
        assert.deepEqual(await reportList(page), reports);
        for (const name of reports) {
          const got = await download(page, `#report-list li[data-report="${name}"] button:nth-of-type(2)`);
          assert.equal(got.name, name);
          assert.ok(got.bytes.equals(native.files[name]), `${name} downloaded as the Linux build wrote it`);
        }
        const files = await pageFiles(page);
        assert.deepEqual(Object.keys(files).sort(), Object.keys(native.files).sort());
        for (const name of Object.keys(files)) assert.ok(files[name].equals(native.files[name]), `${name} the same`);
        assert.deepEqual(page.strayRequests, []);
        assert.deepEqual(page.faults, []);
      } finally {
        await context.close();
      }
    });
  }
});
