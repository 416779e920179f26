// The page beyond the exercises: its files over reloads and a browser
// restart, a copy elsewhere, a static web server, the on-screen keys and a
// phone's screen, the end and the faults, a storage that refuses to store,
// the look of its screens, its size and speed.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const {PAGE, NATIVE, SHOTS, launch, openPage, settled, typeKeys, screenText, pageFiles, reportList, download,
       temporaryFolder} = require('./browser.js');
const {execFileSync, spawnSync} = require('node:child_process');
const {lastScreen} = require('./native.js');

const MENU_TITLE = '                             Меню';
const TO_BINARY = 'x\r\r2\r5\r';  // the first exercise: 5 in base 2, up to its closing screen

// The files of a zip archive as Python's zipfile reads them (their CRCs
// checked), name -> base64 of the bytes.
function zipEntries(bytes) {
  const read = 'import base64, io, json, sys, zipfile\n' +
               'z = zipfile.ZipFile(io.BytesIO(sys.stdin.buffer.read()))\n' +
               'assert z.testzip() is None\n' +
               'print(json.dumps({i.filename: base64.b64encode(z.read(i)).decode() for i in z.infolist()}))';
  return JSON.parse(execFileSync('python3', ['-c', read], {input: bytes, encoding: 'utf8'}));
}

async function expectNativeScreen(page, keys) {
  const shown = await screenText(page);
  assert.deepEqual(shown, lastScreen(keys, shown.length), `the screen after ${JSON.stringify(keys)}`);
}

test('the reports stay over reloads and a browser restart, and can be shown, downloaded and deleted', async () => {
  const profile = temporaryFolder('profile');
  let browser = await launch(profile);
  let page = await openPage(browser);
  await typeKeys(page, TO_BINARY);
  await settled(page);
  await page.reload();
  await settled(page);
  assert.equal((await screenText(page))[0], MENU_TITLE, 'config.ini kept: no notice before the menu');
  assert.deepEqual(await reportList(page), ['output1.txt']);
  await typeKeys(page, '\r\r2\r6\r');
  await settled(page);
  assert.deepEqual(await reportList(page), ['output1.txt', 'output2.txt'], 'the numbering goes on');
  const files = await pageFiles(page);
  await browser.close();

  browser = await launch(profile);
  page = await openPage(browser);
  await settled(page);
  assert.deepEqual(await reportList(page), ['output1.txt', 'output2.txt'], 'kept over a browser restart');
  await page.click('#report-list li[data-report="output2.txt"] button:nth-of-type(1)');
  const text = await page.$eval('#report-text', element => element.textContent);
  assert.equal(text, new TextDecoder('windows-1251').decode(files['output2.txt']).replace(/\r\n/g, '\n'),
               'the report shown as the text of its file');
  assert.ok(text.includes('дано число: 6'), text);
  const all = await download(page, '#download-all');
  assert.equal(all.name, 'radix-reports.zip');
  assert.deepEqual(zipEntries(all.bytes), {'output1.txt': files['output1.txt'].toString('base64'),
                                           'output2.txt': files['output2.txt'].toString('base64')},
                   'all reports in one zip, each as its file');
  await page.click('#report-list li[data-report="output1.txt"] button:nth-of-type(3)');
  await page.waitForFunction(() => document.body.dataset.storage === 'saved');
  assert.deepEqual(await reportList(page), ['output2.txt']);
  await page.reload();
  await settled(page);
  assert.deepEqual(await reportList(page), ['output2.txt'], 'the deletion is stored');
  assert.deepEqual(page.strayRequests, []);
  await browser.close();

  // A copy of the page in another folder has storage of its own, empty.
  const copy = path.join(temporaryFolder('copy'), 'radix.html');
  fs.copyFileSync(PAGE, copy);
  browser = await launch(profile);
  page = await openPage(browser, 'file://' + copy);
  await settled(page);
  assert.deepEqual(await reportList(page), []);
  assert.match((await screenText(page)).join('\n'), /Файл настроек config\.ini не найден: взяты настройки по умолчанию и сохранены\./);
  await browser.close();
});

// The page from a static web server on this machine, for the test's length.
async function serve(t) {
  const server = http.createServer((request, response) => {
    response.writeHead(200, {'Content-Type': 'text/html; charset=utf-8'});
    fs.createReadStream(PAGE).pipe(response);
  });
  await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
  t.after(() => server.close());
  return `http://127.0.0.1:${server.address().port}/radix.html`;
}

test('the page works from a static web server', async t => {
  const url = await serve(t);
  const browser = await launch();
  t.after(() => browser.close());
  const page = await openPage(browser, url);
  await typeKeys(page, TO_BINARY);
  await settled(page);
  await expectNativeScreen(page, TO_BINARY);
  assert.deepEqual(await reportList(page), ['output1.txt']);
  assert.deepEqual(page.strayRequests, []);
});

// A page of the web server whose clipboard the tests may read and write.
async function pageWithClipboard(t) {
  const url = await serve(t);
  const browser = await launch();
  t.after(() => browser.close());
  await browser.defaultBrowserContext().overridePermissions(new URL(url).origin,
                                                           ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  const page = await openPage(browser, url);
  await page.evaluate(() => {
    window.copies = 0;
    document.addEventListener('copy', () => ++window.copies);
  });
  return page;
}

// Selects the text of the element, as a mouse would; gives the text selected.
async function select(page, selector) {
  return page.evaluate(selector => {
    const range = document.createRange();
    range.selectNodeContents(document.querySelector(selector));
    getSelection().removeAllRanges();
    getSelection().addRange(range);
    return String(getSelection());
  }, selector);
}

async function pressCtrl(page, key) {
  await page.keyboard.down('Control');
  await page.keyboard.press(key);
  await page.keyboard.up('Control');
}

async function copied(page, selector) {
  const text = await select(page, selector);
  assert.notEqual(text.trim(), '', selector);
  const copies = await page.evaluate(() => window.copies);
  await pressCtrl(page, 'c');
  await page.waitForFunction(copies => window.copies > copies, {}, copies);
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), text, `${selector} copied`);
}

test('Ctrl+C copies a selection at a menu, at a prompt and in a shown report, and the program goes on', async t => {
  const page = await pageWithClipboard(t);
  await typeKeys(page, 'x');
  await settled(page);
  await copied(page, '#screen .row:nth-child(2)');  // the main menu's first item
  await typeKeys(page, '\r\r');
  await settled(page);
  await copied(page, '#screen .row:nth-child(1)');  // at the prompt for the base
  await typeKeys(page, '2\r5\r');
  await settled(page);
  await expectNativeScreen(page, TO_BINARY);
  await page.click('#report-list li[data-report="output1.txt"] button:nth-of-type(1)');
  await copied(page, '#report-text');

  // Копировать ответ: the report's answer line.
  await page.click('#copy-answer');
  const report = new TextDecoder('windows-1251').decode((await pageFiles(page))['output1.txt']);
  const answer = report.split('\r\n').find(line => line.startsWith('Ответ: '));
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), answer);

  // With nothing selected, Ctrl+C at a prompt ends the program, as in the terminal.
  await page.evaluate(() => getSelection().removeAllRanges());
  await page.focus('#key-field');
  await typeKeys(page, '\r');  // another number: the prompt for the base
  await settled(page);
  await pressCtrl(page, 'c');
  await page.waitForFunction(() => document.body.dataset.program === 'ended');
});

test('a paste goes into the prompt up to its first line end, and the rest is dropped', async t => {
  const page = await pageWithClipboard(t);
  await typeKeys(page, 'x\r\r');
  await settled(page);
  await page.evaluate(() => navigator.clipboard.writeText('2\r\n5\r\nx'));
  await pressCtrl(page, 'v');
  await settled(page);
  await expectNativeScreen(page, 'x\r\r2');
  await typeKeys(page, '\r5\r');
  await settled(page);
  await expectNativeScreen(page, TO_BINARY);
  assert.deepEqual(await reportList(page), ['output1.txt']);
});

test('letters composed by a phone keyboard show as they are typed, and a changed word is typed again', async t => {
  const browser = await launch();
  t.after(() => browser.close());
  const page = await openPage(browser, undefined, {width: 390, height: 844, isMobile: true, hasTouch: true});
  await typeKeys(page, 'x\r\r2\r');
  await settled(page);
  await page.tap('#screen');
  const input = await page.createCDPSession();
  const compose = async text => {
    await input.send('Input.imeSetComposition', {text, selectionStart: text.length, selectionEnd: text.length});
    await settled(page);
  };
  await compose('1');
  await expectNativeScreen(page, 'x\r\r2\r1');
  await compose('12');
  await expectNativeScreen(page, 'x\r\r2\r12');
  await compose('13');  // the keyboard changed its word
  await expectNativeScreen(page, 'x\r\r2\r13');
  await input.send('Input.insertText', {text: '13.5'});  // the word done
  await settled(page);
  await expectNativeScreen(page, 'x\r\r2\r13.5');
  await typeKeys(page, '\r');
  await settled(page);
  await expectNativeScreen(page, 'x\r\r2\r13.5\r');
});

test('a reload or a closed tab in the middle of an exercise leaves no report', async t => {
  const browser = await launch();
  t.after(() => browser.close());
  let page = await openPage(browser);
  await typeKeys(page, 'x\r\r2\r');  // at the prompt for the number: the report is made, still empty
  await settled(page);
  assert.ok('output1.txt' in await pageFiles(page));
  await page.reload();
  await settled(page);
  assert.deepEqual(await reportList(page), []);
  assert.ok(!('output1.txt' in await pageFiles(page)));

  await typeKeys(page, '\r\r2\r');
  await settled(page);
  await page.close();
  page = await openPage(browser);
  assert.deepEqual(await reportList(page), []);
  await typeKeys(page, TO_BINARY.slice(1));
  await settled(page);
  assert.deepEqual(await reportList(page), ['output1.txt'], 'the number is free again');
});

test('a second tab lists the stored reports to show and download, and runs once the first is closed', async t => {
  const browser = await launch();
  t.after(() => browser.close());
  const first = await openPage(browser);
  await typeKeys(first, TO_BINARY);
  await settled(first);
  const second = await browser.newPage();
  await second.goto('file://' + PAGE);
  const listed = count => second.waitForFunction(
      count => !document.getElementById('other-tab').hidden && document.querySelectorAll('#report-list li').length === count,
      {}, count);
  await listed(1);
  assert.equal(await second.$eval('#no-reports', element => element.hidden), true);
  assert.deepEqual(await second.$$eval('#report-list li button', buttons => buttons.map(button => button.textContent)),
                   ['показать', 'скачать']);
  await second.click('#report-list li[data-report="output1.txt"] button:nth-of-type(1)');
  const files = await pageFiles(first);
  assert.equal(await second.$eval('#report-text', element => element.textContent),
               new TextDecoder('windows-1251').decode(files['output1.txt']).replace(/\r\n/g, '\n'));
  const got = await download(second, '#report-list li[data-report="output1.txt"] button:nth-of-type(2)');
  assert.ok(got.bytes.equals(files['output1.txt']));

  await typeKeys(first, '\r2\r6\r');  // another number
  await settled(first);
  await listed(2);
  await Promise.all([second.waitForNavigation(), first.close()]);
  await settled(second);
  assert.deepEqual(await reportList(second), ['output1.txt', 'output2.txt']);
});

test('the on-screen keys, and all 80 columns on a phone in landscape', async t => {
  const browser = await launch();
  t.after(() => browser.close());
  const page = await openPage(browser, undefined, {width: 740, height: 360, isMobile: true, hasTouch: true});
  const tap = async key => page.tap(`#touch-keys button[data-key="${key}"]`);
  await settled(page);
  await tap('Enter');
  for (const key of ['ArrowDown', 'ArrowDown', 'ArrowUp', 'Enter']) await tap(key);
  await settled(page);
  await expectNativeScreen(page, 'x\x1b[B\x1b[B\x1b[A\r');
  await tap('Escape');
  await tap('Enter');
  await page.keyboard.type('3');
  await tap('Backspace');
  await page.keyboard.type('2');
  await tap('Enter');
  await page.keyboard.type('5');
  await tap('Enter');
  await tap(' ');  // the blank on the closing screen opens the report
  await settled(page);
  await expectNativeScreen(page, 'x\x1b[B\r\x1b\r3\b2\r5\r ');
  const fits = await page.$eval('#screen', screen => {
    const box = screen.getBoundingClientRect();
    return box.left >= 0 && box.right <= window.innerWidth && screen.scrollWidth <= screen.clientWidth;
  });
  assert.ok(fits, 'the 80 columns fit the width');
});

test('the end of the program, and its fatal message', async t => {
  const browser = await launch();
  t.after(() => browser.close());
  const page = await openPage(browser);
  await typeKeys(page, 'x\x1b');
  await page.waitForFunction(() => document.body.dataset.program === 'ended');
  assert.equal(await page.$eval('#ending', element => element.hidden), false);
  assert.equal(await page.$eval('#touch-keys', element => getComputedStyle(element).display), 'none',
               'no keys once the program has ended');
  await expectNativeScreen(page, 'x\x1b');
  await Promise.all([page.waitForNavigation(), page.click('#restart')]);
  await settled(page);
  assert.equal((await screenText(page))[0], MENU_TITLE, 'started again');

  // config.ini a folder: the program ends at once with the Linux build's message.
  await page.evaluate(() => {
    FS.unlink('config.ini');
    FS.mkdir('config.ini');
  });
  await page.waitForFunction(() => document.body.dataset.storage === 'saved');
  await page.reload();
  await page.waitForFunction(() => document.body.dataset.program === 'ended');
  // The message the Linux build gives (tests/e2e/pipe_test.sh).
  const said = await page.$eval('#ending-message', element => element.textContent);
  assert.equal(said, 'radix: не удалось открыть config.ini: Это каталог');
});

test('a fault in the running program shows the text to report', async t => {
  const browser = await launch();
  t.after(() => browser.close());
  const page = await openPage(browser);
  await settled(page);
  await page.evaluate(() => {
    RadixPage.screen.draw = () => { throw new Error('the screen could not be drawn'); };
  });
  await page.keyboard.press('x');
  await page.waitForFunction(() => document.body.dataset.program === 'fault');
  const text = await page.$eval('#fault-text', element => element.textContent);
  assert.match(text, /the screen could not be drawn/);
  assert.match(text, /^Radix \d+\.\d+\.\d+/);
  assert.equal(await page.$eval('#fault', element => element.hidden), false);
});

test('a storage that refuses to store is said so in words, and the program goes on', async t => {
  const browser = await launch();
  t.after(() => browser.close());
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    IDBObjectStore.prototype.put = () => { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
  });
  await page.goto('file://' + PAGE);
  await settled(page);
  await page.keyboard.press('x');
  await page.waitForFunction(() => document.body.dataset.storage === 'error');
  assert.match(await page.$eval('#storage-status', element => element.textContent), /не хватило места/);
  await settled(page);
  assert.equal((await screenText(page))[0], MENU_TITLE);
});

// The colours of the standard VGA palette that the terminal shows, by DOS number.
const kPalette = ['000000', '0000aa', '00aa00', '00aaaa', 'aa0000', 'aa00aa', 'aa5500', 'aaaaaa',
                  '555555', '5555ff', '55ff55', '55ffff', 'ff5555', 'ff55ff', 'ffff55', 'ffffff'];

// For each screen row of a screenshot of the grid, how many pixels have each
// palette colour (the cursor's cell, in the colour of what was written there
// last, left out).
async function paletteCounts(page, shot) {
  const {rows, cursor} = await page.evaluate(() => {
    const screen = document.getElementById('screen').getBoundingClientRect();
    const rows = [...document.querySelectorAll('#screen .row')].map(
        row => [row.getBoundingClientRect().top - screen.top, row.getBoundingClientRect().height]);
    const cell = document.querySelector('#screen .cursor');
    const box = cell ? cell.getBoundingClientRect() : null;
    const row = cell ? [...document.querySelectorAll('#screen .row')].indexOf(cell.closest('.row')) : -1;
    return {rows, cursor: box ? [box.left - screen.left, box.right - screen.left, row] : null};
  });
  return page.evaluate(async (png, rows, cursor, palette) => {
    const image = await createImageBitmap(new Blob([Uint8Array.from(atob(png), c => c.charCodeAt(0))]));
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    return rows.map(([top, height], row) => {
      const counts = Object.fromEntries(palette.map(colour => [colour, 0]));
      for (let y = Math.ceil(top); y < Math.floor(top + height) && y < image.height; ++y) {
        for (let x = 0; x < image.width; ++x) {
          if (cursor && row === cursor[2] && x >= cursor[0] - 1 && x <= cursor[1] + 1) continue;
          const at = (y * image.width + x) * 4;
          const colour = [0, 1, 2].map(i => pixels[at + i].toString(16).padStart(2, '0')).join('');
          if (colour in counts) ++counts[colour];
        }
      }
      return counts;
    });
  }, shot.toString('base64'), rows, cursor, kPalette);
}

// rowColours: for each row from 1, the DOS colour its text is in (undefined: no text).
function expectRowColours(counts, rowColours, what) {
  counts.forEach((count, index) => {
    const expected = rowColours[index + 1];
    const present = kPalette.filter((colour, dos) => dos > 0 && count[colour] > 0);
    if (expected === undefined) {
      assert.deepEqual(present, [], `${what}, row ${index + 1}: no text colour`);
    } else {
      assert.deepEqual(present, [kPalette[expected]], `${what}, row ${index + 1}: DOS colour ${expected} only`);
    }
  });
}

function colourNumbers(configBytes) {
  const text = new TextDecoder('windows-1251').decode(configBytes);
  const value = name => Number(new RegExp(name + ' = (\\d+)').exec(text)[1]);
  return {main: value('Основной цвет'), info: value('Цвет информационных сообщений')};
}

test('screenshots of the main menu and of the report viewer have the palette colours on their rows', async t => {
  fs.mkdirSync(SHOTS, {recursive: true});
  const browser = await launch();
  t.after(() => browser.close());
  const page = await openPage(browser);
  await typeKeys(page, 'x');
  await settled(page);
  const {main, info} = colourNumbers((await pageFiles(page))['config.ini']);
  const grid = await page.$('#screen');
  let shot = await grid.screenshot({path: path.join(SHOTS, 'main-menu.png')});
  // The title and the hint in the information colour, the items in the main one.
  const menu = {1: info, 25: info};
  for (let row = 2; row <= 9; ++row) menu[row] = main;
  expectRowColours(await paletteCounts(page, shot), menu, 'the main menu');

  await typeKeys(page, '\r\r2\r5\r ');
  await settled(page);
  await expectNativeScreen(page, 'x\r\r2\r5\r ');
  shot = await grid.screenshot({path: path.join(SHOTS, 'report-viewer.png')});
  // The file's name and the keys in the information colour, the report's lines between in the main one.
  const rows = await screenText(page);
  const viewer = {1: info, 25: info};
  for (let row = 2; row < 25; ++row) {
    if (rows[row - 1]) viewer[row] = main;
  }
  expectRowColours(await paletteCounts(page, shot), viewer, 'the report viewer');
});

// The milliseconds of one run of the Linux build from an empty folder with the keys on its input.
function nativeRunMs(keys) {
  const folder = temporaryFolder('timed');
  const start = process.hrtime.bigint();
  spawnSync(NATIVE, [], {cwd: folder, input: keys});
  const ms = Number(process.hrtime.bigint() - start) / 1e6;
  fs.rmSync(folder, {recursive: true});
  return ms;
}

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// A long exercise: a 20-digit number with 9 fraction digits into base 2.
const LONG_NUMBER = '98765432109876543210.123456789';

// From the Enter that solves the exercise to its closing screen drawn, in the
// page (the first time, and the median after three); natively, what the same
// Enter adds to a whole run.
async function exerciseTimes(page) {
  await page.evaluate(() => {
    window.solvedIn = [];
    let pressed = null;
    window.addEventListener('keydown', event => { if (event.key === 'Enter') pressed = performance.now(); }, true);
    const draw = RadixPage.screen.draw;
    RadixPage.screen.draw = (...screen) => {
      draw(...screen);
      if (pressed !== null) window.solvedIn.push(performance.now() - pressed);
      pressed = null;
    };
  });
  const inPage = [];  // the first three while the browser compiles the program's code fully
  for (let i = 0; i < 14; ++i) {
    await typeKeys(page, (i === 0 ? '\r\r2\r' : '\r2\r') + LONG_NUMBER);  // Enter on a closing screen: another number
    await settled(page);
    await page.keyboard.press('Enter');
    await settled(page);
    inPage.push(await page.evaluate(() => window.solvedIn[window.solvedIn.length - 1]));
  }
  const solved = [];
  const asked = [];
  for (let i = 0; i < 31; ++i) {
    solved.push(nativeRunMs('x\r\r2\r' + LONG_NUMBER + '\r'));
    asked.push(nativeRunMs('x\r\r2\r' + LONG_NUMBER));
  }
  return {firstPageMs: inPage[0], pageMs: median(inPage.slice(3)), nativeMs: Math.max(0, median(solved) - median(asked))};
}

test('the page is one file of at most 1.2 MiB; load to the first menu, a key to its screen, an exercise', async t => {
  const size = fs.statSync(PAGE).size;
  assert.ok(size <= 1.2 * 1024 * 1024, `${size} bytes`);
  const browser = await launch();
  t.after(() => browser.close());
  const page = await openPage(browser);
  await typeKeys(page, 'x');  // config.ini made: from now on the first screen is the menu
  await settled(page);
  const loads = [];
  for (let i = 0; i < 5; ++i) {
    await page.reload();
    await settled(page);
    assert.equal((await screenText(page))[0], MENU_TITLE);
    loads.push(await page.evaluate(() => performance.getEntriesByName('radix-first-screen')[0].startTime));
  }
  // From the key's event to the screen drawn and painted, for the arrows in the menu.
  await page.evaluate(() => {
    window.keyTimes = [];
    let pressed = null;
    window.addEventListener('keydown', event => { pressed = event.timeStamp; }, true);
    new MutationObserver(() => {
      if (pressed === null) return;
      const from = pressed;
      pressed = null;
      requestAnimationFrame(() => setTimeout(() => window.keyTimes.push(performance.now() - from), 0));
    }).observe(document.getElementById('screen'), {childList: true, subtree: true, characterData: true});
  });
  for (let i = 0; i < 30; ++i) {
    await page.keyboard.press(i % 12 < 6 ? 'ArrowDown' : 'ArrowUp');
    await settled(page);
    await page.waitForFunction(count => window.keyTimes.length >= count, {}, i + 1);
  }
  const keys = await page.evaluate(() => window.keyTimes);
  await page.reload();  // the main menu's first item chosen again
  await settled(page);
  const exercise = await exerciseTimes(page);
  const figures = {bytes: size, firstMenuMs: median(loads), keyToScreenMs: median(keys),
                   keyToScreenMaxMs: Math.max(...keys), firstExercisePageMs: exercise.firstPageMs,
                   exercisePageMs: exercise.pageMs, exerciseNativeMs: exercise.nativeMs};
  console.log('radix.html figures:', JSON.stringify(figures));
  fs.writeFileSync(path.join(path.dirname(PAGE), 'web-figures.json'), JSON.stringify(figures, null, 2) + '\n');
  assert.ok(figures.firstMenuMs < 3000, `first menu after ${figures.firstMenuMs} ms`);
  assert.ok(figures.keyToScreenMs < 200, `a key drawn after ${figures.keyToScreenMs} ms`);
  // The page's own cost of an exercise is a few milliseconds; the bound leaves room for a loaded machine.
  assert.ok(exercise.pageMs < 3 * exercise.nativeMs + 10, JSON.stringify(exercise));
});
