// Radix: worked solutions of the exercises on number systems and character codes.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "app/solve_command.h"
#include "platform/console.h"
#include "platform/pipe_console.h"
#include "platform/program_exit.h"
#include "platform/terminal_console.h"
#include "shell/main_menu.h"

namespace {

const char kUsage[] =
    "Использование: radix [--help | --version]\n"
    "               radix solve ... (решение без меню, см. ниже)\n"
    "\n"
    "Radix решает упражнения по системам счисления и кодированию символов\n"
    "(перевод чисел между системами с основаниями от 2 до 16, машинные коды,\n"
    "сложение, умножение и деление в любой системе, кодирование текста по\n"
    "таблицам DOS и Windows) и записывает подробное решение каждого в файл\n"
    "отчёта outputN.txt (кодировка Windows-1251).\n"
    "\n"
    "Программа работает в текущем каталоге: читает и пишет там config.ini\n"
    "(настройки), создаёт tempfile.tmp (черновик) и отчёты output1.txt,\n"
    "output2.txt ... (прежние не перезаписываются: каждый отчёт берёт наименьший\n"
    "свободный номер после предыдущего). Справку help.dat ищет в\n"
    "текущем каталоге, затем рядом с программой, затем в share/radix/.\n"
    "Нужен терминал не меньше 80 x 25. Если стандартный ввод не терминал,\n"
    "клавиши читаются из него, а экран выводится обычным текстом.\n";

int RunWithConsole(Console& console) {
  SetConsole(&console);
  int code = 0;
  std::string message;
  try {
    RunProgram();
  } catch (const ProgramExit& exit) {
    code = exit.code;
    message = exit.message;
  }
  console.Restore();
  if (!message.empty()) std::fprintf(stderr, "%s\n", message.c_str());
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    if (std::strcmp(argv[1], "solve") == 0) return RunSolveCommand(std::vector<std::string>(argv + 2, argv + argc));
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
      std::fputs(kUsage, stdout);
      std::fputs(("\n" + SolveCommandHelp()).c_str(), stdout);
      return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
      std::printf("radix %s\n", RADIX_VERSION);
      return 0;
    }
    std::fprintf(stderr, "radix: неизвестный аргумент %s (см. radix --help)\n", argv[1]);
    return 2;
  }
  if (isatty(STDIN_FILENO)) {
    auto console = std::make_unique<TerminalConsole>();
    return RunWithConsole(*console);
  }
  PipeConsole console(STDIN_FILENO, stdout);
  return RunWithConsole(console);
}
