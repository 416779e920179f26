#include "app/command_exit.h"

#include "core/escaped_text.h"
#include "platform/command_signals.h"
#include "ui/word_arguments.h"

namespace radix {

std::string RefusalLine(std::string_view who, std::string_view message) {
  return EscapedText(std::string(who) + ": " + std::string(message)) + "\n";
}

int RunCommand(const std::string& who, StandardOutput& out, const std::function<int()>& work) {
  UseByteExactStandardStreams();
  int code = kExitDone;
  try {
    code = work();
  } catch (const BadInput& bad) {
    PrintUtf8(stderr, RefusalLine(who, bad.message));
    code = kExitRefused;
  } catch (const Interrupted& interrupted) {
    return interrupted.code;
  }
  // A signal noted after the last look at it: what was written is whole.
  if (const int signalled = NotedSignalCode()) return signalled;
  return CodeAfterOutput(who, out, code);
}

int CodeAfterOutput(const std::string& who, StandardOutput& out, int code) {
  if (const FileFault fault = out.Fault()) {
    PrintUtf8(stderr, who + ": " + FileErrorText(*fault) + "\n");
    return kExitRefused;
  }
  return code;
}

}  // namespace radix
