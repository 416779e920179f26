#include "app/solve_command.h"

#include <cstdio>

#include "app/command_line.h"
#include "app/command_output.h"
#include "app/solution_output.h"
#include "app/solve_exercises.h"
#include "app/task_file.h"
#include "core/escaped_text.h"
#include "platform/files.h"
#include "platform/program_exit.h"
#include "platform/standard_streams.h"
#include "ui/settings.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

constexpr int kBadInput = 2;
constexpr int kMismatch = 3;

void CheckOptionsFit(const SolveCommandLine& command_line) {
  const SolveOptions& options = command_line.options;
  if (options.tasks) {
    if (!command_line.words.empty()) throw BadInput{"с --tasks упражнение в командной строке не указывают"};
    if (options.output) throw BadInput{"с --tasks решения пишутся в --output-dir, а не в --output"};
  } else if (options.output_dir) {
    throw BadInput{"--output-dir указывают вместе с --tasks"};
  }
}

int SolveOneExercise(Files& files, const SolveCommandLine& command_line, int precision) {
  const SolveOptions& options = command_line.options;
  const Solution solution = SolveExercise({command_line.words, precision, options.direct});
  if (options.output) {
    WriteSolutionFile(files, *options.output, solution.lines, options.force);
  } else {
    WriteUtf8Lines(stdout, solution.lines);
  }
  return solution.mismatch ? kMismatch : 0;
}

int SolveCommand(const std::vector<std::string>& words, Files& files) {
  try {
    const SolveCommandLine command_line = ParseSolveWords(words, OptionSet::kCommandLine);
    const SolveOptions& options = command_line.options;
    if (options.help) {
      PrintUtf8(stdout, SolveCommandHelp());
      return 0;
    }
    CheckOptionsFit(command_line);
    const int precision = options.precision ? *options.precision : ConfiguredPrecision(files);
    if (options.tasks) {
      const TaskRun run{precision, options.direct, options.force, options.output_dir.value_or("")};
      return RunTaskFile(files, *options.tasks, run, stdout, stderr);
    }
    return SolveOneExercise(files, command_line, precision);
  } catch (const BadInput& bad) {
    PrintUtf8(stderr, EscapedText("radix solve: " + bad.message) + "\n");
    return kBadInput;
  }
}

}  // namespace

// The Precision of config.ini in the current folder when it is a regular
// file; the default one when there is none. A file that is damaged or cannot
// be read is refused in the words the menus end with.
int ConfiguredPrecision(Files& files) {
  if (!files.FileExists(kConfigFileName)) return kDefaultSettings.precision;
  try {
    const SettingsRead read = ReadSettingsFile(files);
    if (read.fault) throw BadInput{FileErrorText(*read.fault)};
    return EffectivePrecision(read.settings);
  } catch (const ProgramExit& failure) {
    throw BadInput{failure.message.substr(failure.message.find(' ') + 1)};
  }
}

// A solution lost on its way to standard output is a failure too.
int RunSolveCommand(const std::vector<std::string>& words, Files& files) {
  UseByteExactStandardStreams();
  return CodeAfterOutput("radix solve", SolveCommand(words, files));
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
         "A и B - десятичные числа; с --direct - числа системы BASE (для divide-codes\n"
         "двоичные).\n"
         "\n"
         "Параметры:\n"
         "  --precision N      не меньше N знаков после точки, N от 0 до 8 (иначе\n"
         "                     из config.ini текущего каталога, а без него 3);\n"
         "                     у числа с большим их числом берутся все, до 20\n"
         "  --direct           арифметика напрямую в системе BASE\n"
         "  --output ФАЙЛ      решение в новый файл ФАЙЛ\n"
         "  --force            заменить уже существующий обычный файл\n"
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
