// How the page ends: when the program ends (Esc in its main menu, "Выход", a
// fatal screen, a file it could not write) the last screen stays, the page
// says so with what the program said last, and offers to start again; a
// WebAssembly trap or an uncaught exception shows a message with the text
// to report instead of a blank or frozen page.
var RadixPage = RadixPage || {};

RadixPage.ending = (() => {
  const messages = [];  // the program's standard error, line by line

  function noteMessage(line) { messages.push(line); }

  function stopKeys() {
    RadixPage.keys.stop();
    document.getElementById('touch-keys').hidden = true;
  }

  // Called by the program's console at its end; what the program says after
  // it (its last line on standard error) comes in the same turn.
  function programEnded() {
    stopKeys();
    setTimeout(async () => {
      await RadixPage.storage.idle();
      const said = messages.filter(line => line.trim() !== '');
      document.getElementById('ending-message').textContent = said.join('\n');
      document.getElementById('ending-message').hidden = said.length === 0;
      document.getElementById('ending').hidden = false;
      document.body.dataset.program = 'ended';
      document.getElementById('restart').focus();
    }, 0);
  }

  function describe(error) {
    if (error instanceof Error) return error.name + ': ' + error.message + (error.stack ? '\n' + error.stack : '');
    return String(error);
  }

  function fault(error) {
    if (document.body.dataset.program === 'fault') return;
    stopKeys();
    const text = ['Radix ' + (document.body.dataset.version || ''), describe(error), ...messages.slice(-10),
                  navigator.userAgent].join('\n');
    document.getElementById('fault-text').textContent = text;
    document.getElementById('fault').hidden = false;
    document.getElementById('ending').hidden = true;
    document.body.dataset.program = 'fault';
  }

  // The program runs on after each wait for a key inside Asyncify's rewind: a
  // trap or an exception there would only reject a promise that no one
  // handles, so the rewind reports it first.
  function watchRewinds() {
    const rewind = Asyncify.doRewind;
    Asyncify.doRewind = data => {
      try {
        return rewind(data);
      } catch (error) {
        fault(error);
        throw error;
      }
    };
  }

  function init() {
    document.getElementById('restart').addEventListener('click', () => location.reload());
    document.getElementById('fault-restart').addEventListener('click', () => location.reload());
    window.addEventListener('error', event => fault(event.error || event.message));
    window.addEventListener('unhandledrejection', event => fault(event.reason));
  }

  return {init, watchRewinds, noteMessage, programEnded, fault};
})();
