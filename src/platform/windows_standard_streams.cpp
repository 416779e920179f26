#include "platform/windows_standard_streams.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <string>

#include "platform/standard_streams.h"
#include "platform/windows_text.h"

namespace radix {

namespace {

HANDLE ConsoleOf(std::FILE* stream) {
  HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

FileError StandardOutputError(int error) { return {"стандартный вывод", "записать на", ErrnoReason(error)}; }

}  // namespace

void UseBinaryStandardStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

bool StandardInputIsConsole() { return ConsoleOf(stdin) != nullptr; }

bool StandardOutputIsConsole() { return ConsoleOf(stdout) != nullptr; }

unsigned ShowUtf8OnConsoleOutput() {
  const UINT code_page = GetConsoleOutputCP();
  SetConsoleOutputCP(CP_UTF8);
  return code_page;
}

void ShowCodePageOnConsoleOutput(unsigned code_page) { SetConsoleOutputCP(code_page); }

bool WriteUtf8(std::FILE* stream, std::string_view text) {
  HANDLE console = ConsoleOf(stream);
  if (console == nullptr) {
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
  }
  std::fflush(stream);
  // A console shows LF alone as a new line; it takes the text as characters.
  const std::wstring wide = WideFromUtf8(text);
  DWORD written = 0;
  WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
  return true;
}

void UseByteExactStandardStreams() { UseBinaryStandardStreams(); }

void PrintUtf8(std::FILE* stream, std::string_view text) { WriteUtf8(stream, text); }

void StandardOutput::Print(std::string_view text) {
  if (!WriteUtf8(stream_, text) && first_error_ == 0) first_error_ = errno;
}

FileFault StandardOutput::Fault() {
  if (std::fflush(stream_) != 0) return StandardOutputError(first_error_ != 0 ? first_error_ : errno);
  if (first_error_ != 0 || std::ferror(stream_) != 0)
    return StandardOutputError(first_error_ != 0 ? first_error_ : EIO);
  return {};
}

}  // namespace radix
