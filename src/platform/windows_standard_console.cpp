// The console of radix.exe run without arguments (platform/standard_console.h):
// a console window is drawn cell by cell, keys from a pipe or a file get the
// pipe console, whose screens a console window then shows as UTF-8.
#include <memory>

#include "platform/pipe_console.h"
#include "platform/standard_console.h"
#include "platform/windows_console.h"
#include "platform/windows_standard_streams.h"

namespace radix {

std::unique_ptr<Console> OpenStandardConsole(std::string&) {
  UseBinaryStandardStreams();
  if (StandardInputIsConsole()) return std::make_unique<WindowsConsole>();
  ShowUtf8OnConsoleOutput();
  return std::make_unique<PipeConsole>(0, stdout);
}

}  // namespace radix
