#include "app/variant_files.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "app/answer_spellings.h"
#include "app/moodle_xml.h"
#include "app/staged_set.h"
#include "core/code_pages.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

// The page's title, which the browser prints in every page's header: the
// pupils' sheets are printed with it, so it names no seed.
constexpr const char* kPupilsTitle = "Контрольная работа";

constexpr const char* kNameLine = "Фамилия, имя: ______________________________";

std::string Heading(int variant) { return "Контрольная работа. Вариант " + VariantNumber(variant); }

std::string Numbered(size_t index, const std::string& text) { return std::to_string(index + 1) + ". " + text; }

// UTF-8 lines as file text with CR LF.
std::string WindowsText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += FileText(line) + "\r\n";
  return text;
}

std::vector<std::string> SheetLines(const Variant& variant, int number) {
  std::vector<std::string> lines{Heading(number), kNameLine, ""};
  for (size_t k = 0; k < variant.size(); ++k) lines.push_back(Numbered(k, variant[k].sentence));
  return lines;
}

// The lines of the solutions are file text already; the sentences are not.
std::string SolutionsText(const GeneratedTest& test, size_t v, const std::vector<Solution>& solutions) {
  std::string text = WindowsText(
      {"Решения. Вариант " + VariantNumber(static_cast<int>(v + 1)) + ", зерно " + std::to_string(test.seed)});
  const Variant& variant = test.variants[v];
  for (size_t k = 0; k < variant.size(); ++k) {
    text += WindowsText({"", Numbered(k, variant[k].sentence), ""});
    for (const std::string& line : solutions[k].lines) text += line + "\r\n";
  }
  return text;
}

std::string TaskFileText(const Variant& variant) {
  std::string text;
  for (const DrawnTask& task : variant) text += task.line + "\n";
  return text;
}

std::string AllSheetsText(const GeneratedTest& test) {
  std::string text;
  for (size_t v = 0; v < test.variants.size(); ++v) {
    if (v > 0) text += "\f";
    text += WindowsText(SheetLines(test.variants[v], static_cast<int>(v + 1)));
  }
  return text;
}

std::string Escaped(const std::string& text) {
  std::string escaped;
  for (char ch : text) {
    switch (ch) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += ch;
    }
  }
  return escaped;
}

constexpr const char* kPageStyle =
    "  @page { size: A4; margin: 2cm; }\n"
    "  body { font-family: serif; font-size: 13pt; margin: 0; }\n"
    "  section { break-after: page; page-break-after: always; }\n"
    "  section:last-child { break-after: auto; page-break-after: auto; }\n"
    "  h1 { font-size: 16pt; margin: 0 0 0.5em; }\n"
    "  .name { margin: 0 0 1.5em; }\n"
    "  .sheet li { margin-bottom: 1.2em; }\n"
    "  .key h2 { font-size: 13pt; margin: 0.8em 0 0.2em; break-after: avoid; }\n"
    "  .key ol { margin: 0; break-inside: avoid; }\n";

std::string ListHtml(const std::vector<std::string>& items) {
  std::string html = "<ol>\n";
  for (const std::string& item : items) html += "<li>" + Escaped(item) + "</li>\n";
  return html + "</ol>\n";
}

std::string SheetHtml(const Variant& variant, int number) {
  std::vector<std::string> sentences;
  for (const DrawnTask& task : variant) sentences.push_back(task.sentence);
  return "<section class=\"sheet\">\n<h1>" + Heading(number) + "</h1>\n<p class=\"name\">" + kNameLine + "</p>\n" +
         ListHtml(sentences) + "</section>\n";
}

std::string KeyHtml(const AnswerKey& key) {
  std::string html = "<section class=\"key\">\n<h1>Ключ к вариантам</h1>\n<p>Зерно: " + key.seed +
                     "; точность: " + std::to_string(key.precision) + "</p>\n";
  for (size_t v = 0; v < key.results.size(); ++v) {
    html += "<h2>Вариант " + VariantNumber(static_cast<int>(v + 1)) + "</h2>\n" + ListHtml(key.results[v]);
  }
  return html + "</section>\n";
}

std::string PrintableHtml(const GeneratedTest& test, const AnswerKey& key) {
  std::string html = "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                     std::string(kPupilsTitle) + "</title>\n<style>\n" + kPageStyle + "</style>\n</head>\n<body>\n";
  for (size_t v = 0; v < test.variants.size(); ++v) html += SheetHtml(test.variants[v], static_cast<int>(v + 1));
  return html + KeyHtml(key) + "</body>\n</html>\n";
}

// Each task position a category, each variant a question in it.
std::vector<MoodleCategory> MoodleCategories(const GeneratedTest& test) {
  std::vector<MoodleCategory> categories;
  for (size_t k = 0; k < test.kinds.size(); ++k) categories.push_back({"Задание " + std::to_string(k + 1), {}});
  return categories;
}

void AddQuestions(std::vector<MoodleCategory>& categories, const GeneratedTest& test, size_t v,
                  const std::vector<Solution>& solutions) {
  for (size_t k = 0; k < categories.size(); ++k) {
    const Solution& solution = solutions[k];
    const DrawnTask& task = test.variants[v][k];
    MoodleQuestion& question = categories[k].questions.emplace_back();
    question.name = categories[k].name + ", вариант " + VariantNumber(static_cast<int>(v + 1));
    question.sentence = task.sentence;
    for (const std::string& line : solution.lines) question.lines.push_back(WindowsToUtf8(line));
    question.answers =
        AcceptedSpellings(solution.answer, test.precision, AsksForPeriod(*task.kind, solution.answer.result));
  }
}

std::vector<std::string> VariantFileNames(size_t v) {
  const std::string number = VariantNumber(static_cast<int>(v + 1));
  return {"вариант" + number + ".txt", "решения" + number + ".txt", "задачи" + number + ".txt"};
}

}  // namespace

std::vector<std::string> TestFileNames(size_t variants, bool moodle) {
  std::vector<std::string> names;
  for (size_t v = 0; v < variants; ++v) {
    for (std::string& name : VariantFileNames(v)) names.push_back(std::move(name));
  }
  names.insert(names.end(), {"ключ.txt", "задания.txt", "варианты.html"});
  if (moodle) names.push_back(kMoodleFileName);
  return names;
}

bool MakeTestFiles(const GeneratedTest& test, bool moodle, const TestFileSink& add) {
  AnswerKey key{std::to_string(test.seed), test.precision, {}, {}};
  for (const TaskKind& kind : test.kinds) key.kinds.push_back(kind.name);
  std::vector<MoodleCategory> categories = moodle ? MoodleCategories(test) : std::vector<MoodleCategory>{};
  bool mismatch = false;
  for (size_t v = 0; v < test.variants.size(); ++v) {
    std::vector<Solution> solutions;
    for (const DrawnTask& task : test.variants[v]) solutions.push_back(TaskSolution(task, test.precision));
    const std::vector<std::string> names = VariantFileNames(v);
    add({names[0], WindowsText(SheetLines(test.variants[v], static_cast<int>(v + 1)))});
    add({names[1], SolutionsText(test, v, solutions)});
    add({names[2], TaskFileText(test.variants[v])});
    std::vector<std::string>& results = key.results.emplace_back();
    for (const Solution& solution : solutions) {
      results.push_back(solution.answer.result);
      mismatch = mismatch || solution.mismatch;
    }
    if (moodle) AddQuestions(categories, test, v, solutions);
  }
  add({"ключ.txt", WindowsText(KeyLines(key))});
  add({"задания.txt", AllSheetsText(test)});
  add({"варианты.html", PrintableHtml(test, key)});
  if (moodle) add({kMoodleFileName, MoodleXml(categories)});
  return mismatch;
}

bool IsTestFileName(std::string_view name) {
  static const std::string_view kCommonNames[] = {"ключ.txt", "задания.txt", "варианты.html", kMoodleFileName};
  static const std::string_view kVariantStems[] = {"вариант", "решения", "задачи"};
  if (std::find(std::begin(kCommonNames), std::end(kCommonNames), name) != std::end(kCommonNames)) return true;
  for (const std::string_view stem : kVariantStems) {
    if (!name.starts_with(stem) || !name.ends_with(".txt")) continue;
    const std::string_view number = name.substr(stem.size(), name.size() - stem.size() - 4);
    if (number.size() == 2 && std::isdigit(static_cast<unsigned char>(number[0])) &&
        std::isdigit(static_cast<unsigned char>(number[1])))
      return true;
  }
  return false;
}

void WriteTestFiles(Files& files, const std::vector<std::string>& names,
                    const std::function<void(const TestFileSink&)>& make, const std::string& folder, bool force) {
  StagedSet set(files, folder, names, force, IsTestFileName);
  make([&](const TestFile& file) { set.Add(file.name, file.bytes); });
  set.PutInPlace();
}

}  // namespace radix
