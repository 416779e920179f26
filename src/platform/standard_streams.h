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
// Nothing is kept of a failed write: standard output is printed to through
// StandardOutput, which keeps it.
void PrintUtf8(std::FILE* stream, std::string_view text);

// The stream a command prints its output to, standard output (a temporary
// file in tests), with the first of its writes that failed.
class StandardOutput {
 public:
  explicit StandardOutput(std::FILE* stream = stdout) : stream_(stream) {}
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;

  // UTF-8 text, as PrintUtf8 writes it.
  void Print(std::string_view text);
  // Writes out what the stream holds; a fault when anything printed to it was
  // lost (a full disk, /dev/full).
  FileFault Fault();

 private:
  std::FILE* stream_;
  int first_error_ = 0;  // the errno of the first failed write
};

}  // namespace radix
