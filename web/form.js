// The task form "Задача": the exercise chosen from a list and its fields, as
// the program describes its kinds (their command words, names and the fields
// of their arguments), and "Решить", which has the program solve the task
// between two keys into the next report of the session; the report is shown
// with its answer line. A refusal is told under its field in the program's
// words. "Ссылка на задачу" makes a link that opens the page with the task
// solved: #task= and the words of `radix solve`, URL-encoded.
var RadixPage = RadixPage || {};

RadixPage.form = (() => {
  const kLinkStart = '#task=';
  const kDigitsOnly = /^[-+0-9. ]*$/;
  let kinds = [];
  let line = '';  // the task line of the solution shown, for its link

  const element = id => document.getElementById(id);

  function kindOf(word) { return kinds.find(kind => kind.word === word); }

  function chosen() { return kindOf(element('task-kind').value); }

  function inputs() { return [...element('task-fields').querySelectorAll('[data-field]')]; }

  function valueOf(input) { return input.type === 'checkbox' ? (input.checked ? '1' : '') : input.value; }

  // Whether a number field takes only digits, a point and a sign now: its
  // numbers are of the base when the kind has one (with --direct, when it
  // has that), and then a base past 10 has letters for digits.
  function digitsOnly(kind, field) {
    const base = kind.fields.findIndex(one => one.type === 'base');
    const flag = kind.fields.findIndex(one => one.type === 'flag');
    const fields = inputs();
    if (base >= 0 && (flag < 0 || fields[flag].checked)) return Number(fields[base].value || 10) <= 10;
    return kDigitsOnly.test(field.example);
  }

  // The phone's keyboard of each number field: the numeric one where only digits go.
  function setKeyboards() {
    const kind = chosen();
    inputs().forEach((input, index) => {
      const field = kind.fields[index];
      if (field.type === 'base') input.inputMode = 'numeric';
      if (field.type === 'number') input.inputMode = digitsOnly(kind, field) ? 'decimal' : 'text';
    });
  }

  function fieldInput(field) {
    let input;
    if (field.type === 'choice') {
      input = document.createElement('select');
      // (no destructuring: emscripten's optimizer drops it)
      for (const option of field.options) input.append(new Option(option[1], option[0]));
      input.value = field.example;
    } else {
      input = document.createElement('input');
      input.type = field.type === 'flag' ? 'checkbox' : 'text';
      if (field.type !== 'flag') input.placeholder = field.example;
      input.autocomplete = 'off';
      input.spellcheck = false;
      input.setAttribute('autocapitalize', 'off');
    }
    input.dataset.field = field.name;
    input.addEventListener('input', () => {
      clearRefusals();
      setKeyboards();
    });
    return input;
  }

  // The chosen kind's fields, with the values given (the example's placeholders else).
  function showFields(values = []) {
    const kind = chosen();
    const rows = kind.fields.map((field, index) => {
      const row = document.createElement('label');
      row.className = 'task-field' + (field.type === 'flag' ? ' flag' : '') + (field.rest ? ' rest' : '');
      const input = fieldInput(field);
      if (values[index] !== undefined) {
        if (field.type === 'flag') input.checked = values[index] !== ''; else input.value = values[index];
      }
      const name = document.createElement('span');
      name.textContent = field.label;
      const refusal = document.createElement('span');
      refusal.className = 'task-refusal';
      refusal.hidden = true;
      row.append(...(field.type === 'flag' ? [input, name] : [name, input]), refusal);
      return row;
    });
    element('task-fields').replaceChildren(...rows);
    clearRefusals();
    setKeyboards();
  }

  function clearRefusals() {
    for (const refusal of document.querySelectorAll('#task .task-refusal')) refusal.hidden = true;
    for (const input of inputs()) input.removeAttribute('aria-invalid');
  }

  function refuse(message, field) {
    const input = inputs()[field];
    const place = input ? input.parentElement.querySelector('.task-refusal') : element('task-refusal');
    place.textContent = message;
    place.hidden = false;
    document.body.dataset.task = 'refused';
    if (input) {
      input.setAttribute('aria-invalid', 'true');
      input.focus();
    }
  }

  // The program's answer to a task: its report shown, or its refusal told.
  function take(answerText) {
    if (answerText === '') return refuse('Программа завершила работу: задачу решить некому.', -1);
    const answer = JSON.parse(answerText);
    if (kindOf(answer.word)) {
      element('task-kind').value = answer.word;
      showFields(answer.values);
    }
    if (answer.refusal !== undefined) return refuse(answer.refusal, answer.field);
    line = answer.line;
    element('task-link').disabled = false;
    element('task-link-out').hidden = true;
    RadixPage.reports.refresh();
    RadixPage.reports.show(answer.report);
    element('report-view').scrollIntoView({block: 'nearest'});
    document.body.dataset.task = 'solved';
  }

  async function ask(request) {
    clearRefusals();
    document.body.dataset.task = 'solving';
    element('task-solve').disabled = true;
    try {
      take(await RadixPage.keys.request(request));
    } catch (error) {
      take('');
    } finally {
      element('task-solve').disabled = false;
    }
  }

  function solve(event) {
    event.preventDefault();
    ask(['fields', element('task-kind').value, ...inputs().map(valueOf)].join('\n'));
  }

  // The task of a link in the page's address: solved and shown, or its refusal told.
  function openLink() {
    if (!location.hash.startsWith(kLinkStart)) return;
    let task;
    try {
      task = decodeURIComponent(location.hash.slice(kLinkStart.length).replaceAll('+', ' '));
    } catch (error) {
      return refuse('Ссылка на задачу испорчена: ' + location.hash, -1);
    }
    ask('line\n' + task.replaceAll('\r', ' ').replaceAll('\n', ' '));
  }

  function linkOf(task) {
    return location.href.split('#')[0] + kLinkStart + encodeURIComponent(task);
  }

  // The shown task's link: in the address, on the page and in the clipboard.
  async function makeLink() {
    const link = linkOf(line);
    history.replaceState(null, '', link);
    const out = element('task-link-out');
    out.href = link;
    out.textContent = link;
    out.hidden = false;
    await RadixPage.reports.copyText(link);
  }

  // The program's kinds, once it waits for its first key; then a link's task.
  async function start() {
    let described;
    try {
      described = await RadixPage.keys.request('kinds');
    } catch (error) {
      return;
    }
    if (described === '') return;
    kinds = JSON.parse(described);
    element('task-kind').replaceChildren(...kinds.map(kind => new Option(kind.title + ' (' + kind.word + ')', kind.word)));
    showFields();
    element('task-fieldset').disabled = false;
    RadixPage.screen.fit();
    openLink();
  }

  function init() {
    element('task-kind').addEventListener('change', () => showFields());
    element('task-form').addEventListener('submit', solve);
    element('task-link').addEventListener('click', makeLink);
    window.addEventListener('hashchange', openLink);
  }

  return {init, start, linkOf};
})();
