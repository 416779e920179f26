// The page on every size of window from a small phone to a wide desktop,
// upright and sideways, with touch and without: the whole 80 x 25 screen and
// every on-screen key are in the window at once, nothing scrolls sideways.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const fs = require('node:fs');
const {SHOTS, launch, openPage, settled, typeKeys} = require('./browser.js');

const kViewports = [[320, 568], [360, 740], [390, 844], [844, 390], [768, 1024], [1366, 768], [1920, 1080]];
const kKeys = ['Escape', 'Tab', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'PageUp', 'PageDown', 'Home', 'End',
               ' ', 'Backspace', 'Enter'];
const REPORT_SHOWN = 'x\r\r2\r12.375\r ';  // an exercise, and its report in the viewer

// What lies outside the window or is cut: the screen, its rows' text, the keys.
function outside() {
  const within = box => box.left >= 0 && box.top >= 0 && box.right <= innerWidth && box.bottom <= innerHeight;
  const screen = document.getElementById('screen');
  const screenBox = screen.getBoundingClientRect();
  const faults = [];
  if (document.documentElement.scrollWidth > innerWidth) faults.push('the page scrolls sideways');
  if (!within(screenBox)) faults.push('the screen: ' + JSON.stringify(screenBox));
  document.querySelectorAll('#screen .row').forEach((row, index) => {
    const text = document.createRange();
    text.selectNodeContents(row);
    if (text.getBoundingClientRect().right > screenBox.right + 0.5) faults.push(`row ${index + 1} is cut`);
  });
  for (const button of document.querySelectorAll('#touch-keys [data-key]')) {
    if (!within(button.getBoundingClientRect())) faults.push('the key ' + button.dataset.key);
  }
  const keys = [...document.querySelectorAll('#touch-keys [data-key]')].map(button => button.dataset.key);
  return {faults, keys, columns: document.querySelector('#screen .row').textContent.length};
}

test('every viewport, with and without touch: the screen and its keys in the window', async t => {
  fs.mkdirSync(SHOTS, {recursive: true});
  const browser = await launch();
  t.after(() => browser.close());
  for (const [width, height] of kViewports) {
    for (const touch of [true, false]) {
      await t.test(`${width}×${height}${touch ? ', touch' : ''}`, async () => {
        const context = await browser.createBrowserContext();
        try {
          const page = await openPage(context, undefined, {width, height, isMobile: touch, hasTouch: touch});
          await typeKeys(page, REPORT_SHOWN);
          await settled(page);
          const seen = await page.evaluate(outside);
          assert.deepEqual(seen.faults, []);
          assert.deepEqual(seen.keys, kKeys);
          assert.equal(seen.columns, 80);
          if (touch) await page.screenshot({path: path.join(SHOTS, `viewport-${width}x${height}.png`)});
        } finally {
          await context.close();
        }
      });
    }
  }
});

test('turned from upright to sideways, the screen fits again', async t => {
  const browser = await launch();
  t.after(() => browser.close());
  const page = await openPage(browser, undefined, {width: 390, height: 844, isMobile: true, hasTouch: true});
  await typeKeys(page, REPORT_SHOWN);
  await settled(page);
  await page.setViewport({width: 844, height: 390, isMobile: true, hasTouch: true});
  await page.waitForFunction(() => document.getElementById('screen').getBoundingClientRect().bottom <= innerHeight);
  assert.deepEqual((await page.evaluate(outside)).faults, []);
});
