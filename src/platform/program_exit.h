// How the program ends. Every way out (the menu's exit item, a fatal screen, a
// file failure, the end of piped input, a signal) throws ProgramExit; main()
// catches it, restores the terminal, prints the message to standard error and
// returns the code. Unwinding closes every open file on the way.
#pragma once

#include <string>

struct ProgramExit {
  int code;
  std::string message;  // one line for standard error, UTF-8; empty for none
};

[[noreturn]] void EndProgram(int code, std::string message = {});
