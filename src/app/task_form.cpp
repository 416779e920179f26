#include "app/task_form.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/solution_output.h"
#include "app/solve_exercises.h"
#include "app/task_file.h"
#include "core/code_pages.h"
#include "exercises/exercise_table.h"
#include "platform/file_error.h"
#include "ui/reports.h"
#include "ui/session.h"
#include "ui/settings.h"
#include "ui/word_arguments.h"

namespace radix {

// (Its own namespace: the page's build leaves the form's functions, which
// never wait for a key, as compiled, cmake/web-never-waiting.txt.)
namespace task_form {

enum class FieldType { kChoice, kBase, kNumber, kText, kFlag, kLine };

struct Field {
  std::string name;  // as the help names the argument; "--direct" for the flag
  std::string label;
  FieldType type = FieldType::kNumber;
  bool rest = false;  // the rest of the words: a list of numbers, or the text
  std::vector<std::string> options;
  std::string example;
};

struct Named {
  std::string_view name;
  const char* label;
};

// The labels of the arguments' names and of the choices' words; a name not
// listed is its own label.
constexpr Named kLabels[] = {
    {"BASE", "основание"},
    {"DECIMAL", "десятичное число"},
    {"NUMERAL", "число"},
    {"A", "первое число"},
    {"B", "второе число"},
    {"TEXT", "текст"},
    {"CODE...", "коды через пробел"},
    {"NUMBER", "десятичное число"},
    {"DIGITS", "последние цифры"},
    {"dos|windows|koi8", "таблица"},
    {"BASE:NUMERAL...", "числа ОСНОВАНИЕ:ЧИСЛО через пробел"},
    {"max|min", "какое найти"},
    {"ENCODING", "кодировка"},
    {"direct|inverse|complement", "код"},
    {"dos", "DOS (CP866)"},
    {"windows", "Windows (CP1251)"},
    {"koi8", "КОИ-8R"},
    {"max", "наибольшее"},
    {"min", "наименьшее"},
    {"direct", "прямой"},
    {"inverse", "обратный"},
    {"complement", "дополнительный"},
};

std::string LabelOf(std::string_view name) {
  for (const Named& named : kLabels) {
    if (named.name == name) return named.label;
  }
  return std::string(name);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (size_t start = 0;;) {
    const size_t end = text.find(separator, start);
    parts.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::string Trimmed(std::string_view text, std::string_view drop = " ,") {
  const size_t first = text.find_first_not_of(drop);
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(drop) - first + 1));
}

const MenuItem* DirectItem(const ExerciseKind& kind) {
  const auto item = std::find_if(kind.menu_items.begin(), kind.menu_items.end(),
                                 [](const MenuItem& menu_item) { return menu_item.fixed.direct; });
  return item == kind.menu_items.end() ? nullptr : &*item;
}

// Where the words that two titles share end, the first bytes that differ at at.
size_t CommonWordsEnd(const std::string& one, const std::string& other, size_t at) {
  const auto ends_word = [at](const std::string& title) {
    return at >= title.size() || title[at] == ' ' || title[at] == ',';
  };
  if (ends_word(one) && ends_word(other)) return at;
  const size_t blank = one.find_last_of(' ', at);
  return blank == std::string::npos ? 0 : blank;
}

// What the kind's menu items say alike, to their last whole word, without a
// preposition left at its end: "Сложение чисел в любой системе счисления",
// "Кодирование".
std::string KindTitle(const ExerciseKind& kind) {
  if (kind.menu_items.empty()) return kind.word;
  std::string title = Trimmed(kind.menu_items.front().title, " ");
  if (kind.menu_items.size() == 1) return title;
  for (const MenuItem& item : kind.menu_items) {
    const std::string other = Trimmed(item.title, " ");
    const auto differs = std::mismatch(title.begin(), title.end(), other.begin(), other.end());
    if (differs.first == title.end() && differs.second == other.end()) continue;
    title.erase(CommonWordsEnd(title, other, differs.first - title.begin()));
  }
  title = Trimmed(title);
  for (std::string_view preposition : {" по", " с", " в"}) {
    if (title.ends_with(preposition)) title.resize(title.size() - preposition.size());
  }
  return title;
}

// The direct item's own words: "напрямую", "двоичные числа напрямую".
std::string DirectLabel(const ExerciseKind& kind, const MenuItem& item) {
  const std::string title = KindTitle(kind);
  const std::string_view own = item.title;
  const size_t at = own.find(title);
  return at == std::string_view::npos ? "напрямую" : Trimmed(own.substr(at + title.size()));
}

// The form's values of a request's words: a field's word each, the rest of them for a list.
std::vector<std::string> ValuesOf(const std::vector<Field>& fields, const WordsRequest& request) {
  std::vector<std::string> values;
  size_t next = 1;
  for (const Field& field : fields) {
    std::string value;
    if (field.type == FieldType::kFlag) {
      value = request.direct ? "1" : "";
    } else if (field.rest) {
      for (; next < request.words.size(); ++next) value += (value.empty() ? "" : " ") + request.words[next];
    } else if (next < request.words.size()) {
      value = request.words[next++];
    }
    values.push_back(value);
  }
  return values;
}

// The request of the kind's example; a quoted text without its quotes.
WordsRequest ExampleRequest(const ExerciseKind& kind) {
  WordsRequest request = TaskRequest(kind.example, kDefaultPrecision, false);
  for (std::string& word : request.words) {
    if (word.size() >= 2 && word.front() == '"' && word.back() == '"') word = word.substr(1, word.size() - 2);
  }
  return request;
}

Field FieldOfArgument(const ExerciseKind& kind, std::string_view name, size_t argument) {
  Field field;
  field.name = name;
  field.label = LabelOf(name);
  if (argument == kind.text_argument) {
    field.type = FieldType::kText;
    field.rest = true;
  } else if (name.find('|') != std::string_view::npos) {
    field.type = FieldType::kChoice;
    field.options = Split(name, '|');
  } else if (name == "BASE") {
    field.type = FieldType::kBase;
  } else {
    field.rest = name.ends_with("...");
  }
  return field;
}

// The words of a task line after its command word, as they stand.
std::string LineRest(std::string_view line) {
  const size_t word = line.find_first_not_of(' ');
  const size_t blank = word == std::string_view::npos ? word : line.find(' ', word);
  return blank == std::string_view::npos ? "" : Trimmed(line.substr(blank), " ");
}

// A kind with options of its own has one field, the words of its task line
// after its command word, options and all, as the help names them.
Field LineField(const ExerciseKind& kind) {
  Field field;
  field.name = kind.arguments;
  field.label = kind.arguments;
  field.type = FieldType::kLine;
  field.rest = true;
  for (const char ch : LineRest(kind.example)) {
    if (ch != '"') field.example += ch;
  }
  return field;
}

// The kind's fields: one for each argument the help names (the options it
// names in brackets are not the form's), then --direct where the menus have it.
std::vector<Field> FieldsOf(const ExerciseKind& kind) {
  if (!kind.options.empty()) return {LineField(kind)};
  std::vector<Field> fields;
  int bracket_depth = 0;
  for (const std::string& name : Split(kind.arguments, ' ')) {
    if (name.empty()) continue;
    const int depth_before = bracket_depth;
    bracket_depth += static_cast<int>(std::count(name.begin(), name.end(), '[')) -
                     static_cast<int>(std::count(name.begin(), name.end(), ']'));
    if (depth_before > 0 || name.front() == '[') continue;
    fields.push_back(FieldOfArgument(kind, name, fields.size() + 1));
  }
  if (const MenuItem* direct = DirectItem(kind)) {
    Field flag;
    flag.name = "--direct";
    flag.label = DirectLabel(kind, *direct);
    flag.type = FieldType::kFlag;
    fields.push_back(flag);
  }
  const std::vector<std::string> examples = ValuesOf(fields, ExampleRequest(kind));
  for (size_t i = 0; i < fields.size(); ++i) fields[i].example = examples[i];
  return fields;
}

std::string JsonString(std::string_view text) {
  std::string json = "\"";
  for (const char ch : text) {
    if (ch == '"' || ch == '\\') {
      json += '\\';
      json += ch;
    } else if (static_cast<unsigned char>(ch) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(ch));
      json += escaped;
    } else {
      json += ch;
    }
  }
  return json + "\"";
}

std::string JsonArray(const std::vector<std::string>& items) {
  std::string json = "[";
  for (const std::string& item : items) json += (json.size() > 1 ? "," : "") + item;
  return json + "]";
}

std::string JsonStrings(const std::vector<std::string>& texts) {
  std::vector<std::string> items;
  for (const std::string& text : texts) items.push_back(JsonString(text));
  return JsonArray(items);
}

const char* TypeName(FieldType type) {
  switch (type) {
    case FieldType::kChoice: return "choice";
    case FieldType::kBase: return "base";
    case FieldType::kNumber: return "number";
    case FieldType::kText: return "text";
    case FieldType::kFlag: return "flag";
    case FieldType::kLine: return "line";
  }
  return "";
}

std::string FieldJson(const Field& field) {
  std::vector<std::string> options;
  for (const std::string& option : field.options) options.push_back(JsonStrings({option, LabelOf(option)}));
  return std::string("{\"name\":") + JsonString(field.name) + ",\"label\":" + JsonString(field.label) + ",\"type\":\"" +
         TypeName(field.type) + "\",\"rest\":" + (field.rest ? "true" : "false") +
         ",\"example\":" + JsonString(field.example) + ",\"options\":" + JsonArray(options) + "}";
}

// The request of the form's values, one for each field: a list's words are
// split at blanks, and the flag is set by any value.
WordsRequest RequestOf(const ExerciseKind& kind, const std::vector<Field>& fields,
                       const std::vector<std::string>& values, int precision) {
  WordsRequest request{.words = {kind.word}, .precision = precision};
  for (size_t i = 0; i < fields.size(); ++i) {
    const std::string& value = i < values.size() ? values[i] : "";
    if (fields[i].type == FieldType::kLine) {
      request = TaskRequest(std::string(kind.word) + " " + value, precision, false);
    } else if (fields[i].type == FieldType::kFlag) {
      request.direct = !value.empty();
    } else if (fields[i].rest && fields[i].type == FieldType::kNumber) {
      for (const std::string& word : Split(value, ' ')) {
        if (!word.empty()) request.words.push_back(word);
      }
    } else {
      request.words.push_back(value);
    }
  }
  return request;
}

// The task line of a request, as a link holds it.
std::string LineOf(const WordsRequest& request) {
  std::string line;
  for (const std::string& word : request.words) line += (line.empty() ? "" : " ") + word;
  for (const auto& [name, value] : request.options) line += " " + name + (value.empty() ? "" : " " + value);
  return request.direct ? line + " --direct" : line;
}

// The refusal of the request, "" when it is solved.
std::string RefusalOf(const WordsRequest& request) {
  try {
    SolutionOf(request);
    return "";
  } catch (const BadInput& bad) {
    return bad.message;
  }
}

// The field whose value (one of its words, for a list) the refusal quotes
// in «»; -1 when it quotes none.
int QuotedField(const std::vector<Field>& fields, const std::vector<std::string>& values, std::string_view refusal) {
  constexpr std::string_view kOpen = "«";
  constexpr std::string_view kClose = "»";
  const size_t open = refusal.find(kOpen);
  const size_t close = refusal.find(kClose, open);
  if (open == std::string_view::npos || close == std::string_view::npos) return -1;
  const std::string quoted = Trimmed(refusal.substr(open + kOpen.size(), close - open - kOpen.size()), " ");
  for (size_t i = 0; i < fields.size() && i < values.size(); ++i) {
    if (fields[i].type == FieldType::kFlag) continue;
    const bool list = fields[i].rest && fields[i].type == FieldType::kNumber;
    for (const std::string& word : list ? Split(values[i], ' ') : std::vector<std::string>{values[i]}) {
      if (Trimmed(word, " ") == quoted) return static_cast<int>(i);
    }
  }
  return -1;
}

// The field at fault: the one whose value the refusal quotes, else the first
// whose value, put back to the example's, changes the refusal or ends it; -1
// when none does (the task as a whole is at fault).
int FieldAtFault(const ExerciseKind& kind, const std::vector<Field>& fields, const std::vector<std::string>& values,
                 int precision) {
  const std::string refusal = RefusalOf(RequestOf(kind, fields, values, precision));
  if (const int quoted = QuotedField(fields, values, refusal); quoted >= 0) return quoted;
  for (size_t i = 0; i < fields.size(); ++i) {
    std::vector<std::string> tried = values;
    tried.resize(fields.size());
    if (tried[i] == fields[i].example) continue;
    tried[i] = fields[i].example;
    if (RefusalOf(RequestOf(kind, fields, tried, precision)) != refusal) return static_cast<int>(i);
  }
  return -1;
}

// The solution written as the session's next report; a failure to write it
// leaves no report and gives its number back.
std::string SavedReport(Session& session, const Solution& solution) {
  const ReportNumbering::Next next = session.reports.TakeNext(session.files);
  if (next.fault) throw BadInput{FileErrorText(*next.fault)};
  if (!next.made) throw BadInput{"проведено более 99 расчётов, файл " + next.name + " не создан"};
  try {
    WriteSolutionFile(session.files, next.name, solution.lines, true);
  } catch (const BadInput&) {
    session.files.RemoveFile(next.name);
    session.reports.GiveBack();
    throw;
  }
  return next.name;
}

// The task of the form or of a link: its kind (nullptr when the words name
// none), the request and the form's values.
struct FormTask {
  const ExerciseKind* kind = nullptr;
  WordsRequest request;
  std::vector<std::string> values;
};

std::string TaskJson(const FormTask& task) {
  return std::string("\"word\":") + JsonString(task.kind ? task.kind->word : "") +
         ",\"values\":" + JsonStrings(task.values);
}

std::string Answered(Session& session, const FormTask& task) {
  const std::vector<Field> fields = task.kind ? FieldsOf(*task.kind) : std::vector<Field>{};
  try {
    const Solution solution = SolutionOf(task.request);
    const std::string report = SavedReport(session, solution);
    return "{\"report\":" + JsonString(report) + ",\"answer\":" + JsonString(WindowsToUtf8(solution.answer.line)) +
           ",\"line\":" + JsonString(LineOf(task.request)) + "," + TaskJson(task) + "}";
  } catch (const BadInput& bad) {
    const int field = task.kind ? FieldAtFault(*task.kind, fields, task.values, task.request.precision) : -1;
    return "{\"refusal\":" + JsonString(bad.message) + ",\"field\":" + std::to_string(field) + "," + TaskJson(task) +
           "}";
  }
}

std::string Refusal(std::string_view message) {
  return "{\"refusal\":" + JsonString(message) + ",\"field\":-1,\"word\":\"\",\"values\":[]}";
}

FormTask TaskOfFields(const std::vector<std::string>& parts, int precision) {
  FormTask task;
  task.kind = parts.size() > 1 ? FindExerciseWord(parts[1]) : nullptr;
  if (!task.kind) return task;
  task.values.assign(parts.begin() + 2, parts.end());
  task.request = RequestOf(*task.kind, FieldsOf(*task.kind), task.values, precision);
  return task;
}

FormTask TaskOfLine(std::string_view line, int precision) {
  FormTask task;
  task.request = TaskRequest(line, precision, false);
  task.kind = task.request.words.empty() ? nullptr : FindExerciseWord(task.request.words[0]);
  if (!task.kind) return task;
  const std::vector<Field> fields = FieldsOf(*task.kind);
  const bool whole_line = fields.size() == 1 && fields[0].type == FieldType::kLine;
  task.values = whole_line ? std::vector<std::string>{LineRest(line)} : ValuesOf(fields, task.request);
  return task;
}

}  // namespace task_form

using namespace task_form;

std::string TaskFormJson() {
  std::vector<std::string> kinds;
  for (const ExerciseKind* kind : ExerciseKinds()) {
    std::vector<std::string> fields;
    for (const Field& field : FieldsOf(*kind)) fields.push_back(FieldJson(field));
    kinds.push_back("{\"word\":" + JsonString(kind->word) + ",\"title\":" + JsonString(KindTitle(*kind)) +
                    ",\"fields\":" + JsonArray(fields) + "}");
  }
  return JsonArray(kinds);
}

std::string AnswerTaskForm(Session& session, std::string_view request) {
  if (request == "kinds") return TaskFormJson();
  const std::vector<std::string> parts = Split(request, '\n');
  const int precision = EffectivePrecision(session.settings);
  try {
    if (parts[0] == "fields") {
      const FormTask task = TaskOfFields(parts, precision);
      if (!task.kind) return Refusal("неизвестное упражнение «" + (parts.size() > 1 ? parts[1] : "") + "»");
      return Answered(session, task);
    }
    if (parts[0] == "line" && parts.size() == 2) return Answered(session, TaskOfLine(parts[1], precision));
  } catch (const BadInput& bad) {
    return Refusal(bad.message);
  }
  return Refusal("непонятный запрос страницы");
}

}  // namespace radix
