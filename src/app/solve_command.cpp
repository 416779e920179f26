#include "app/solve_command.h"

#include <cstdio>

#include "app/command_exit.h"
#include "app/solution_output.h"
#include "app/solve_exercises.h"
#include "app/solve_grammar.h"
#include "app/task_file.h"
#include "exercises/division_in_codes.h"
#include "platform/files.h"
#include "platform/standard_streams.h"
#include "ui/settings.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

void CheckOptionsFit(const CommandLine& line) {
  if (line.Value("--tasks")) {
    if (!line.words.empty()) throw BadInput{"с --tasks упражнение в командной строке не указывают"};
    if (line.Value("--output")) throw BadInput{"с --tasks решения пишутся в --output-dir, а не в --output"};
    if (!ExerciseOptionsOf(line).empty()) throw BadInput{"с --tasks параметры упражнений указывают в строке задач"};
  } else if (line.Value("--output-dir")) {
    throw BadInput{"--output-dir указывают вместе с --tasks"};
  }
}

int WriteOneSolution(Files& files, const CommandLine& line, int precision, StandardOutput& out) {
  const Solution solution = SolutionOf({line.words, precision, line.Has("--direct"), ExerciseOptionsOf(line)});
  if (const std::optional<std::string> output = line.Value("--output")) {
    WriteSolutionFile(files, *output, solution.lines, line.Has("--force"));
  } else {
    WriteUtf8Lines(out, solution.lines);
  }
  return SolvedCode(solution.mismatch);
}

int ExitCodeOfWords(const std::vector<std::string>& words, Files& files, StandardOutput& out) {
  const CommandLine line = ParseCommandLine(words, kSolveGrammar);
  if (line.Has("--help")) {
    out.Print(SolveCommandHelp());
    return kExitDone;
  }
  CheckOptionsFit(line);
  const int precision = CommandPrecision(line, files);
  if (const std::optional<std::string> tasks = line.Value("--tasks")) {
    const TaskRun run{precision, line.Has("--direct"), line.Has("--force"), line.Value("--output-dir").value_or("")};
    return RunTaskFile(files, *tasks, run, out, stderr);
  }
  return WriteOneSolution(files, line, precision, out);
}

}  // namespace

namespace {

// The Precision of config.ini in the current folder when it is a regular
// file; the default one when there is none. A file that is damaged or cannot
// be read is refused in the words the menus end with.
int ConfiguredPrecision(Files& files) {
  if (!files.FileExists(kConfigFileName)) return kDefaultSettings.precision;
  const SettingsReading reading = ReadSettings(files);
  if (reading.file_fault) throw BadInput{FileErrorText(*reading.file_fault)};
  if (!reading.damage.empty()) throw BadInput{reading.damage};
  return EffectivePrecision(reading.settings);
}

}  // namespace

int CommandPrecision(const CommandLine& line, Files& files) {
  const std::optional<std::string> precision_word = line.Value("--precision");
  return precision_word ? PrecisionArgument(*precision_word) : ConfiguredPrecision(files);
}

// A solution lost on its way to standard output is a failure too.
int RunSolveCommand(const std::vector<std::string>& words, Files& files, StandardOutput& out) {
  return RunCommand("radix solve", out, [&] { return ExitCodeOfWords(words, files, out); });
}

std::string SolveCommandHelp() {
  return "Использование: radix solve УПРАЖНЕНИЕ АРГУМЕНТЫ... [ПАРАМЕТРЫ]\n"
         "               radix solve --tasks ФАЙЛ [--output-dir КАТАЛОГ] [ПАРАМЕТРЫ]\n"
         "\n"
         "Пишет подробное решение упражнения, те же строки, что и отчёт, на\n"
         "стандартный вывод (UTF-8) или в файл (--output, Windows-1251, CR LF).\n"
         "\n"
         "Упражнения:\n" +
         ExercisesHelp() +
         "\n"
         "BASE - основание от 2 до 36, цифры 0-9 и A-Z (буквы любого регистра).\n"
         "A и B - десятичные числа; с --direct - числа системы BASE (для " +
         kDivisionInCodesKind.word +
         "\n"
         "двоичные). BASE:NUMERAL - число и его основание: 16:1A. ENCODING - cp1251,\n"
         "cp866, koi8-r, utf-8, utf-16, utf-32 или 8, 16, 32 бита на символ.\n"
         "\n"
         "Параметры:\n"
         "  --precision N      не меньше N знаков после точки, N от 0 до 8 (иначе\n"
         "                     из config.ini текущего каталога, а без него 3);\n"
         "                     у числа с большим их числом берутся все, до 20\n"
         "  --direct           арифметика напрямую в системе BASE\n"
         "  --output ФАЙЛ      решение в новый файл ФАЙЛ\n"
         "  --force            заменить уже существующий обычный файл, а с\n"
         "                     --output-dir - все прежние taskN.txt КАТАЛОГА\n"
         "  --tasks ФАЙЛ       по упражнению в строке; пустые строки и строки с #\n"
         "                     пропускаются; каждое решение - после строки\n"
         "                     \"=== задача N: ... ===\" или в КАТАЛОГ/taskN.txt\n"
         "  --output-dir КАТАЛОГ\n"
         "  --                 дальше только аргументы\n"
         "Аргумент с одним \"-\" впереди - число: -5.25, -FF.\n"
         "\n"
         "Код выхода: 2 - ошибка во входных данных (одна строка на stderr),\n"
         "3 - самопроверка не сошлась, 0 - всё решено.\n";
}

}  // namespace radix
