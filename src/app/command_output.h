// The end of a command that writes to standard output: what it wrote must
// have reached it whole (a full disk, /dev/full).
#pragma once

#include <string>

namespace radix {

// The command's exit code, or 2 when what it wrote to standard output was
// lost; that is told on standard error after who ("radix solve").
int CodeAfterOutput(const std::string& who, int code);

}  // namespace radix
