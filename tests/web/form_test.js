// The task form and the #task= links: every exercise of the form, typed in
// as a pupil would, and every exercise's link give the report that
// `radix solve --output` writes, byte for byte, as the session's next
// report; a refused value is told under its field in the program's words,
// and a bad link shows its refusal.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {spawnSync} = require('node:child_process');
const {PAGE, NATIVE, launch, openPage, settled, typeKeys, pageFiles, temporaryFolder} = require('./browser.js');
const {runNative} = require('./native.js');

// What `radix solve WORDS --output` writes, or its refusal on standard error.
function solveNative(words) {
  const folder = temporaryFolder('solve');
  const file = path.join(folder, 'solution.txt');
  const run = spawnSync(NATIVE, ['solve', ...words, '--output', file], {timeout: 20000});
  const bytes = fs.existsSync(file) ? fs.readFileSync(file) : null;
  fs.rmSync(folder, {recursive: true});
  return {bytes, refusal: run.stderr.toString('utf8').trim().replace(/^radix solve: /, '')};
}

// What `radix solve --tasks` writes for one task line into its folder's task1.txt.
function solveNativeLine(line) {
  const folder = temporaryFolder('tasks');
  fs.writeFileSync(path.join(folder, 'tasks.txt'), line + '\n');
  const run = spawnSync(NATIVE, ['solve', '--tasks', 'tasks.txt', '--output-dir', 'out'], {cwd: folder, timeout: 20000});
  const file = path.join(folder, 'out', 'task1.txt');
  const bytes = fs.existsSync(file) ? fs.readFileSync(file) : null;
  fs.rmSync(folder, {recursive: true});
  return {bytes, refusal: run.stderr.toString('utf8').trim()};
}

// The example's solution of radix solve: by its words with --output, or, for
// a kind whose one field is its task line (options and all), by that line.
function solveExample(kind) {
  const line = kind.fields.find(field => field.type === 'line');
  return line ? solveNativeLine(kind.word + ' ' + line.example) : solveNative(exampleWords(kind));
}

// The kinds as the program describes them to the form, and the phone
// keyboard of each of their fields as the form shows them.
async function formKinds(page) {
  await page.waitForFunction(() => document.querySelectorAll('#task-kind option').length > 0);
  return page.evaluate(async () => {
    const kinds = JSON.parse(await RadixPage.keys.request('kinds'));
    for (const kind of kinds) {
      document.getElementById('task-kind').value = kind.word;
      document.getElementById('task-kind').dispatchEvent(new Event('change'));
      kind.inputModes = [...document.querySelectorAll('#task-fields [data-field]')].map(input => input.inputMode);
    }
    return kinds;
  });
}

// The words of radix solve of the kind's example, as the form's fields give them.
function exampleWords(kind) {
  const words = [kind.word];
  for (const field of kind.fields) {
    if (field.type === 'flag') {
      if (field.example) words.push('--direct');
      continue;
    }
    if (field.rest && ['number', 'line'].includes(field.type)) words.push(...field.example.split(' '));
    else words.push(field.example);
  }
  return words;
}

async function waitForTask(page) {
  await page.waitForFunction(() => ['solved', 'refused'].includes(document.body.dataset.task), {timeout: 15000});
  return page.evaluate(() => document.body.dataset.task);
}

async function reportBytes(page, name) {
  const files = await pageFiles(page);
  assert.ok(files[name], `${name} is among the page's files`);
  return files[name];
}

async function shownReport(page) {
  return page.evaluate(() => ({
    name: document.getElementById('report-title').textContent,
    answer: document.getElementById('report-answer').textContent,
    hidden: document.getElementById('report-view').hidden,
  }));
}

// Chooses the kind and types the values into its fields, as a pupil would.
async function fillForm(page, word, values) {
  await page.select('#task-kind', word);
  const inputs = await page.$$('#task-fields [data-field]');
  for (let i = 0; i < inputs.length; ++i) {
    const tag = await inputs[i].evaluate(input => input.tagName + ' ' + input.type);
    if (tag === 'SELECT select-one') await inputs[i].select(values[i]);
    else if (tag === 'INPUT checkbox') { if (values[i]) await inputs[i].click(); }
    else await inputs[i].type(values[i]);
  }
}

test('the form: every exercise typed in gives the report of radix solve --output as the next report', async t => {
  const browser = await launch();
  t.after(() => browser.close());
  const context = await browser.createBrowserContext();
  const page = await openPage(context, undefined, {width: 390, height: 844, isMobile: true, hasTouch: true});
  const kinds = await formKinds(page);
  assert.ok(kinds.length >= 17, `${kinds.length} kinds`);
  const help = spawnSync(NATIVE, ['solve', '--help'], {encoding: 'utf8'}).stdout;
  let number = 0;
  for (const kind of kinds) {
    await t.test(kind.word, async () => {
      assert.match(help, new RegExp('^  ' + kind.word + ' ', 'm'), 'a word of radix solve');
      await fillForm(page, kind.word, kind.fields.map(field => field.example));
      await page.click('#task-solve');
      assert.equal(await waitForTask(page), 'solved');
      const name = `output${++number}.txt`;
      const shown = await shownReport(page);
      assert.equal(shown.name, name);
      assert.equal(shown.hidden, false);
      assert.match(shown.answer, /^Ответ: /);
      const native = solveExample(kind);
      assert.ok(native.bytes, native.refusal);
      assert.ok((await reportBytes(page, name)).equals(native.bytes), `${name}: the bytes of radix solve`);
      await page.evaluate(() => { delete document.body.dataset.task; });
    });
  }
  await t.test('the phone keyboard: numeric for a base, decimal for a decimal number', () => {
    const modes = word => kinds.find(kind => kind.word === word).inputModes;
    assert.deepEqual(modes('to-base'), ['numeric', 'decimal']);
    assert.deepEqual(modes('hex-to-bin'), ['text']);
    assert.deepEqual(modes('encode'), ['', 'numeric', '']);
  });
  assert.deepEqual(page.faults, []);
  assert.deepEqual(page.strayRequests, []);
  await context.close();
});

test('the form while the menus wait at a prompt: they share the numbering, each report its own', async t => {
  const browser = await launch();
  t.after(() => browser.close());
  const page = await openPage(browser);
  await typeKeys(page, 'x\r\r2\r');  // to-base of the menus, at its number's prompt: output1.txt is taken
  await settled(page);
  await page.waitForFunction(() => document.querySelectorAll('#task-kind option').length > 0);
  await fillForm(page, 'add', ['16', 'A.8', '1F', '1']);
  await page.click('#task-solve');
  assert.equal(await waitForTask(page), 'solved');
  assert.equal((await shownReport(page)).name, 'output2.txt');
  await page.click('#screen');  // the keys are the program's again
  await typeKeys(page, '12.375\r');
  await settled(page);
  const native = runNative('x\r\r2\r12.375\r');
  assert.ok((await reportBytes(page, 'output1.txt')).equals(native.files['output1.txt']), 'the menus\' report');
  assert.ok((await reportBytes(page, 'output2.txt')).equals(solveNative(['add', '16', 'A.8', '1F', '--direct']).bytes));
  await page.click('#task-link');
  const link = await page.$eval('#task-link-out', out => out.href);
  assert.ok(link.endsWith('#task=add%2016%20A.8%201F%20--direct'), link);
  assert.equal(await page.evaluate(() => location.hash), '#task=add%2016%20A.8%201F%20--direct');
  assert.deepEqual(page.faults, []);
});

test('a refused value is told under its field in the words of radix solve, and takes no report', async t => {
  const browser = await launch();
  t.after(() => browser.close());
  const page = await openPage(browser);
  await page.waitForFunction(() => document.querySelectorAll('#task-kind option').length > 0);
  for (const [word, values, field] of [['to-base', ['1', '12.5'], 0], ['divide', ['10', '1', '0', ''], 2],
                                       ['to-decimal', ['2', '102'], 1]]) {
    await page.evaluate(() => { delete document.body.dataset.task; });
    await page.select('#task-kind', word);
    await fillForm(page, word, values);
    await page.click('#task-solve');
    assert.equal(await waitForTask(page), 'refused');
    const told = await page.$$eval('#task-fields .task-refusal', places => places.map(place => place.hidden ? null : place.textContent));
    const expected = told.map(() => null);
    expected[field] = solveNative([word, ...values.filter(value => value !== '')]).refusal;
    assert.deepEqual(told, expected);
  }
  assert.deepEqual(Object.keys(await pageFiles(page)).filter(name => /^output/.test(name)), []);
  assert.deepEqual(page.faults, []);
});

test('a #task= link of every exercise opens the page with its task solved and shown', async t => {
  const browser = await launch();
  t.after(() => browser.close());
  const context = await browser.createBrowserContext();
  const first = await openPage(context);
  const kinds = await formKinds(first);
  await first.close();
  for (const kind of kinds) {
    await t.test(kind.word, async () => {
      const words = exampleWords(kind);  // a link's words are a task line's
      const page = await openPage(context, 'file://' + PAGE + '#task=' + encodeURIComponent(words.join(' ')));
      assert.equal(await waitForTask(page), 'solved');
      const shown = await shownReport(page);
      assert.ok((await reportBytes(page, shown.name)).equals(solveExample(kind).bytes), `${shown.name} of the link`);
      assert.equal(await page.$eval('#task-kind', select => select.value), kind.word);
      assert.deepEqual(page.faults, []);
      await page.close();
    });
  }
  await context.close();
});

test('a bad link shows its refusal, and the page goes on', async t => {
  const browser = await launch();
  t.after(() => browser.close());
  for (const [hash, words, field] of [['to-base%201%2012', ['to-base', '1', '12'], 0],
                                      ['square%202', ['square', '2'], -1],
                                      ['to-base%202', ['to-base', '2'], 1],
                                      ['%E0%A4%A', null, -1]]) {
    await t.test(hash, async () => {
      const context = await browser.createBrowserContext();
      try {
        const page = await openPage(context, 'file://' + PAGE + '#task=' + hash);
        assert.equal(await waitForTask(page), 'refused');
        const told = await page.evaluate(index => {
          const place = index < 0 ? document.getElementById('task-refusal')
                                  : document.querySelectorAll('#task-fields .task-refusal')[index];
          return place.hidden ? null : place.textContent;
        }, field);
        if (words) assert.equal(told, solveNative(words).refusal);
        else assert.match(told, /Ссылка на задачу испорчена/);
        await page.click('#screen');
        await typeKeys(page, 'x\r\r2\r12.375\r');  // the menus go on
        await settled(page);
        assert.deepEqual(Object.keys(await pageFiles(page)).filter(name => /^output/.test(name)), ['output1.txt']);
        assert.deepEqual(page.faults, []);
      } finally {
        await context.close();
      }
    });
  }
});
