// The console of a run without arguments, chosen by the system the program
// was built for: on Linux the terminal (terminal_console.cpp), or the pipe
// console when standard input is not a terminal; on Windows the console
// window, or the pipe console (windows_standard_console.cpp); in a browser the
// page (web_console.cpp).
#pragma once

#include <memory>
#include <string>

#include "platform/console.h"

namespace radix {

// Null when no console can show the program's screens; shortcoming then says
// why, as one line for standard error.
std::unique_ptr<Console> OpenStandardConsole(std::string& shortcoming);

}  // namespace radix
