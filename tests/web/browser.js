// What the browser tests share: Debian's headless Chromium driven by
// puppeteer-core, the page opened from file:// with every network request
// refused (and counted), the keys of a pipe key stream typed into it, its
// screen grid read as text, and its downloads.
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {execFileSync} = require('node:child_process');
const puppeteer = require('puppeteer-core');

const PAGE = path.resolve(process.env.RADIX_PAGE || path.join(__dirname, '../../build-web/radix.html'));
const NATIVE = path.resolve(process.env.RADIX_NATIVE || path.join(__dirname, '../../build/radix'));
const SHOTS = path.resolve(process.env.RADIX_SHOTS || path.join(path.dirname(PAGE), 'screenshots'));

function chromium() { return execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim(); }

function temporaryFolder(what) { return fs.mkdtempSync(path.join(os.tmpdir(), 'radix-web-' + what + '-')); }

// profile: a folder that keeps the browser's storage from one launch to the next.
async function launch(profile = temporaryFolder('profile')) {
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({executablePath: chromium(), headless: true, args, userDataDir: profile});
}

// A tab on the page, once its program waits for the first key (keys pressed
// before the page has started are nobody's); every request other than the
// page's own file and data:/blob: URLs is refused and kept in page.strayRequests.
async function openPage(context, url = 'file://' + PAGE, viewport = {width: 1280, height: 800}) {
  const page = await context.newPage();
  await page.setViewport(viewport);
  page.strayRequests = [];
  page.faults = [];
  page.on('pageerror', error => page.faults.push(error.message));
  page.on('dialog', dialog => dialog.accept());
  await page.setRequestInterception(true);
  page.on('request', request => {
    const asked = request.url();
    const page = address => address.replace(/#.*$/, '');  // a link's #task= is the page's own
    if (page(asked) === page(url) || asked.startsWith('data:') || asked.startsWith('blob:')) return request.continue();
    page.strayRequests.push(asked);
    request.abort();
  });
  await page.goto(url);
  await settled(page);
  return page;
}

// Until the program waits for a key with none left to take (and so with its
// files stored), or it has ended.
async function settled(page, timeout = 15000) {
  await page.waitForFunction(
      () => ['waiting'].includes(document.body.dataset.keys) || ['ended', 'fault'].includes(document.body.dataset.program),
      {timeout, polling: 5});
}

// The keys of a stream as the pipe console reads them: CR, LF or CR LF is
// Enter, a terminal's sequence after ESC an extended key, a lone ESC
// Escape, any other character itself.
const kSequences = {
  '[A': 'ArrowUp', '[B': 'ArrowDown', '[C': 'ArrowRight', '[D': 'ArrowLeft', 'OA': 'ArrowUp', 'OB': 'ArrowDown',
  'OC': 'ArrowRight', 'OD': 'ArrowLeft', '[H': 'Home', '[F': 'End', 'OH': 'Home', 'OF': 'End', '[1~': 'Home',
  '[4~': 'End', '[5~': 'PageUp', '[6~': 'PageDown', 'OR': 'F3', '[13~': 'F3',
};

function keysOf(stream) {
  const keys = [];
  const chars = [...stream];
  for (let i = 0; i < chars.length; ++i) {
    const ch = chars[i];
    if (ch === '\r' || ch === '\n') {
      if (ch === '\r' && chars[i + 1] === '\n') ++i;
      keys.push({press: 'Enter'});
    } else if (ch === '\x1b') {
      const sequence = Object.keys(kSequences).find(after => chars.slice(i + 1, i + 1 + after.length).join('') === after);
      keys.push({press: sequence ? kSequences[sequence] : 'Escape'});
      if (sequence) i += sequence.length;
    } else {
      keys.push({type: ch});
    }
  }
  return keys;
}

// A character of the US keyboard is pressed as a key; any other (Cyrillic,
// the pseudographics) arrives as typed text, as from a phone's keyboard.
async function typeKeys(page, stream) {
  for (const key of keysOf(stream)) {
    if (key.press) await page.keyboard.press(key.press);
    else await page.keyboard.type(key.type);
  }
}

// The screen grid's rows as text, without trailing blanks, down to its last
// row that holds text: as the pipe console prints a screen.
async function screenText(page) {
  const rows = await page.$$eval('#screen .row', rows => rows.map(row => row.textContent.replace(/ +$/, '')));
  while (rows.length > 0 && rows[rows.length - 1] === '') rows.pop();
  return rows;
}

// The program's files in the page's folder, as bytes.
async function pageFiles(page) {
  const files = await page.evaluate(() => {
    const folder = RadixPage.storage.folder();
    const names = FS.readdir(folder).filter(name => name !== '.' && name !== '..');
    return Object.fromEntries(names.map(name => [name, Array.from(FS.readFile(folder + '/' + name))]));
  });
  return Object.fromEntries(Object.entries(files).map(([name, bytes]) => [name, Buffer.from(bytes)]));
}

async function reportList(page) {
  return page.$$eval('#report-list li', items => items.map(item => item.dataset.report));
}

// Clicks a button that downloads a file, and gives the file's bytes.
async function download(page, selector) {
  const folder = temporaryFolder('download');
  const session = await page.createCDPSession();
  const behavior = {behavior: 'allow', downloadPath: folder, eventsEnabled: true};
  const contextId = page.browserContext().id;  // undefined for the browser's default context
  if (contextId) behavior.browserContextId = contextId;
  await session.send('Browser.setDownloadBehavior', behavior);
  const done = new Promise((resolve, reject) => {
    session.on('Browser.downloadWillBegin', event => { done.name = event.suggestedFilename; });
    session.on('Browser.downloadProgress', event => {
      if (event.state === 'completed') resolve();
      if (event.state === 'canceled') reject(new Error('download canceled'));
    });
  });
  await page.click(selector);
  await done;
  const names = fs.readdirSync(folder);
  await session.detach();
  if (names.length !== 1) throw new Error('downloads: ' + names.join(', '));
  return {name: names[0], bytes: fs.readFileSync(path.join(folder, names[0]))};
}

module.exports = {PAGE, NATIVE, SHOTS, launch, openPage, settled, typeKeys, screenText, pageFiles, reportList, download,
                  temporaryFolder};
