// The program's folder in the browser's storage: an IDBFS folder of
// emscripten's over IndexedDB, read before the program starts and stored
// whenever the program has closed a file it wrote, renamed or removed one.
// The storage belongs to the page's origin and path: a copy of the page in
// another folder has a folder of its own, empty at first. Every storage error
// is shown in words; the program then goes on with its files in memory only.
// A second tab of the page reads the stored files without a folder of its
// own, and hears from the first whenever it has stored them.
var RadixPage = RadixPage || {};

RadixPage.storage = (() => {
  let folder = '';
  let database = null;  // null: the files stay in memory only
  let saving = null;    // the store under way: {finish}
  let again = false;    // a file changed while a store was under way
  let idleWaiters = [];
  const savedListeners = [];
  const channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel('radix ' + location.pathname) : null;

  // One folder for each page: its path (IndexedDB keeps each origin apart).
  function folderOfPage() {
    const path = decodeURIComponent(location.pathname || '/');
    return '/storage' + (path.endsWith('/') ? path + 'index.html' : path);
  }

  function setState(state, text) {
    document.body.dataset.storage = state;
    const status = document.getElementById('storage-status');
    status.textContent = text;
    status.className = state === 'error' ? 'error' : '';
  }

  function errorWords(error) {
    if (error && error.name === 'QuotaExceededError') {
      return 'Браузеру не хватило места для файлов программы (QuotaExceededError). ' +
             'Удалите ненужные отчёты или освободите место на диске.';
    }
    const what = error ? (error.name ? error.name + ': ' : '') + (error.message || String(error)) : 'причина неизвестна';
    return 'Браузер не сохранил файлы программы: ' + what + '.';
  }

  function fail(error) {
    setState('error', errorWords(error) + ' Отчёты этого сеанса можно скачать, пока страница открыта.');
  }

  function inFolder(path) { return typeof path === 'string' && (path === folder || path.startsWith(folder + '/')); }

  // The database as IDBFS makes it (a store of files with a timestamp index),
  // opened here so that an error is seen at once, and handed to IDBFS.
  function openDatabase(done) {
    let request;
    try {
      request = indexedDB.open(folder, IDBFS.DB_VERSION);
    } catch (error) {
      return done(error);
    }
    request.onupgradeneeded = () => {
      const store = request.result.objectStoreNames.contains(IDBFS.DB_STORE_NAME)
                        ? request.transaction.objectStore(IDBFS.DB_STORE_NAME)
                        : request.result.createObjectStore(IDBFS.DB_STORE_NAME);
      if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', {unique: false});
    };
    request.onsuccess = () => {
      database = request.result;
      IDBFS.dbs[folder] = database;
      // A failed store (a full quota among them) aborts its transaction, which
      // IDBFS does not report: the database hears of it.
      database.onabort = event => finishSaving(event.target.error || new Error('запись прервана'));
      database.onerror = event => finishSaving(event.target.error);
      done(null);
    };
    request.onerror = event => {
      event.preventDefault();
      done(request.error);
    };
  }

  // Mounts the folder, reads it from the storage and makes it the program's
  // current one; the program starts once done() is called.
  function start(done) {
    folder = folderOfPage();
    FS.mkdirTree(folder);
    FS.mount(IDBFS, {}, folder);
    FS.chdir(folder);
    watchFileCalls();
    setState('loading', 'Читаю файлы программы из хранилища браузера…');
    openDatabase(error => {
      if (error) {
        database = null;
        fail(error);
        return done();
      }
      FS.syncfs(true, error => {
        if (error) fail(error); else setState('saved', 'Файлы программы хранятся в браузере.');
        done();
      });
    });
  }

  // The file calls of the program's system calls, watched for changes.
  function watchFileCalls() {
    const close = FS.close;
    FS.close = stream => {
      const wrote = (stream.flags & 3) !== 0;  // O_WRONLY or O_RDWR
      const path = stream.path;
      close(stream);
      if (wrote && inFolder(path)) changed();
    };
    for (const call of ['unlink', 'rename', 'rmdir']) {
      const original = FS[call];
      FS[call] = (path, ...rest) => {
        const result = original(path, ...rest);
        if (inFolder(path.startsWith('/') ? path : FS.cwd() + '/' + path)) changed();
        return result;
      };
    }
  }

  // Stored at the next turn of the page, when the program waits.
  function changed() {
    if (document.body.dataset.storage === 'loading') return;
    if (!database) {
      setTimeout(() => savedListeners.forEach(listener => listener()), 0);
      return;
    }
    if (saving) {
      again = true;
      return;
    }
    saving = {};
    setState('saving', 'Сохраняю файлы программы…');
    setTimeout(save, 0);
  }

  function save() {
    FS.syncfs(false, error => finishSaving(error));
  }

  function finishSaving(error) {
    if (!saving) return;
    saving = null;
    if (error) {
      again = false;
      fail(error);
    } else if (again) {
      again = false;
      changed();
      return;
    } else {
      setState('saved', 'Файлы программы сохранены в браузере.');
      if (channel) channel.postMessage('saved');
    }
    for (const listener of savedListeners) listener();
    const waiters = idleWaiters;
    idleWaiters = [];
    for (const resolve of waiters) resolve();
  }

  // The stored files of the page's folder whose names match the pattern and
  // that are not empty, as name -> {bytes, date}, to done(); none when the
  // storage cannot be read.
  function readStored(pattern, done) {
    const files = new Map();
    const prefix = folderOfPage() + '/';
    let request;
    try {
      request = indexedDB.open(folderOfPage());
    } catch (error) {
      return done(files);
    }
    request.onerror = event => {
      event.preventDefault();
      done(files);
    };
    request.onsuccess = () => {
      const database = request.result;
      if (!database.objectStoreNames.contains(IDBFS.DB_STORE_NAME)) {
        database.close();
        return done(files);
      }
      const store = database.transaction(IDBFS.DB_STORE_NAME, 'readonly').objectStore(IDBFS.DB_STORE_NAME);
      const entries = store.openCursor();
      entries.onsuccess = () => {
        const cursor = entries.result;
        if (!cursor) {
          database.close();
          return done(files);
        }
        const name = String(cursor.key).slice(prefix.length);
        const entry = cursor.value;
        if (String(cursor.key).startsWith(prefix) && pattern.test(name) && entry.contents && entry.contents.length > 0) {
          files.set(name, {bytes: new Uint8Array(entry.contents), date: entry.timestamp});
        }
        cursor.continue();
      };
      entries.onerror = () => {
        database.close();
        done(files);
      };
    };
  }

  // Resolves once no store is under way.
  function idle() {
    if (!saving) return Promise.resolve();
    return new Promise(resolve => idleWaiters.push(resolve));
  }

  return {
    start,
    idle,
    folder: () => folder,
    changed,
    onSaved: listener => savedListeners.push(listener),
    readStored,
    onOtherTabSaved: listener => {
      if (channel) channel.onmessage = listener;
    },
  };
})();
