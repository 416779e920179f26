#include "app/solution_output.h"

#include <array>
#include <cstdio>
#include <filesystem>

#include "ui/word_arguments.h"
#include "app/standard_streams.h"
#include "core/code_pages.h"
#include "platform/program_exit.h"
#include "platform/text_file.h"

namespace {

// The most names tried beside a file that is replaced.
constexpr int kMostNewNames = 100;

[[noreturn]] void RefuseName(const std::string& path, const char* reason) {
  throw BadInput{"файл «" + path + "»: " + reason};
}

// Creates the file and writes the lines; false, with nothing written, when the
// name is taken by anything. A failure of the file system throws BadInput
// with the file's reason and leaves no file behind.
bool TryWriteNewFile(const std::string& path, const std::vector<std::string>& lines) {
  TextFile file;
  try {
    if (!file.CreateNew(path)) return false;
    for (const std::string& line : lines) file.WriteLine(line);
    file.Close();
    return true;
  } catch (const ProgramExit& failure) {
    std::error_code ignored;
    if (file.IsOpen()) std::filesystem::remove(path, ignored);
    throw BadInput{failure.message.substr(failure.message.find(' ') + 1)};
  }
}

// Writes the lines into a new file beside path: path.new, or path.new1 and
// on when that is taken. Gives its name.
std::string WriteBeside(const std::string& path, const std::vector<std::string>& lines) {
  for (int i = 0; i < kMostNewNames; ++i) {
    const std::string name = path + ".new" + (i == 0 ? "" : std::to_string(i));
    if (TryWriteNewFile(name, lines)) return name;
  }
  RefuseName(path, "не удалось создать новый файл рядом с ним");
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
  PrintUtf8(out, text);
}

void WriteSolutionFile(const std::string& path, const std::vector<std::string>& lines, bool replace) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
  if (!std::filesystem::exists(status) || !replace) {
    if (!TryWriteNewFile(path, lines)) RefuseName(path, "уже есть (--force заменит обычный файл)");
    return;
  }
  if (!std::filesystem::is_regular_file(status)) RefuseName(path, "это не обычный файл, его нельзя заменить");
  const std::string new_name = WriteBeside(path, lines);
  std::filesystem::rename(new_name, path, error);
  if (error) {
    std::filesystem::remove(new_name, error);
    RefuseName(path, "не удалось заменить");
  }
}
