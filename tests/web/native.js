// The Linux build, driven through a pipe in a folder of its own: the screens
// it prints and the files it leaves, to hold the page against.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const {spawnSync} = require('node:child_process');
const {NATIVE, temporaryFolder} = require('./browser.js');

// The program run from an empty folder with the keys on standard input (to
// their end): its printed lines and its files.
function runNative(keys) {
  const folder = temporaryFolder('native');
  const run = spawnSync(NATIVE, [], {cwd: folder, input: Buffer.from(keys, 'utf8'), timeout: 20000});
  if (run.error) throw run.error;
  const lines = run.stdout.toString('utf8').split('\n');
  if (lines[lines.length - 1] === '') lines.pop();
  const files = {};
  for (const name of fs.readdirSync(folder)) files[name] = fs.readFileSync(path.join(folder, name));
  fs.rmSync(folder, {recursive: true});
  return {lines, files, stderr: run.stderr.toString('utf8')};
}

// The native program's screen at the end of the keys: its last printed lines,
// as many as the page's screen shows.
function lastScreen(keys, rows) { return runNative(keys).lines.slice(-rows); }

module.exports = {runNative, lastScreen};
