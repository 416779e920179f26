#include "app/variants_command.h"

#include <cstdio>
#include <random>

#include "app/command_exit.h"
#include "app/command_line.h"
#include "app/solution_output.h"
#include "app/variant_files.h"
#include "core/counted_nouns.h"
#include "exercises/addition.h"
#include "exercises/encode_text.h"
#include "exercises/machine_code.h"
#include "exercises/to_base.h"
#include "exercises/to_decimal.h"
#include "platform/files.h"
#include "platform/standard_streams.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

constexpr int kMostVariants = 99;
constexpr size_t kMostTasks = 200;  // a variant's

struct VariantsRequest {
  int count = 0;
  std::uint64_t seed = 0;
  bool seed_given = false;
  int precision = kDefaultPrecision;
  std::string output_dir = ".";
  bool force = false;
  bool moodle = false;
  std::vector<TaskKind> kinds;
};

int CountArgument(const std::string& text) {
  const bool digits = !text.empty() && text.size() <= 2 && text.find_first_not_of("0123456789") == std::string::npos;
  const int count = digits ? std::stoi(text) : 0;
  if (count < 1 || count > kMostVariants) RefuseArgument("--count", text, "нужно число вариантов от 1 до 99");
  return count;
}

std::uint64_t SeedArgument(const std::string& text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
    RefuseArgument("--seed", text, "нужно целое число без знака");
  }
  std::uint64_t seed = 0;
  for (char ch : text) {
    const std::uint64_t digit = static_cast<std::uint64_t>(ch - '0');
    if (seed > (UINT64_MAX - digit) / 10) RefuseArgument("--seed", text, "число больше 18446744073709551615");
    seed = seed * 10 + digit;
  }
  return seed;
}

// A seed short enough to write down, when none is given.
std::uint64_t ChosenSeed() { return std::random_device{}() % 1000000; }

VariantsRequest ReadRequest(const CommandLine& options) {
  VariantsRequest request;
  const std::optional<std::string> count = options.Value("--count");
  if (!count) throw BadInput{"не указано число вариантов --count N"};
  request.count = CountArgument(*count);
  if (const std::optional<std::string> seed = options.Value("--seed")) {
    request.seed = SeedArgument(*seed);
    request.seed_given = true;
  } else {
    request.seed = ChosenSeed();
  }
  if (const std::optional<std::string> precision = options.Value("--precision")) {
    request.precision = PrecisionArgument(*precision);
  }
  request.output_dir = options.Value("--output-dir").value_or(".");
  request.force = options.Has("--force");
  request.moodle = options.Has("--moodle");
  if (options.words.empty()) throw BadInput{"не названо ни одного задания (список: radix variants --help)"};
  if (options.words.size() > kMostTasks) {
    throw BadInput{"ОШИБКА, в варианте не больше " + CountedNoun(kMostTasks, kTasksNoun)};
  }
  for (const std::string& name : options.words) request.kinds.push_back(ParseTaskKind(name, request.precision));
  return request;
}

const CommandGrammar kVariantsGrammar{
    {{"--count", true},
     {"--seed", true},
     {"--precision", true},
     {"--output-dir", true, CheckFolderName},
     {"--force"},
     {"--moodle"},
     {"--help"}},
    [](const std::string& option) { return UnknownOption(option, "radix variants --help"); }};

int VariantsCommand(const std::vector<std::string>& words, Files& files, StandardOutput& out) {
  const CommandLine options = ParseCommandLine(words, kVariantsGrammar);
  if (options.Has("--help")) {
    out.Print(VariantsCommandHelp());
    return kExitDone;
  }
  const VariantsRequest request = ReadRequest(options);
  if (!request.seed_given) {
    PrintUtf8(stderr, "radix variants: зерно " + std::to_string(request.seed) + " (--seed " +
                          std::to_string(request.seed) + " даст те же варианты)\n");
  }
  const GeneratedTest test{request.seed, request.precision, request.kinds,
                           DrawVariants(request.kinds, request.count, request.seed)};
  bool mismatch = false;
  WriteTestFiles(
      files, TestFileNames(test.variants.size(), request.moodle),
      [&](const TestFileSink& add) { mismatch = MakeTestFiles(test, request.moodle, add); }, request.output_dir,
      request.force);
  return SolvedCode(mismatch);
}

// The kinds of the help's example, in two lines.
std::string ExampleKinds() {
  return std::string(kToBaseKind.word) + ":2 \\\n          " + kToDecimalKind.kind_example + " " +
         kAdditionKind.kind_example + " " + kMachineCodeKind.kind_example + " " + kEncodingKind.kind_example;
}

}  // namespace

int RunVariantsCommand(const std::vector<std::string>& words, Files& files, StandardOutput& out) {
  return RunCommand("radix variants", out, [&] { return VariantsCommand(words, files, out); });
}

std::string VariantsCommandHelp() {
  return "Использование: radix variants --count N [--seed S] [--output-dir КАТАЛОГ]\n"
         "                      [--precision P] [--force] [--moodle] ЗАДАНИЕ...\n"
         "\n"
         "Делает N вариантов (от 1 до 99) контрольной работы, в которой задания\n"
         "идут в порядке, в котором названы, с числами, подобранными для каждого\n"
         "варианта, и пишет в КАТАЛОГ (по умолчанию текущий):\n"
         "  вариант01.txt ...  задания варианта для ученика\n"
         "  решения01.txt ...  подробные решения заданий варианта\n"
         "  ключ.txt           ответы всех вариантов\n"
         "  задания.txt        все варианты подряд, для печати\n"
         "  варианты.html      то же, по варианту на страницу, и ключ (UTF-8)\n"
         "  задачи01.txt ...   варианты как файлы для radix solve --tasks (UTF-8)\n"
         "  варианты.xml       с --moodle: вопросы для Moodle (формат Moodle XML, UTF-8)\n"
         "Остальные файлы - Windows-1251 с CR LF, как отчёты.\n"
         "\n"
         "Задания (упражнения radix solve с выбором через \":\"):\n" +
         TaskKindsHelp() +
         "BASE - основание от 2 до 36 (to-base:20, to-decimal:36);\n"
         "periodic - дробь, которая в системе BASE не кончается (период до 4 цифр);\n"
         "direct - арифметика напрямую в системе BASE.\n"
         "COUNT - сколько чисел (2-10); ENCODING - кодировка, как у radix solve.\n"
         "Числа задания у всех вариантов одной длины (не 0 и не 1, два числа разные):\n"
         "  to-base, add, multiply, divide - десятичные, 3 цифры целой части (у\n"
         "    множителей 2, у делителя 1), дробь одной длины (у второго множителя и\n"
         "    у делителя её нет); в системе BASE целая часть - одной длины или на\n"
         "    цифру длиннее;\n"
         "  to-decimal - 3 цифры целой части (в двоичной 7; без дроби - больше, в\n"
         "    троичной 6), дробь одной длины;\n"
         "  bin-to-oct - 8 цифр до точки и 4 после, bin-to-hex - 10 и 6;\n"
         "  oct-to-bin, hex-to-bin - 3 цифры до точки и 2 после;\n"
         "  с direct: add - 3 цифры до точки и 1 после (в двоичной 5 и 2),\n"
         "    multiply - 2 и 1 (4 и 2), divide - делимое 3 и 1 (6 и 2), делитель\n"
         "    из 2 цифр (3);\n"
         "  divide-codes - делимое от 4 до 7 с дробью, делитель от 10 до 15;\n"
         "    с direct - делимое из 4 двоичных цифр до точки и 2 после, делитель\n"
         "    из 5; знаки любые;\n"
         "  encode, decode - текст из 7 символов;\n"
         "  unknown-digit - два числа из 5 цифр; bases-ending - число из 3 цифр и\n"
         "    окончание из 2; find-base - запись из 3 цифр; sum - числа по очереди из\n"
         "    8 двоичных, 3 восьмеричных и 3 шестнадцатеричных цифр; text-size -\n"
         "    текст из 7 символов; compare - числа от 256 до 511 из 9 двоичных, 3\n"
         "    восьмеричных и 3 шестнадцатеричных цифр; count-between - из 4\n"
         "    восьмеричных и 3 шестнадцатеричных цифр.\n"
         "Числа кода - из 7 двоичных цифр (64-127 по модулю): у обратного и\n"
         "дополнительного кода всегда отрицательные, у прямого - в вариантах\n"
         "01, 03, 05 ..., в остальных положительные.\n"
         "\n"
         "Параметры:\n"
         "  --count N          число вариантов, от 1 до 99\n"
         "  --seed S           целое число: с тем же S - те же варианты (без него\n"
         "                     S выбирается и пишется на stderr)\n"
         "  --precision P      знаков после точки, от 0 до 8 (по умолчанию 3)\n"
         "  --output-dir КАТАЛОГ\n"
         "  --force            заменить прежние варианты в КАТАЛОГЕ, все их файлы\n"
         "                     (без него при любом занятом имени не пишется ничего)\n"
         "  --moodle           ещё и варианты.xml: по категории $course$/Radix/Задание K\n"
         "                     на задание, в ней по вопросу с кратким ответом на\n"
         "                     вариант (регистр не важен; решение - общий отзыв);\n"
         "                     тест из случайных вопросов категорий даёт соседям\n"
         "                     разные задания\n"
         "Файлы пишутся все или ни одного: прерванный запуск оставляет прежние.\n"
         "\n"
         "Пример: radix variants --count 25 --seed 2024 --output-dir 8б " +
         ExampleKinds() +
         "\n"
         "\n"
         "Код выхода: 2 - ошибка во входных данных (одна строка на stderr),\n"
         "3 - самопроверка какого-то решения не сошлась, 0 - всё сделано.\n";
}

}  // namespace radix
