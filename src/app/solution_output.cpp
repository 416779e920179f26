#include "app/solution_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>

#include "app/solve_arguments.h"
#include "core/code_pages.h"
#include "platform/program_exit.h"
#include "platform/text_file.h"

namespace {

// The new file is written here first when it replaces an existing one; the
// number of the process keeps two runs at the same file apart.
std::string NewFileName(const std::string& path) { return path + ".new-" + std::to_string(::getpid()); }

[[noreturn]] void RefuseName(const std::string& path, const char* reason) {
  throw BadInput{"файл «" + path + "»: " + reason};
}

// Creates the file, which must not exist, and writes the lines; a failure of
// the file system throws BadInput with the file's reason.
void WriteNewFile(const std::string& path, const std::vector<std::string>& lines) {
  TextFile file;
  try {
    if (!file.CreateNew(path)) RefuseName(path, "уже есть (--force заменит обычный файл)");
    for (const std::string& line : lines) file.WriteLine(line);
    file.Close();
  } catch (const ProgramExit& failure) {
    if (file.IsOpen()) ::unlink(path.c_str());
    throw BadInput{failure.message.substr(failure.message.find(' ') + 1)};
  }
}

// The UTF-8 of every CP1251 byte, made once: a worksheet of thousands of
// solutions goes through here.
const std::array<std::string, 256>& Utf8OfWindowsBytes() {
  static const std::array<std::string, 256> kUtf8 = [] {
    std::array<std::string, 256> utf8;
    for (int code = 0; code < 256; ++code) utf8[code] = WindowsToUtf8(std::string(1, static_cast<char>(code)));
    return utf8;
  }();
  return kUtf8;
}

}  // namespace

void WriteUtf8Lines(std::FILE* out, const std::vector<std::string>& lines) {
  const std::array<std::string, 256>& utf8 = Utf8OfWindowsBytes();
  std::string text;
  for (const std::string& line : lines) {
    for (const char ch : line) text += utf8[static_cast<unsigned char>(ch)];
    text += '\n';
  }
  std::fwrite(text.data(), 1, text.size(), out);
}

void WriteSolutionFile(const std::string& path, const std::vector<std::string>& lines, bool replace) {
  struct stat info {};
  const bool taken = ::lstat(path.c_str(), &info) == 0;
  if (!taken || !replace) return WriteNewFile(path, lines);
  if (!S_ISREG(info.st_mode)) RefuseName(path, "это не обычный файл, его нельзя заменить");
  const std::string new_name = NewFileName(path);
  WriteNewFile(new_name, lines);
  if (::rename(new_name.c_str(), path.c_str()) != 0) {
    ::unlink(new_name.c_str());
    RefuseName(path, "не удалось заменить");
  }
}
