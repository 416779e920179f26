// What the tests share: a fixture that runs the program's code in a fresh
// temporary directory on a TestConsole, and helpers to read screens and files.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "testing/test_console.h"

namespace radix {

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs body until it returns or the program ends; gives the exit code, or -1
  // when body returned. The message of the end is kept in exit_message.
  int Run(const std::function<void()>& body);

  // A screen row as UTF-8, without trailing blanks; a character beyond CP866 as itself.
  std::string ScreenRow(int row) const;
  int ColorAt(int column, int row) const;
  // As if the program started anew in a folder without reports: removes every
  // output<N>.txt.
  void ForgetReports();
  // Writes a file with the given raw bytes into the test's directory.
  void WriteRawFile(const std::string& name, const std::string& bytes) const;

  TestConsole console;
  std::unique_ptr<Files> system_files = MakeSystemFiles();
  Files& files = *system_files;  // the files of the system, in the test's directory
  std::string exit_message;
  std::string directory;

 private:
  std::string previous_directory_;
};

// Whether a link shows as a link here. Wine's links are the Unix ones, which
// every Windows call follows, so its tests of links skip (with kLinksUnseen).
bool LinksAreSeen();
inline constexpr const char* kLinksUnseen = "links are followed by every call here (Wine): not checked";

// The bytes of a file ("" when it cannot be read).
std::string ReadFileBytes(const std::string& name);
// UTF-8 lines as a file of the program: CP1251, each line ended by CR LF.
std::string WindowsLines(const std::vector<std::string>& utf8_lines);
// A config.ini that holds exactly these values.
std::string ConfigText(int main_color, int error_color, int info_color, int precision);

}  // namespace radix
