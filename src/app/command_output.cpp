#include "app/command_output.h"

#include "platform/standard_streams.h"

namespace radix {

int CodeAfterOutput(const std::string& who, int code) {
  if (const FileFault fault = StandardOutputFault()) {
    PrintUtf8(stderr, who + ": " + FileErrorText(*fault) + "\n");
    return 2;
  }
  return code;
}

}  // namespace radix
