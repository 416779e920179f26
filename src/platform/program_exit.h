// How the program ends. Every way out (the menu's exit item, a fatal screen, a
// file failure, the end of piped input, a signal at a key wait) throws
// ProgramExit; main() catches it, restores the terminal, prints the message to
// standard error and returns the code. Unwinding closes every open file on the
// way. The one other way out is a signal anywhere else: its handler ends the
// program at once (platform/signals.h).
#pragma once

#include <string>

namespace radix {

struct ProgramExit {
  int code;
  std::string message;  // one line for standard error, UTF-8; empty for none
};

[[noreturn]] void EndProgram(int code, std::string message = {});

}  // namespace radix
