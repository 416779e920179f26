#include "app/solution_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "app/solve_arguments.h"
#include "core/code_pages.h"
#include "platform/program_exit.h"
#include "platform/text_file.h"

namespace {

// The new file is written here first when it replaces an existing one.
std::string NewFileName(const std::string& path) { return path + ".new"; }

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

}  // namespace

void WriteUtf8Lines(std::FILE* out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    const std::string text = WindowsToUtf8(line);
    std::fwrite(text.data(), 1, text.size(), out);
    std::fputc('\n', out);
  }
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
