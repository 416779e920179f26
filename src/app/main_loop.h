// The program's start-up and its outermost loop.
#pragma once

#include <string>

namespace radix {

class Console;
class Files;

// Start-up (settings, scratch file) and the main menu until "Выход" or Esc,
// or until a fatal screen (the 100th report, division by zero, a damaged help
// file). Gives the exit code. program_directory is the executable's folder,
// where help.dat is looked for after the current one. File faults and the
// end of the keys end the program through ProgramExit.
int RunApp(Console& console, Files& files, const std::string& program_directory);

}  // namespace radix
