// The page's start: the screen, the keys, the report list, the task form and the ending are
// made ready, the program's folder is read from the browser's storage (one
// tab at a time may use it), the screen font is taken from the program's
// files, and then the program starts.
var RadixPage = RadixPage || {};

// A second tab of the same page would keep a copy of the folder of its own
// and overwrite the first one's files: it waits until the first is closed,
// and lists the stored reports meanwhile.
RadixPage.ownTab = done => {
  if (!navigator.locks) return done();
  const name = 'radix ' + location.pathname;
  navigator.locks.request(name, {ifAvailable: true}, lock => {
    if (lock) {
      done();
      return new Promise(() => {});  // held while the page is open
    }
    document.getElementById('other-tab').hidden = false;
    document.getElementById('touch-keys').hidden = true;
    RadixPage.reports.showStored();
    return navigator.locks.request(name, () => {
      location.reload();
    });
  });
};

Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  RadixPage.screen.init();
  RadixPage.keys.init();
  RadixPage.reports.init();
  RadixPage.form.init();
  RadixPage.ending.init();
  document.body.dataset.program = 'loading';
  addRunDependency('radix-tab');
  RadixPage.ownTab(() => {
    addRunDependency('radix-storage');
    removeRunDependency('radix-tab');
    RadixPage.storage.start(() => {
      RadixPage.reports.removeUnfinished();
      RadixPage.reports.refresh();
      removeRunDependency('radix-storage');
    });
  });
});

Module.onRuntimeInitialized = () => {
  document.body.dataset.program = 'running';
  RadixPage.ending.watchRewinds();
  RadixPage.form.start();
  RadixPage.screen.loadFont(FS.readFile('/program/screen.woff2')).catch(error => console.warn('font', error));
};

Module.print = line => console.log(line);
Module.printErr = line => {
  console.warn(line);
  RadixPage.ending.noteMessage(line);
};
Module.onAbort = what => RadixPage.ending.fault(what);
