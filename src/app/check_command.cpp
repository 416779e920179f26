#include "app/check_command.h"

#include <cstdio>
#include <map>

#include "app/answer_key.h"
#include "app/class_marking.h"
#include "app/command_exit.h"
#include "app/command_line.h"
#include "app/pupil_answers.h"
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

int CheckOneAnswer(Files& files, const CommandLine& options, const std::string& pupil, StandardOutput& out) {
  const int precision = CommandPrecision(options, files);
  const Solution solution = SolutionOf({options.words, precision, options.Has("--direct"), ExerciseOptionsOf(options)});
  const Answer& answer = solution.answer;
  if (answer.line.empty()) throw BadInput{"в решении нет строки ответа"};
  const AnswerVerdict verdict = Judge(answer, pupil, precision);
  if (verdict.match == AnswerMatch::kUnreadable) throw BadInput{UnreadableText(answer, pupil)};
  out.Print(VerdictText(verdict) + "\n");
  return verdict.match == AnswerMatch::kRight ? kExitDone : kExitWrong;
}

std::string ReadWhole(Files& files, const std::string& path, const char* what) {
  if (files.IsDirectory(path)) throw BadInput{std::string(what) + " «" + path + "»: это каталог"};
  const WholeFile file = files.ReadInputFile(path, kMostFileBytes);
  if (file.fault) throw BadInput{std::string(what) + " «" + path + "» не удаётся прочитать: " + file.fault->reason};
  if (file.too_large) throw BadInput{std::string(what) + " «" + path + "»: он больше 1 МиБ"};
  return file.bytes;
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

AnswerKey ReadKeyOf(Files& files, const std::string& key_dir) {
  return ReadKey(WindowsToUtf8(ReadWhole(files, files.PathInFolder(key_dir, "ключ.txt"), "ключ")));
}

int CheckAnswerFile(Files& files, const CommandLine& options, const std::string& key_dir, StandardOutput& out) {
  if (options.words.size() != 1) throw BadInput{"с --key нужен один файл ответов"};
  const AnswerKey key = ReadKeyOf(files, key_dir);
  const int variant = VariantArgument(options.Value("--variant"), key.results.size());
  const PupilAnswers answers = ReadPupilAnswers(AsUtf8(ReadWhole(files, options.words[0], "файл ответов")));
  const Marking marking = MarkAnswers(key, variant, answers);
  std::string report;
  for (const std::string& line : marking.lines) report += line + "\n";
  report += std::to_string(marking.RightCount()) + " из " + std::to_string(marking.right.size()) + "\n";
  out.Print(report);
  return marking.RightCount() == marking.right.size() && answers.faults.empty() ? kExitDone : kExitWrong;
}

// The class's files marked into итоги.csv and итоги.html of its folder; a
// line a pupil each on stdout.
int CheckClass(Files& files, const CommandLine& options, const std::string& key_dir, const std::string& folder,
               StandardOutput& out) {
  if (!options.words.empty() || options.Value("--variant")) {
    throw BadInput{"с --class варианты берутся из файлов учеников: ни --variant, ни ФАЙЛА не нужно"};
  }
  const std::optional<std::string> marks = options.Value("--marks");
  const MarkScale scale = marks ? MarkScaleArgument(*marks) : MarkScale{};
  const ClassResults results = MarkClass(files, ReadKeyOf(files, key_dir), folder, scale);
  WriteClassResults(files, results, folder);
  std::string report;
  for (const PupilResult& pupil : results.pupils) {
    size_t right = 0;
    for (const bool task : pupil.right) right += task;
    report += pupil.pupil + ": вариант " + std::to_string(pupil.variant) + ", " + std::to_string(right) + " из " +
              std::to_string(results.tasks) + ", оценка " + std::to_string(pupil.mark) + "\n";
  }
  for (const UnmarkedFile& file : results.unmarked) report += file.pupil + ": не проверен: " + file.reason + "\n";
  out.Print(report);
  return results.unmarked.empty() ? kExitDone : kExitWrong;
}

const CommandGrammar kCheckGrammar{
    {{"--answer", true},
     {"--precision", true},
     {"--key", true, CheckFolderName},
     {"--variant", true},
     {"--class", true, CheckFolderName},
     {"--marks", true},
     {"--direct"},
     {"--help"}},
    [](const std::string& option) { return UnknownOption(option, "radix check --help"); },
    ExerciseOption};

int CheckCommand(const std::vector<std::string>& words, Files& files, StandardOutput& out) {
  const CommandLine options = ParseCommandLine(words, kCheckGrammar);
  if (options.Has("--help")) {
    out.Print(CheckCommandHelp());
    return kExitDone;
  }
  const std::optional<std::string> key_dir = options.Value("--key");
  const std::optional<std::string> class_dir = options.Value("--class");
  if (class_dir && !key_dir) throw BadInput{"с --class нужен и --key КАТАЛОГ"};
  if (options.Value("--marks") && !class_dir) throw BadInput{"--marks ставит оценки классу: нужен --class ПАПКА"};
  if (class_dir) return CheckClass(files, options, *key_dir, *class_dir, out);
  if (key_dir) return CheckAnswerFile(files, options, *key_dir, out);
  const std::optional<std::string> answer = options.Value("--answer");
  if (!answer) throw BadInput{"не указан ответ --answer ОТВЕТ (или --key КАТАЛОГ)"};
  return CheckOneAnswer(files, options, *answer, out);
}

}  // namespace

int RunCheckCommand(const std::vector<std::string>& words, Files& files, StandardOutput& out) {
  return RunCommand("radix check", out, [&] { return CheckCommand(words, files, out); });
}

std::string CheckCommandHelp() {
  return std::string(
             "Использование: radix check УПРАЖНЕНИЕ АРГУМЕНТЫ... --answer ОТВЕТ [--precision N]\n"
             "                          [--direct]\n"
             "               radix check --key КАТАЛОГ --variant K ФАЙЛ\n"
             "               radix check --key КАТАЛОГ --class ПАПКА [--marks 85,65,40]\n"
             "\n"
             "Говорит, верен ли ОТВЕТ упражнения (упражнения те же, что у radix solve):\n"
             "\"верно\" (код 0) или \"неверно: \" и почему, не называя ответа: \"не та цифра\n"
             "в 3-м знаке после точки\", \"не тот знак\", \"мало знаков - ...\" (код 1). Число\n"
             "сравнивается как число системы ответа: 1100.0110 = 1100.011, \",\" = \".\",\n"
             "буквы любые, период в скобках: 0.0(0011); бесконечную дробь можно оборвать\n"
             "или округлить не раньше, чем через N знаков после точки (с --key - если\n"
             "задание не просит период). Код - в форме со знаковой точкой (1.011, 1.1011)\n"
             "или цифрами ячейки задания либо более широкой с продолженным знаком\n"
             "(11111011, 111111111011); коды текста - по порядку; текст - по символам.\n"
             "\n"
             "С --key: ФАЙЛ - ответы ученика (UTF-8 или Windows-1251), по строке на\n"
             "задание, с его номером: \"3. 1100.011\"; они сверяются с вариантом K ключа\n"
             "КАТАЛОГ/ключ.txt, который сделал radix variants. Пишет строку на задание и\n"
             "сколько верно (\"4 из 5\"); непрочитанная строка - \"строка 4 не прочитана: ...\",\n"
             "остальные проверяются. Код 0, если верно всё, иначе 1.\n"
             "\n"
             "С --class: каждый файл .txt в ПАПКЕ - ответы ученика; вариант - в первой\n"
             "строке (\"вариант 7\") или в имени (\"07 Иванов.txt\", \"вариант07-Иванов.txt\"),\n"
             "ученик - имя файла без варианта. В ПАПКУ пишутся (заново при каждом запуске)\n"
             "итоги.csv (UTF-8, поля через \";\": ученик, вариант, + или - по заданиям,\n"
             "сколько верно, оценка) и итоги.html (та же таблица и сколько учеников решили\n"
             "каждое задание). Оценки по доле верных: --marks 85,65,40 - \"5\" от 85 %,\n"
             "\"4\" от 65 %, \"3\" от 40 %, иначе \"2\" (так по умолчанию). Файл без варианта\n"
             "или с вариантом, которого нет в ключе, попадает в итоги с причиной (код 1).\n"
             "\n"
             "Пример: radix check ") +
         kToBaseKind.example +
         " --answer 1100,0110\n"
         "        radix check --key 8б --variant 3 ответы.txt\n"
         "        radix check --key 8б --class 8б/ответы\n"
         "\n"
         "Код выхода 2 - ошибка во входных данных (одна строка на stderr).\n";
}

}  // namespace radix
