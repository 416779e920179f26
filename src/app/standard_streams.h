// Standard output and standard error of the command line, the same bytes on
// every system: UTF-8 text with LF line ends.
#pragma once

#include <cstdio>
#include <string_view>

// Made ready before anything is written: on Windows the streams are switched
// from text mode (LF to CR LF) to binary.
void UseByteExactStandardStreams();
// UTF-8 text to stdout or stderr; a Windows console shows it as its characters.
void PrintUtf8(std::FILE* stream, std::string_view text);
