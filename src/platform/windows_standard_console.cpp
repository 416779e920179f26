// The console of radix.exe run without arguments (platform/standard_console.h):
// a console window is drawn cell by cell, keys from a pipe or a file get the
// pipe console, whose screens a console window then shows as UTF-8.
#include <cstdio>
#include <memory>

#include "platform/pipe_console.h"
#include "platform/standard_console.h"
#include "platform/windows_console.h"
#include "platform/windows_standard_streams.h"

namespace radix {

namespace {

// The pipe console when a console window shows its screens: the screens are
// UTF-8 text, so the window takes UTF-8 while the console lives, then its own
// code page again.
class ShownPipeConsole final : public PipeConsole {
 public:
  ShownPipeConsole() : PipeConsole(0, stdout), own_code_page_(ShowUtf8OnConsoleOutput()) {}
  ShownPipeConsole(const ShownPipeConsole&) = delete;
  ShownPipeConsole& operator=(const ShownPipeConsole&) = delete;
  ~ShownPipeConsole() override {
    std::fflush(stdout);
    ShowCodePageOnConsoleOutput(own_code_page_);
  }

 private:
  unsigned own_code_page_;
};

}  // namespace

std::unique_ptr<Console> OpenStandardConsole(std::string&) {
  UseBinaryStandardStreams();
  if (StandardInputIsConsole()) return std::make_unique<WindowsConsole>();
  if (StandardOutputIsConsole()) return std::make_unique<ShownPipeConsole>();
  return std::make_unique<PipeConsole>(0, stdout);
}

}  // namespace radix
