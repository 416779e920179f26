#include "app/check_command.h"

#include <cstdio>
#include <map>

#include "app/answer_key.h"
#include "app/command_exit.h"
#include "app/command_line.h"
#include "app/solve_command.h"
#include "app/solve_exercises.h"
#include "app/solve_grammar.h"
#include "core/code_pages.h"
#include "exercises/task_kinds.h"
#include "exercises/to_base.h"
#include "platform/files.h"
#include "platform/standard_streams.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

constexpr size_t kMostFileBytes = 1024 * 1024;

int CheckOneAnswer(Files& files, const CommandLine& options, const std::string& pupil) {
  const int precision = CommandPrecision(options, files);
  const Solution solution = SolutionOf({options.words, precision, options.Has("--direct"), ExerciseOptionsOf(options)});
  const Answer& answer = solution.answer;
  if (answer.line.empty()) throw BadInput{"в решении нет строки ответа"};
  const AnswerVerdict verdict = Judge(answer, pupil, precision);
  if (verdict.match == AnswerMatch::kUnreadable) throw BadInput{UnreadableText(answer, pupil)};
  PrintUtf8(stdout, VerdictText(answer, verdict) + "\n");
  return verdict.match == AnswerMatch::kRight ? kExitDone : kExitWrong;
}

std::string ReadWhole(Files& files, const std::string& path, const char* what) {
  if (files.IsDirectory(path)) throw BadInput{std::string(what) + " «" + path + "»: это каталог"};
  const WholeFile file = files.ReadInputFile(path, kMostFileBytes);
  if (file.fault) throw BadInput{std::string(what) + " «" + path + "» не удаётся прочитать: " + file.fault->reason};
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
    const Answer answer = KeyAnswer(ParseTaskKind(key.kinds[k], key.precision), stated[k]);
    const auto pupil = answers.find(static_cast<int>(k + 1));
    std::string verdict_text = "неверно: нет ответа";
    if (pupil != answers.end()) {
      const AnswerVerdict verdict = Judge(answer, pupil->second, key.precision);
      right += verdict.match == AnswerMatch::kRight;
      verdict_text = verdict.match == AnswerMatch::kUnreadable ? "неверно: " + UnreadableText(answer, pupil->second)
                                                               : VerdictText(answer, verdict);
    }
    report += std::to_string(k + 1) + ". " + verdict_text + "\n";
  }
  report += std::to_string(right) + " из " + std::to_string(stated.size()) + "\n";
  PrintUtf8(stdout, report);
  return right == stated.size() ? kExitDone : kExitWrong;
}

const CommandGrammar kCheckGrammar{
    {{"--answer", true},
     {"--precision", true},
     {"--key", true, CheckFolderName},
     {"--variant", true},
     {"--direct"},
     {"--help"}},
    [](const std::string& option) { return UnknownOption(option, "radix check --help"); },
    ExerciseOptionRules};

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
  return std::string(
             "Использование: radix check УПРАЖНЕНИЕ АРГУМЕНТЫ... --answer ОТВЕТ [--precision N]\n"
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
             "Пример: radix check ") +
         kToBaseKind.example +
         " --answer 1100,0110\n"
         "        radix check --key 8б --variant 3 ответы.txt\n"
         "\n"
         "Код выхода 2 - ошибка во входных данных (одна строка на stderr).\n";
}

}  // namespace radix
