// The standard streams of radix.exe. The C runtime opens them in text mode,
// where CR LF becomes LF and Ctrl+Z ends the input; the program reads keys and
// writes screens byte for byte, as on Linux, so they are switched to binary.
// A console is told from a pipe or a file by GetConsoleMode (the runtime's
// isatty also says yes for NUL).
#pragma once

#include <cstdio>
#include <string_view>

namespace radix {

void UseBinaryStandardStreams();
bool StandardInputIsConsole();
bool StandardOutputIsConsole();
// The console window of standard output shows the bytes written to it as
// UTF-8 from now on; gives the code page it showed them in before.
unsigned ShowUtf8OnConsoleOutput();
void ShowCodePageOnConsoleOutput(unsigned code_page);
// UTF-8 text to stdout or stderr: to a console as its characters (WriteConsoleW),
// to a pipe or a file as the UTF-8 bytes; false when a write to a pipe or a
// file failed (errno says why).
bool WriteUtf8(std::FILE* stream, std::string_view text);

}  // namespace radix
