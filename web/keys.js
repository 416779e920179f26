// The keys for the program: those pressed on the keyboard, text typed on a
// phone's keyboard (into a hidden field that holds the focus, letter by letter
// as it is composed) or pasted (its first line only), and the on-screen
// buttons. Each is passed by its browser name (KeyboardEvent's key) and
// whether Ctrl was held; the program maps it to its DOS codes. Ctrl+C with
// text selected on the page is the browser's: it copies the text. The page's
// requests to the program (the task form's) wait beside them until the
// program serves them.
var RadixPage = RadixPage || {};

RadixPage.keys = (() => {
  const queue = [];
  let waiter = null;       // the program's wait: {resolve, timer}
  let taking = true;       // false once the program has ended
  let field = null;
  let composed = '';       // the field's text as typed on so far, while a phone's keyboard composes a word

  // Keys left to the browser: its own reload, full screen and tools.
  const kBrowserKeys = new Set(['F5', 'F11', 'F12']);
  const kModifiers = new Set(['Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'OS', 'CapsLock', 'NumLock',
                              'ScrollLock', 'Fn', 'FnLock', 'Hyper', 'Super', 'Symbol', 'SymbolLock']);
  // With Ctrl, only the keys the program has a code for (Ctrl+C, Ctrl+2 and
  // Ctrl+Space); Ctrl+V pastes, and the rest are the browser's.
  const kCtrlKeys = new Set(['c', 'C', '2', '@', ' ']);

  function setWaiting(waiting) { document.body.dataset.keys = waiting ? 'waiting' : 'busy'; }

  function push(name, ctrl = false) {
    if (!taking) return;
    queue.push({name, ctrl});
    setWaiting(false);
    if (waiter) give();
  }

  // What the page asks the program (its task form), answered between two
  // keys in the order it was asked, once the program serves requests: a
  // promise of the answer's text.
  const requests = [];
  let serving = false;
  function request(text) {
    if (!taking) return Promise.reject(new Error('the program has ended'));
    return new Promise(resolve => {
      requests.push({request: text, resolve});
      if (serving && waiter) give();
    });
  }

  function serveRequests() {
    serving = true;
  }

  function requestWaits() { return serving && requests.length > 0; }

  // The request the program takes now, and its answer.
  let asking = null;
  function asked() { return asking.request; }
  function answer(text) {
    const done = asking.resolve;
    asking = null;
    done(text);
  }

  function pushText(text) {
    for (const ch of text) push(ch === '\n' || ch === '\r' ? 'Enter' : ch);
  }

  // Pasted text up to its first line end: it goes into the prompt, and the
  // lines after it would otherwise run on as answers and menu keys.
  function pushPasted(text) { pushText(text.split(/\r|\n/)[0]); }

  // The field holds text now: what differs from what was typed on is erased
  // and typed again (a phone's keyboard may change a word it composes).
  function typeOn(text) {
    const was = [...composed];
    const now = [...text];
    let same = 0;
    while (same < was.length && same < now.length && was[same] === now[same]) ++same;
    for (let i = same; i < was.length; ++i) push('Backspace');
    pushText(now.slice(same).join(''));
    composed = text;
  }

  function clearField() {
    field.value = '';
    composed = '';
  }

  function selectedText() { return String(window.getSelection()); }

  // Keys and pastes in the page's own controls and fields are theirs, not the program's.
  function forProgram(event) {
    const target = event.target;
    if (!target.closest || target === field) return true;
    return !target.closest('#task, #reports, #ending, #fault, input, textarea, select, [contenteditable]');
  }

  // The program's next key once the page's files are stored (nothing the
  // program wrote is lost if the page goes meanwhile); null after timeoutMs
  // (-1: no end) with no key.
  async function next(timeoutMs) {
    await RadixPage.storage.idle();
    if (queue.length === 0 && !requestWaits()) {
      setWaiting(true);
      const came = await new Promise(resolve => {
        const timer = timeoutMs >= 0 ? setTimeout(() => { waiter = null; resolve(false); }, timeoutMs) : null;
        waiter = {resolve, timer};
      });
      if (!came) return null;
    }
    setWaiting(false);
    if (requestWaits()) {
      asking = requests.shift();
      return {request: asking.request};
    }
    return queue.shift();
  }

  function give() {
    const waiting = waiter;  // (no destructuring: emscripten's optimizer drops it)
    waiter = null;
    if (waiting.timer !== null) clearTimeout(waiting.timer);
    waiting.resolve(true);
  }

  function onKeyDown(event) {
    if (!forProgram(event)) return;
    if (event.isComposing || event.key === 'Process' || event.key === 'Unidentified' || event.key === 'Dead') return;
    if (kModifiers.has(event.key) || kBrowserKeys.has(event.key)) return;
    if ((event.ctrlKey || event.metaKey) && (event.key === 'c' || event.key === 'C') && selectedText() !== '') {
      if (document.activeElement === field) field.blur();  // the copy takes the page's selection, not the field's
      return;
    }
    // AltGr is Ctrl and Alt together: its characters are plain ones.
    const ctrl = event.ctrlKey && !event.altKey;
    if (event.metaKey || (event.altKey && !event.ctrlKey)) return;
    if (ctrl && [...event.key].length === 1 && !kCtrlKeys.has(event.key)) return;
    event.preventDefault();
    push(event.key, ctrl);
  }

  // What the hidden field got without a key event the page could use (a
  // phone's keyboard, an input method) is typed on, and the field cleared
  // once a word is done.
  function onInput(event) {
    if (event.isComposing) {
      typeOn(field.value);
      return;
    }
    if (event.inputType === 'deleteContentBackward') {
      push('Backspace');
    } else if (event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph') {
      push('Enter');
    } else if (event.inputType === 'insertFromPaste' || event.inputType === 'insertFromDrop') {
      pushPasted(field.value);
    } else {
      typeOn(field.value);
    }
    clearField();
  }

  function onCompositionEnd() {
    typeOn(field.value);
    clearField();
  }

  function onPaste(event) {
    if (!taking || !forProgram(event)) return;
    event.preventDefault();
    pushPasted(event.clipboardData.getData('text/plain'));
  }

  function focusField() {
    if (taking) field.focus({preventScroll: true});
  }

  function init() {
    field = document.getElementById('key-field');
    document.addEventListener('keydown', onKeyDown);
    field.addEventListener('input', onInput);
    field.addEventListener('compositionend', onCompositionEnd);
    document.addEventListener('paste', onPaste);
    // A tap on the screen brings up a phone's keyboard; text selected there stays selected.
    document.getElementById('screen').addEventListener('click', () => {
      if (selectedText() === '') focusField();
    });
    for (const button of document.querySelectorAll('#touch-keys button')) {
      // The buttons never take the focus, so a phone's keyboard stays open.
      button.addEventListener('pointerdown', event => event.preventDefault());
      button.addEventListener('click', () => push(button.dataset.key));
    }
    setWaiting(false);
    focusField();
  }

  function stop() {
    taking = false;
    queue.length = 0;
    for (const unanswered of requests.splice(0)) unanswered.resolve('');
    field.blur();
  }

  return {init, next, push, request, serveRequests, asked, answer, stop, focusField};
})();
