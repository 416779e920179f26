// Radix: worked solutions of the exercises on number systems and character codes.
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/check_command.h"
#include "app/command_exit.h"
#include "app/main_loop.h"
#include "app/show_command.h"
#include "app/solve_command.h"
#include "app/variants_command.h"
#include "platform/command_signals.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/program_exit.h"
#include "platform/standard_console.h"
#include "platform/standard_streams.h"
#ifdef _WIN32
#include "platform/windows_text.h"
#endif

namespace radix {
namespace {

const char kUsage[] =
    "Использование: radix [--help | --version]\n"
    "               radix solve ... (решение без меню, см. ниже)\n"
    "               radix show FILE... (отчёты в UTF-8 для любого терминала)\n"
    "               radix variants ... (варианты контрольной с ключом, см. ниже)\n"
    "               radix check ... (проверка ответа, см. ниже)\n"
    "\n"
    "Radix решает упражнения по системам счисления и кодированию символов\n"
    "(перевод чисел между системами с основаниями от 2 до 36, машинные коды,\n"
    "сложение, умножение и деление в любой системе, кодирование текста по\n"
    "таблицам DOS и Windows) и записывает подробное решение каждого в файл\n"
    "отчёта outputN.txt (кодировка Windows-1251). Прочитать отчёт в любом\n"
    "терминале: radix show output1.txt.\n"
    "\n"
    "Программа работает в текущем каталоге: читает и пишет там config.ini\n"
    "(настройки), создаёт tempfile.tmp (черновик) и отчёты output1.txt,\n"
    "output2.txt ... (прежние не перезаписываются: каждый отчёт берёт наименьший\n"
    "свободный номер после предыдущего). Справку help.dat ищет в\n"
    "текущем каталоге, затем рядом с программой, затем в share/radix/.\n"
    "Нужен терминал не меньше 80 x 25. Если стандартный ввод не терминал,\n"
    "клавиши читаются из него, а экран выводится обычным текстом.\n";

// Running out of memory ends the program as its other fatal errors do.
const char kOutOfMemory[] = "radix: программе не хватило памяти";

int RunWithConsole(Console& console, Files& files) {
  int code = 0;
  std::string message;
  try {
    code = RunApp(console, files, ExecutableDirectory());
  } catch (const ProgramExit& exit) {
    code = exit.code;
    message = exit.message;
  } catch (const std::bad_alloc&) {
    code = 2;
    message = kOutOfMemory;
  }
  console.Restore();
  if (!message.empty()) PrintUtf8(stderr, message + "\n");
  return code;
}

// The arguments are UTF-8 text.
int Run(int argc, char** argv) {
  WriteFailsPastFileSizeLimit();
  const std::unique_ptr<Files> files = MakeSystemFiles();
  if (argc > 1) {
    CatchCommandSignals();
    UseByteExactStandardStreams();
    StandardOutput out;
    const std::vector<std::string> words(argv + 2, argv + argc);
    if (std::strcmp(argv[1], "solve") == 0) return RunSolveCommand(words, *files, out);
    if (std::strcmp(argv[1], "show") == 0) return RunShowCommand(words, *files, out);
    if (std::strcmp(argv[1], "variants") == 0) return RunVariantsCommand(words, *files, out);
    if (std::strcmp(argv[1], "check") == 0) return RunCheckCommand(words, *files, out);
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
      out.Print(kUsage);
      out.Print("\n" + SolveCommandHelp());
      out.Print("\n" + VariantsCommandHelp());
      out.Print("\n" + CheckCommandHelp());
      return CodeAfterOutput("radix", out, kExitDone);
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
      out.Print(std::string("radix ") + RADIX_VERSION + "\n");
      return CodeAfterOutput("radix", out, kExitDone);
    }
    PrintUtf8(stderr, RefusalLine("radix", std::string("неизвестный аргумент ") + argv[1] + " (см. radix --help)"));
    return kExitRefused;
  }
  std::string shortcoming;
  const std::unique_ptr<Console> console = OpenStandardConsole(shortcoming);
  if (!console) {
    PrintUtf8(stderr, shortcoming + "\n");
    return 2;
  }
  return RunWithConsole(*console, *files);
}

int RunToEnd(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::bad_alloc&) {
    PrintUtf8(stderr, std::string(kOutOfMemory) + "\n");
    return 2;
  }
}

}  // namespace
}  // namespace radix

#ifdef _WIN32
// Windows passes the arguments as UTF-16.
int wmain(int argc, wchar_t** wide_argv) {
  std::vector<std::string> arguments;
  for (int i = 0; i < argc; ++i) arguments.push_back(radix::Utf8FromWide(wide_argv[i]));
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  return radix::RunToEnd(argc, argv.data());
}
#else
int main(int argc, char** argv) { return radix::RunToEnd(argc, argv); }
#endif
