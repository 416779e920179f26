#include "testing/program_test.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/code_pages.h"
#include "platform/program_exit.h"

namespace radix {

void ProgramTest::SetUp() {
  previous_directory_ = std::filesystem::current_path().string();
  std::string pattern = (std::filesystem::temp_directory_path() / "radix-test-XXXXXX").string();
  directory = mkdtemp(pattern.data());
  std::filesystem::current_path(directory);
}

void ProgramTest::TearDown() {
  // The directory is left first, as Windows does not delete a process's current directory.
  std::filesystem::current_path(previous_directory_);
  std::error_code ignored;
  // A test may have taken rights away, and without them remove_all could not empty the directory.
  // Errors of both calls are dropped.
  std::filesystem::permissions(directory, std::filesystem::perms::owner_all, ignored);
  std::filesystem::remove_all(directory, ignored);
}

int ProgramTest::Run(const std::function<void()>& body) {
  try {
    body();
  } catch (const ProgramExit& exit) {
    exit_message = exit.message;
    return exit.code;
  }
  // exit_message is not cleared here, so it keeps what an earlier Run stored.
  return -1;
}

std::string ProgramTest::ScreenRow(int row) const {
  std::string text;
  for (const ScreenCell& cell : console.Screen().RowCells(row)) {
    text += EncodeUtf8(cell.beyond_dos != 0 ? cell.beyond_dos : DosCharToUnicode(cell.ch));
  }
  return text.erase(text.find_last_not_of(' ') + 1);
}

int ProgramTest::ColorAt(int column, int row) const { return console.Screen().Cell(column, row).color; }

void ProgramTest::ForgetReports() {
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("output") && name.ends_with(".txt")) std::filesystem::remove(entry.path());
  }
}

void ProgramTest::WriteRawFile(const std::string& name, const std::string& bytes) const {
  // Binary mode keeps a bare LF as it is, where Windows text mode would write CR LF.
  std::ofstream(name, std::ios::binary) << bytes;
}

bool LinksAreSeen() {
#ifdef _WIN32
  // The probe runs once, at the first call, and the answer holds for the whole process.
  static const bool seen = [] {
    const wchar_t kProbe[] = L"radix-link-probe";
    if (!CreateSymbolicLinkW(kProbe, L"nowhere", SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE)) return false;
    const DWORD attributes = GetFileAttributesW(kProbe);
    DeleteFileW(kProbe);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
  }();
  return seen;
#else
  return true;
#endif
}

std::string ReadFileBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string WindowsLines(const std::vector<std::string>& utf8_lines) {
  std::string bytes;
  for (const std::string& line : utf8_lines) bytes += FileText(line) + "\r\n";
  return bytes;
}

std::string ConfigText(int main_color, int error_color, int info_color, int precision) {
  return WindowsLines({"Основной цвет = " + std::to_string(main_color),
                       "Цвет сообщений об ошибках = " + std::to_string(error_color),
                       "Цвет информационных сообщений = " + std::to_string(info_color),
                       "Точность подсчётов = " + std::to_string(precision)});
}

}  // namespace radix
