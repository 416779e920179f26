// The list of the program's reports beside the screen: each can be shown as
// text, downloaded as the Windows-1251 file the program wrote, or deleted;
// "скачать все" gives them all in one zip archive, and "Копировать ответ"
// copies the answer line of the newest one. A second tab of the page lists
// the reports as they are stored, to show and download only.
var RadixPage = RadixPage || {};

RadixPage.reports = (() => {
  const kReportName = /^output(\d+)\.txt$/;
  const kAllReportsName = 'radix-reports.zip';
  const kAnswerStart = 'Ответ: ';
  let stored = null;  // a second tab's reports: name -> {bytes, date}; null in the tab that runs the program
  let listed = null;  // the names the list shows

  function path(name) { return RadixPage.storage.folder() + '/' + name; }

  function byNumber(a, b) { return Number(kReportName.exec(a)[1]) - Number(kReportName.exec(b)[1]); }

  // The reports in the program's folder, by their numbers.
  function names() {
    if (stored) return [...stored.keys()].sort(byNumber);
    let all = [];
    try {
      all = FS.readdir(RadixPage.storage.folder());
    } catch (error) {
      return [];
    }
    return all.filter(name => kReportName.test(name)).sort(byNumber);
  }

  function bytes(name) { return stored ? stored.get(name).bytes : FS.readFile(path(name)); }

  function date(name) { return stored ? stored.get(name).date : FS.stat(path(name)).mtime; }

  function text(name) { return new TextDecoder('windows-1251').decode(bytes(name)); }

  // A report is created empty when an exercise starts and written when it is
  // solved: one still empty at the page's start was left by a page closed in
  // the middle of an exercise, and goes, as the program removes it itself.
  function removeUnfinished() {
    for (const name of names()) {
      if (FS.stat(path(name)).size === 0) FS.unlink(path(name));
    }
  }

  function button(label, action) {
    const element = document.createElement('button');
    element.type = 'button';
    element.textContent = label;
    element.addEventListener('click', () => {
      action();
      RadixPage.keys.focusField();
    });
    return element;
  }

  // The newest report's last answer line ("" when there is none).
  function lastAnswer() {
    const newest = names().pop();
    return newest ? answerOf(newest) : '';
  }

  // The list made again when its reports have changed (the program stores
  // its files after every report, and its settings more often).
  function refresh() {
    const list = document.getElementById('report-list');
    const reports = names();
    if (listed !== null && listed.join('/') === reports.join('/')) return;
    listed = reports;
    list.replaceChildren(...reports.map(name => {
      const item = document.createElement('li');
      item.dataset.report = name;
      const label = document.createElement('span');
      label.className = 'report-name';
      label.textContent = name;
      item.append(label, button('показать', () => show(name)), button('скачать', () => download(name)));
      if (!stored) item.append(button('удалить', () => remove(name)));
      return item;
    }));
    document.getElementById('no-reports').hidden = reports.length > 0;
    document.getElementById('download-all').disabled = reports.length === 0;
    document.getElementById('copy-answer').disabled = reports.length === 0;
  }

  // The answer line of a report ("" when there is none).
  function answerOf(name) {
    const lines = text(name).split('\r\n').filter(line => line.startsWith(kAnswerStart));
    return lines.length > 0 ? lines[lines.length - 1] : '';
  }

  // The report's text, its answer line above it.
  function show(name) {
    document.getElementById('report-title').textContent = name;
    document.getElementById('report-answer').textContent = answerOf(name);
    document.getElementById('report-text').textContent = text(name).replace(/\r\n/g, '\n');
    document.getElementById('report-view').hidden = false;
  }

  function hide() { document.getElementById('report-view').hidden = true; }

  function save(blob, name) {
    const url = URL.createObjectURL(blob);
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  function download(name) { save(new Blob([bytes(name)], {type: 'text/plain;charset=windows-1251'}), name); }

  function downloadAll() {
    save(RadixPage.zip.archive(names().map(name => ({name, bytes: bytes(name), date: new Date(date(name))}))),
         kAllReportsName);
  }

  // The clipboard of the page's secure context, or else the copy command on a
  // field of its own.
  async function copyText(line) {
    try {
      await navigator.clipboard.writeText(line);
    } catch (error) {
      const field = document.createElement('textarea');
      field.value = line;
      document.body.appendChild(field);
      field.select();
      document.execCommand('copy');
      field.remove();
    }
  }

  function remove(name) {
    if (!confirm('Удалить отчёт ' + name + '?')) return;
    FS.unlink(path(name));
    if (document.getElementById('report-title').textContent === name) hide();
    refresh();
  }

  // A second tab's list: the reports as the storage holds them, read again
  // whenever the tab that runs the program has stored its files.
  function showStored() {
    const read = () => RadixPage.storage.readStored(kReportName, files => {
      stored = files;
      refresh();
    });
    read();
    RadixPage.storage.onOtherTabSaved(read);
  }

  function init() {
    document.getElementById('download-all').addEventListener('click', () => {
      downloadAll();
      RadixPage.keys.focusField();
    });
    document.getElementById('copy-answer').addEventListener('click', async () => {
      const answer = lastAnswer();
      if (answer !== '') await copyText(answer);
      RadixPage.keys.focusField();
    });
    document.getElementById('report-close').addEventListener('click', () => {
      hide();
      RadixPage.keys.focusField();
    });
    RadixPage.storage.onSaved(refresh);
  }

  return {init, refresh, removeUnfinished, showStored, show, copyText};
})();
