// The program's 80 x 25 screen as a grid of cells: each row a line of spans,
// one for each run of a colour, in the 16 DOS colours on black (the palette
// the terminal shows), in the embedded monospace font, as wide as the window.
var RadixPage = RadixPage || {};

RadixPage.screen = (() => {
  const kColumns = 80;
  const kRows = 25;
  // The colours are the page's classes c0 to c15 (shell.html).
  const kFontFamily = 'Radix Screen';
  const kSmallestFont = 4;  // px
  const kSpareHeight = 4;   // px under the keys, for rounding
  const kGap = 6;           // px between the screen and the keys beside it (shell.html)

  let grid = null;
  let rows = [];
  let shownRows = [];  // what each row shows now, to redraw only rows that changed
  let drawn = false;

  function init() {
    grid = document.getElementById('screen');
    for (let row = 0; row < kRows; ++row) {
      const line = document.createElement('div');
      line.className = 'row';
      line.textContent = ' '.repeat(kColumns);
      grid.appendChild(line);
      rows.push(line);
      shownRows.push('');
    }
    window.addEventListener('resize', fit);
    fit();
  }

  // The font comes with the program (/program/screen.woff2 in its files).
  function loadFont(bytes) {
    const face = new FontFace(kFontFamily, bytes);
    document.fonts.add(face);
    return face.load().then(fit);
  }

  function span(text, color, cursor) {
    const cell = document.createElement('span');
    cell.textContent = text;
    cell.className = 'c' + color + (cursor ? ' cursor' : '');
    return cell;
  }

  // One row of code points and colours; the cursor's cell (its column from
  // 0, or -1 on another row) is a span of its own.
  function drawRow(line, chars, colors, cursor) {
    const parts = [];
    let start = 0;
    for (let column = 1; column <= kColumns; ++column) {
      const ends = column === kColumns || colors[column] !== colors[start] || column === cursor || start === cursor;
      if (!ends) continue;
      parts.push(span(String.fromCharCode(...chars.subarray(start, column)), colors[start], start === cursor));
      start = column;
    }
    line.replaceChildren(...parts);
  }

  // chars: 2000 code points, colors: 2000 DOS colours, row by row; the cursor from 1.
  function draw(chars, colors, cursorColumn, cursorRow) {
    for (let row = 0; row < kRows; ++row) {
      const from = row * kColumns;
      const rowChars = chars.subarray(from, from + kColumns);
      const rowColors = colors.subarray(from, from + kColumns);
      const cursor = row === cursorRow - 1 ? cursorColumn - 1 : -1;
      const shown = String.fromCharCode(...rowChars) + String.fromCharCode(...rowColors) + cursor;
      if (shown === shownRows[row]) continue;
      shownRows[row] = shown;
      drawRow(rows[row], rowChars, rowColors, cursor);
    }
    if (!drawn) performance.mark('radix-first-screen');  // the time from the page's start to its first screen
    drawn = true;
  }

  // The font size at which the 80 columns fill the width the page gives the
  // screen, or less, so that the 25 rows and the on-screen keys below them
  // (or beside them, on a phone held sideways) are in the window together
  // from the top of the page.
  function fit() {
    const probe = document.createElement('span');
    probe.className = 'row';
    probe.style.cssText = 'position:absolute;visibility:hidden;font-size:100px';
    probe.textContent = '0'.repeat(kColumns);
    grid.appendChild(probe);
    const width = probe.getBoundingClientRect().width / 100;   // of 80 columns, per pixel of font size
    const height = probe.getBoundingClientRect().height / 100;  // of one row
    probe.remove();
    const keys = document.getElementById('touch-keys');
    const beside = getComputedStyle(grid.parentElement).display === 'flex';  // the keys to the right
    const keysWidth = beside && !keys.hidden ? keys.offsetWidth + kGap : 0;
    const keysHeight = beside || keys.hidden ? 0 : keys.offsetHeight + 2 * parseFloat(getComputedStyle(keys).marginTop);
    const room = grid.parentElement.clientWidth - keysWidth;
    const top = grid.getBoundingClientRect().top + window.scrollY;
    const byWidth = room / width;
    const byHeight = (window.innerHeight - top - keysHeight - kSpareHeight) / (kRows * height);
    grid.style.fontSize = Math.max(kSmallestFont, Math.floor(Math.min(byWidth, byHeight) * 100) / 100) + 'px';
  }

  return {
    init,
    loadFont,
    draw,
    fit,
  };
})();
