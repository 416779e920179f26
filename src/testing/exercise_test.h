// The fixture of the exercises' tests: runs a menu item's exercise from the
// table as the sub-menus do, closing message and next-step key included.
#pragma once

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/code_pages.h"
#include "exercises/exercise_runner.h"
#include "testing/session_test.h"
#include "testing/solver_files.h"
#include "ui/menu.h"
#include "ui/report_viewer.h"
#include "ui/word_arguments.h"

namespace radix {

class ExerciseTest : public SessionTest {
 protected:
  // Runs item of sub-menu menu; key answers the closing message. Gives the
  // bytes of the report made last.
  std::string RunItem(int menu, int item, int key = 'x') {
    console.AddKeys({key});
    outcome = RunExercise(session, *FindExercise(menu, item), queue);
    return ReadFileBytes(reports.CurrentName());
  }

  // Runs item of sub-menu menu on the keys given already, the closing
  // message's too; gives its outcome.
  Outcome RunTyped(int menu, int item) {
    EXPECT_EQ(Run([&] { outcome = RunExercise(session, *FindExercise(menu, item), queue); }), -1);
    return outcome;
  }

  // As if the program started anew in a folder without reports.
  void ForgetReports() {
    ProgramTest::ForgetReports();
    reports = ReportNumbering();
  }

  // The report made last and the lines that tempfile.tmp got since the last
  // call, as the files hold them.
  SolverFiles WrittenFiles() {
    const std::string scratch = ReadFileBytes(kScratchFileName);
    SolverFiles files{ReadFileBytes(reports.CurrentName()), scratch.substr(std::min(scratch_seen_, scratch.size()))};
    scratch_seen_ = scratch.size();
    return files;
  }

  // The first screen row that holds the text, 0 when none does.
  int RowWith(const std::string& text) const {
    for (int row = 1; row <= 25; ++row) {
      if (ScreenRow(row).find(text) != std::string::npos) return row;
    }
    return 0;
  }

  // The answer line of the report made last as the closing screen shows it:
  // word by word in rows of 80 columns, a word longer than a row cut at its end.
  std::vector<std::string> ReportAnswerRows() {
    std::string answer;
    for (const std::string& line : ReportScreenLines(ReadFileBytes(reports.CurrentName()))) {
      if (line.starts_with(ScreenText("Ответ: "))) answer = line;
    }
    std::vector<std::string> rows{""};
    std::istringstream words(answer);
    for (std::string word; std::getline(words, word, ' ');) {
      while (!word.empty()) {
        std::string& row = rows.back();
        const int room = 80 - static_cast<int>(row.size()) - (row.empty() ? 0 : 1);
        if (static_cast<int>(word.size()) <= room) {
          row += (row.empty() ? "" : " ") + word;
          word.clear();
        } else if (row.empty()) {
          row = word.substr(0, 80);
          word.erase(0, 80);
          rows.emplace_back();
        } else {
          rows.emplace_back();
        }
      }
    }
    if (rows.back().empty()) rows.pop_back();
    for (std::string& row : rows) row = DosToUtf8(row);
    return rows;
  }

  // Expects the report's answer on the screen from the row on, and the
  // closing message's first line after it.
  void ExpectAnswerAndClosingFrom(int row) {
    const std::vector<std::string> answer = ReportAnswerRows();
    ASSERT_FALSE(answer.empty());
    for (const std::string& answer_row : answer) EXPECT_EQ(ScreenRow(row++), answer_row);
    EXPECT_EQ(ScreenRow(row), "Операция выполнена успешно, результат - файл " + reports.CurrentName());
  }

  SelectionQueue queue;
  Outcome outcome = Outcome::kDone;

 private:
  size_t scratch_seen_ = 0;
};

// The message of the BadInput that parse throws; "" when it throws none.
inline std::string RefusalOf(const std::function<void()>& parse) {
  try {
    parse();
  } catch (const BadInput& bad) {
    return bad.message;
  }
  return "";
}

}  // namespace radix
