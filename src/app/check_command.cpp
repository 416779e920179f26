#include "app/check_command.h"

#include <cstdio>
#include <map>

#include "app/answer_key.h"
#include "app/command_exit.h"
#include "app/command_line.h"
#include "app/solve_command.h"
#include "app/solve_exercises.h"
#include "app/stated_result.h"
#include "core/answer_comparison.h"
#include "core/answer_line.h"
#include "core/code_pages.h"
#include "exercises/task_kinds.h"
#include "platform/files.h"
#include "platform/standard_streams.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

constexpr size_t kMostFileBytes = 1024 * 1024;

AnswerVerdict Compare(const ResultKind& result, const std::string& stated, const std::string& answer, int precision) {
  switch (result.form) {
    case ResultForm::kNumber: return CompareNumber(stated, answer, result.base, precision);
    case ResultForm::kCode: return CompareCode(stated, answer);
    case ResultForm::kCodes: return CompareCodes(stated, answer, result.base);
    case ResultForm::kText: return CompareText(stated, answer);
  }
  return {};
}

std::string WhereItDiffers(const ResultKind& result, int place) {
  if (place == 0) return "знак другой";
  const std::string n = std::to_string(place);
  switch (result.form) {
    case ResultForm::kCodes: return "первое расхождение в " + n + "-м коде";
    case ResultForm::kText: return "первое расхождение в " + n + "-м символе";
    default: return "первое расхождение в " + n + "-й цифре";
  }
}

std::string Unreadable(const ResultKind& result, const std::string& answer) {
  const std::string base_words = WindowsToUtf8(InBaseWords(result.base));
  const std::string what = result.form == ResultForm::kCode    ? "это не двоичный код"
                           : result.form == ResultForm::kCodes ? "это не коды" + base_words
                                                               : "это не число" + base_words;
  return "ответ «" + answer + "»: " + what;
}

// "верно" or "неверно: ..." of an answer that is readable.
std::string VerdictText(const ResultKind& result, const std::string& stated, const AnswerVerdict& verdict) {
  if (verdict.match == AnswerMatch::kRight) return "верно";
  return "неверно: ответ " + stated + "; " + WhereItDiffers(result, verdict.first_difference);
}

int CheckOneAnswer(Files& files, const CommandLine& options, const std::string& answer) {
  const std::optional<std::string> precision_word = options.Value("--precision");
  const int precision = precision_word ? PrecisionArgument(*precision_word) : ConfiguredPrecision(files);
  const std::vector<std::string>& words = options.words;
  const Solution solution = SolveExercise({words, precision, options.Has("--direct")});
  const ResultKind result = ResultOf(words[0], Arguments(words).subspan(1));
  const std::string stated = StatedResult(solution.lines, result.form);
  if (stated.empty()) throw BadInput{"в решении нет строки ответа"};
  AnswerVerdict verdict = Compare(result, stated, answer, precision);
  if (verdict.match == AnswerMatch::kUnreadable) throw BadInput{Unreadable(result, answer)};
  // The exact result of the numbers given is right too where the work in the
  // base could only come near it.
  const std::string exact = result.form == ResultForm::kNumber ? ExactResultInBase(solution.lines, result.base) : "";
  if (verdict.match == AnswerMatch::kWrong && !exact.empty() &&
      CompareNumber(exact, answer, result.base, precision).match == AnswerMatch::kRight) {
    verdict = {AnswerMatch::kRight};
  }
  PrintUtf8(stdout, VerdictText(result, stated, verdict) + "\n");
  return verdict.match == AnswerMatch::kRight ? kExitDone : kExitWrong;
}

std::string ReadWhole(Files& files, const std::string& path, const char* what) {
  if (files.IsDirectory(path)) throw BadInput{std::string(what) + " «" + path + "»: это каталог"};
  const WholeFile file = files.ReadInputFile(path, kMostFileBytes);
  if (file.fault) throw BadInput{std::string(what) + " «" + path + "» не удаётся прочитать"};
  if (file.too_large) throw BadInput{std::string(what) + " «" + path + "»: он больше 1 МиБ"};
  return file.bytes;
}

// UTF-8 text as it is (without a byte order mark), anything else as Windows-1251.
std::string AsUtf8(std::string text) {
  if (text.starts_with("\xEF\xBB\xBF")) return text.substr(3);
  std::string again;
  for (size_t at = 0; at < text.size();) again += EncodeUtf8(DecodeUtf8(text, at));
  return again == text ? text : WindowsToUtf8(text);
}

// The answers of the file by task number: lines "3. 1100.011" (or "3) ..."), blank ones skipped.
std::map<int, std::string> ReadAnswers(const std::string& text) {
  std::map<int, std::string> answers;
  size_t line_number = 0;
  for (size_t start = 0; start < text.size(); ++line_number) {
    const size_t end = std::min(text.find('\n', start), text.size());
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (line.ends_with('\r')) line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    const size_t first = line.find_first_not_of(" \t");
    const size_t mark = line.find_first_of(".)", first);
    const std::string number = line.substr(first, mark == std::string::npos ? 0 : mark - first);
    const bool numbered =
        !number.empty() && number.size() <= 2 && number.find_first_not_of("0123456789") == std::string::npos;
    const std::string where = "файл ответов, строка " + std::to_string(line_number + 1);
    if (!numbered) throw BadInput{where + ": нужен номер задания и ответ, как «3. 1100.011»"};
    if (!answers.emplace(std::stoi(number), line.substr(mark + 1)).second) {
      throw BadInput{where + ": ответ на задание " + number + " уже был"};
    }
  }
  return answers;
}

int VariantArgument(const std::optional<std::string>& text, size_t variants) {
  if (!text) throw BadInput{"с --key нужен и --variant K"};
  const bool digits = !text->empty() && text->size() <= 2 && text->find_first_not_of("0123456789") == std::string::npos;
  const int variant = digits ? std::stoi(*text) : 0;
  if (variant < 1 || static_cast<size_t>(variant) > variants) {
    RefuseArgument("--variant", *text, "в ключе варианты от 1 до " + std::to_string(variants));
  }
  return variant;
}

int CheckAnswerFile(Files& files, const CommandLine& options, const std::string& key_dir) {
  if (options.words.size() != 1) throw BadInput{"с --key нужен один файл ответов"};
  const AnswerKey key = ReadKey(WindowsToUtf8(ReadWhole(files, files.PathInFolder(key_dir, "ключ.txt"), "ключ")));
  const int variant = VariantArgument(options.Value("--variant"), key.results.size());
  const std::vector<std::string>& stated = key.results[static_cast<size_t>(variant - 1)];
  const std::map<int, std::string> answers = ReadAnswers(AsUtf8(ReadWhole(files, options.words[0], "файл ответов")));
  std::string report;
  size_t right = 0;
  for (size_t k = 0; k < stated.size(); ++k) {
    const ResultKind result = ResultOf(ParseTaskKind(key.kinds[k], key.precision));
    const auto answer = answers.find(static_cast<int>(k + 1));
    std::string verdict_text = "неверно: нет ответа";
    if (answer != answers.end()) {
      const AnswerVerdict verdict = Compare(result, stated[k], answer->second, key.precision);
      right += verdict.match == AnswerMatch::kRight;
      verdict_text = verdict.match == AnswerMatch::kUnreadable ? "неверно: " + Unreadable(result, answer->second)
                                                               : VerdictText(result, stated[k], verdict);
    }
    report += std::to_string(k + 1) + ". " + verdict_text + "\n";
  }
  report += std::to_string(right) + " из " + std::to_string(stated.size()) + "\n";
  PrintUtf8(stdout, report);
  return right == stated.size() ? kExitDone : kExitWrong;
}

const CommandGrammar kCheckGrammar{
    {{"--answer", true}, {"--precision", true}, {"--key", true}, {"--variant", true}, {"--direct"}, {"--help"}},
    [](const std::string& option) { return UnknownOption(option, "radix check --help"); }};

int CheckCommand(const std::vector<std::string>& words, Files& files) {
  const CommandLine options = ParseCommandLine(words, kCheckGrammar);
  if (options.Has("--help")) {
    PrintUtf8(stdout, CheckCommandHelp());
    return kExitDone;
  }
  if (const std::optional<std::string> key_dir = options.Value("--key"))
    return CheckAnswerFile(files, options, *key_dir);
  const std::optional<std::string> answer = options.Value("--answer");
  if (!answer) throw BadInput{"не указан ответ --answer ОТВЕТ (или --key КАТАЛОГ)"};
  return CheckOneAnswer(files, options, *answer);
}

}  // namespace

int RunCheckCommand(const std::vector<std::string>& words, Files& files) {
  return RunCommand("radix check", [&] { return CheckCommand(words, files); });
}

std::string CheckCommandHelp() {
  return "Использование: radix check УПРАЖНЕНИЕ АРГУМЕНТЫ... --answer ОТВЕТ [--precision N]\n"
         "                          [--direct]\n"
         "               radix check --key КАТАЛОГ --variant K ФАЙЛ\n"
         "\n"
         "Говорит, верен ли ОТВЕТ упражнения (упражнения те же, что у radix solve):\n"
         "\"верно\" (код 0) или \"неверно: ответ R; первое расхождение в N-й цифре\"\n"
         "(код 1). Число сравнивается как число системы ответа: 1100.0110 = 1100.011,\n"
         "\",\" = \".\", буквы любые, период в скобках: 0.0(0011); бесконечную дробь\n"
         "можно оборвать не раньше, чем через N знаков после точки. Код - по цифрам,\n"
         "с ячейкой или без неё; коды текста - по порядку; текст - по символам.\n"
         "\n"
         "С --key: ФАЙЛ - ответы ученика (UTF-8 или Windows-1251), по строке на\n"
         "задание, с его номером: \"3. 1100.011\"; они сверяются с вариантом K ключа\n"
         "КАТАЛОГ/ключ.txt, который сделал radix variants. Пишет строку на задание и\n"
         "сколько верно (\"4 из 5\"); код 0, если верно всё, иначе 1.\n"
         "\n"
         "Пример: radix check to-base 2 12.375 --answer 1100,0110\n"
         "        radix check --key 8б --variant 3 ответы.txt\n"
         "\n"
         "Код выхода 2 - ошибка во входных данных (одна строка на stderr).\n";
}

}  // namespace radix
