// Standard output and standard error of the command line, the same bytes on
// every system: UTF-8 text with LF line ends (platform/posix_standard_streams.cpp,
// platform/windows_standard_streams.cpp).
#pragma once

#include <cstdio>
#include <string_view>

#include "platform/file_error.h"

namespace radix {

// Made ready before anything is written: on Windows the streams are switched
// from text mode (LF to CR LF) to binary.
void UseByteExactStandardStreams();
// UTF-8 text to stdout or stderr; a Windows console shows it as its characters.
void PrintUtf8(std::FILE* stream, std::string_view text);
// Writes out what standard output holds; a fault when anything written to it
// was lost (a full disk, /dev/full).
FileFault StandardOutputFault();

}  // namespace radix
