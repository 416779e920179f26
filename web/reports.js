// The list of the program's reports beside the screen: each can be shown as
// text, downloaded as the Windows-1251 file the program wrote, or deleted;
// "скачать все" gives them all in one Windows-1251 file, each after a line
// that names it.
var RadixPage = RadixPage || {};

RadixPage.reports = (() => {
  const kReportName = /^output(\d+)\.txt$/;
  const kAllReportsName = 'radix-reports.txt';

  function path(name) { return RadixPage.storage.folder() + '/' + name; }

  // The reports in the program's folder, by their numbers.
  function names() {
    let all = [];
    try {
      all = FS.readdir(RadixPage.storage.folder());
    } catch (error) {
      return [];
    }
    return all.filter(name => kReportName.test(name))
        .sort((a, b) => Number(kReportName.exec(a)[1]) - Number(kReportName.exec(b)[1]));
  }

  function button(text, action) {
    const element = document.createElement('button');
    element.type = 'button';
    element.textContent = text;
    element.addEventListener('click', () => {
      action();
      RadixPage.keys.focusField();
    });
    return element;
  }

  function refresh() {
    const list = document.getElementById('report-list');
    const reports = names();
    list.replaceChildren(...reports.map(name => {
      const item = document.createElement('li');
      item.dataset.report = name;
      const label = document.createElement('span');
      label.className = 'report-name';
      label.textContent = name;
      item.append(label, button('показать', () => show(name)), button('скачать', () => download(name)),
                  button('удалить', () => remove(name)));
      return item;
    }));
    document.getElementById('no-reports').hidden = reports.length > 0;
    document.getElementById('download-all').disabled = reports.length === 0;
  }

  function show(name) {
    const text = new TextDecoder('windows-1251').decode(FS.readFile(path(name)));
    document.getElementById('report-title').textContent = name;
    document.getElementById('report-text').textContent = text.replace(/\r\n/g, '\n');
    document.getElementById('report-view').hidden = false;
  }

  function hide() { document.getElementById('report-view').hidden = true; }

  function save(bytes, name) {
    const url = URL.createObjectURL(new Blob([bytes], {type: 'text/plain;charset=windows-1251'}));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  function download(name) { save(FS.readFile(path(name)), name); }

  // Every report after a line that names it; the lines are ASCII, which
  // Windows-1251 is too.
  function downloadAll() {
    const parts = [];
    for (const name of names()) {
      parts.push(new TextEncoder().encode('===== ' + name + ' =====\r\n'), FS.readFile(path(name)), new Uint8Array([13, 10]));
    }
    save(new Blob(parts), kAllReportsName);
  }

  function remove(name) {
    if (!confirm('Удалить отчёт ' + name + '?')) return;
    FS.unlink(path(name));
    if (document.getElementById('report-title').textContent === name) hide();
    refresh();
  }

  function init() {
    document.getElementById('download-all').addEventListener('click', () => {
      downloadAll();
      RadixPage.keys.focusField();
    });
    document.getElementById('report-close').addEventListener('click', () => {
      hide();
      RadixPage.keys.focusField();
    });
    RadixPage.storage.onSaved(refresh);
  }

  return {init, refresh};
})();
