// The new main loop against the live one: the same keys give the same screens
// (every character and colour of every screenful), files and exit code.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/help_location.h"
#include "app/main_loop.h"
#include "settings/settings.h"
#include "shell/main_menu.h"
#include "testing/program_test.h"

namespace {

// Keeps every screenful as it is cleared, every row that scrolls off, and the last screen.
class RecordingConsole : public TestConsole {
 public:
  RecordingConsole() {
    screen_.on_scroll = [this](const ScreenBuffer::Row& row) { record_.push_back(RowRecord(row)); };
  }
  std::vector<std::string> Record() {
    BeforeClear();
    return record_;
  }

 protected:
  void BeforeClear() override {
    for (int row = 1; row <= ScreenBuffer::kRows; ++row) record_.push_back(RowRecord(screen_.RowCells(row)));
    record_.push_back("cursor " + std::to_string(CursorColumn()) + "," + std::to_string(CursorRow()) + " colour " +
                      std::to_string(screen_.Color()));
  }

 private:
  static std::string RowRecord(const ScreenBuffer::Row& row) {
    std::string text;
    for (const ScreenCell& cell : row) {
      text += static_cast<char>(cell.ch);
      text += static_cast<char>('a' + cell.color);
    }
    return text;
  }

  std::vector<std::string> record_;
};

struct RunRecord {
  int code;
  std::string message;
  std::vector<std::string> screens;
  std::string config;
  std::string scratch;
  std::string reports;  // the name and bytes of every report, in the order of the names
};

// Every output<N>.txt of the current folder.
std::string ReportsInFolder() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("output")) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  std::string reports;
  for (const std::string& name : names) reports += name + "\n" + ReadFileBytes(name) + "\n";
  return reports;
}

class SameScreensTest : public ProgramTest {
 protected:
  RunRecord RunIn(const std::string& folder, const std::vector<int>& keys, bool live) {
    std::filesystem::create_directory(directory + "/" + folder);
    std::filesystem::current_path(directory + "/" + folder);
    if (!config_.empty()) WriteRawFile("config.ini", config_);
    RecordingConsole recording;
    for (int key : keys) recording.AddKeys({key});
    SetConsole(&recording);
    exit_message.clear();
    int code = -1;
    if (live) {
      code = Run([] { RunProgram(); });
    } else {
      code = Run([&] { code = RunApp(recording, ExecutableDirectory()); });
      if (code == -1) code = returned_code_;
    }
    RunRecord record{code, exit_message, recording.Record(), ReadFileBytes("config.ini"),
                     ReadFileBytes("tempfile.tmp"), ReportsInFolder()};
    SetConsole(&console);
    std::filesystem::current_path(directory);
    return record;
  }

  // Gives the live run's record.
  RunRecord ExpectSameRuns(const std::vector<int>& keys, const char* what) {
    const RunRecord live = RunIn("live", keys, true);
    returned_code_ = 0;
    const RunRecord app = RunIn("app", keys, false);
    EXPECT_EQ(app.code, live.code) << what;
    EXPECT_EQ(app.message, live.message) << what;
    EXPECT_EQ(app.config, live.config) << what;
    EXPECT_EQ(app.scratch, live.scratch) << what;
    EXPECT_EQ(app.reports, live.reports) << what;
    EXPECT_EQ(app.screens.size(), live.screens.size()) << what;
    for (size_t i = 0; i < std::min(live.screens.size(), app.screens.size()); ++i) {
      EXPECT_EQ(app.screens[i], live.screens[i]) << what << " " << i;
    }
    std::filesystem::remove_all(directory + "/live");
    std::filesystem::remove_all(directory + "/app");
    return live;
  }

  std::string config_;
  int returned_code_ = 0;
};

constexpr int kDown[] = {Key::Extended, Key::Down};

// The keys that move the mark from item 1 to item k and choose it.
std::vector<int> Choose(int item) {
  std::vector<int> keys;
  for (int i = 1; i < item; ++i) keys.insert(keys.end(), std::begin(kDown), std::end(kDown));
  keys.push_back(Key::Enter);
  return keys;
}

std::vector<int> Keys(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> keys;
  for (const std::vector<int>& part : parts) keys.insert(keys.end(), part.begin(), part.end());
  return keys;
}

std::vector<int> Typed(const std::string& ascii) {
  std::vector<int> keys(ascii.begin(), ascii.end());
  keys.push_back(Key::Enter);
  return keys;
}

TEST_F(SameScreensTest, MenusSettingsHelpAndAboutAsTheLiveProgram) {
  struct Case {
    const char* what;
    std::vector<int> keys;
  } cases[] = {
      {"missing config, Esc", {'x', Key::Esc}},
      {"exit item", Keys({{'x'}, Choose(7)})},
      {"keys run out in the main menu", Keys({{'x'}, {kDown[0], kDown[1]}})},
      {"about", Keys({{'x'}, Choose(6), {Key::Extended, Key::Left}, {Key::Esc}})},
      {"sub-menus: back and Esc",
       Keys({{'x'}, Choose(1), Choose(8), Choose(2), {Key::Esc}, Choose(3), Choose(5), Choose(7)})},
      {"settings: colours, precision, apply, defaults, ok",
       Keys({{'x'}, Choose(4), Choose(1), Choose(14), Choose(2), Choose(16), Choose(3), {Key::Esc}, Choose(4),
             Typed("9"), Typed("x"), Typed("5"), {' '}, Choose(6), Choose(5), Choose(7), {Key::Esc}})},
      {"settings: cancel reads the file back", Keys({{'x'}, Choose(4), Choose(1), Choose(3), Choose(8), Choose(1)})},
      {"settings: Esc", Keys({{'x'}, Choose(4), Choose(1), Choose(12), {Key::Esc}, Choose(7)})},
      // An extra key after a page is one more page or no key at all in a menu.
      {"help: menus and pages",
       Keys({{'x'}, Choose(5), Choose(1), {'q', 'q'}, Choose(3), Choose(2), {'q', 'q'}, {Key::Esc}, Choose(8),
             {'q', 'q'}, Choose(4), Choose(9), {Key::Esc}, {Key::Esc}})},
  };
  for (const Case& c : cases) ExpectSameRuns(c.keys, c.what);

  config_ = ConfigText(1, 2, 3, 8);
  ExpectSameRuns(Keys({Choose(4), Choose(4), Typed("2"), {'k'}, Choose(7), Choose(2), {Key::Esc}}),
                 "settings from a config");
}

TEST_F(SameScreensTest, ConversionsAndTextCodingAsTheLiveProgram) {
  struct Case {
    const char* what;
    std::vector<int> keys;
  } cases[] = {
      {"decimal to any base, repeated, refused input",
       Keys({{'x'}, Choose(1), Choose(1), Typed("2"), Typed("12.375"), {Key::Enter}, Typed("17"), Typed("10"),
             Typed("1e3"), Typed("-7.5"), {'x'}, Choose(1), Typed("16"), Typed("9223372036854775808"),
             Typed("-255.7"), {Key::Esc}})},
      {"any base to decimal",
       Keys({{'x'}, Choose(1), Choose(2), Typed("16"), Typed("-1G"), Typed("-1F,8"), {Key::Extended, Key::Up},
             Choose(2), Typed("3"), Typed("0"), {Key::Esc}})},
      {"bit groups both ways",
       Keys({{'x'}, Choose(1), Choose(3), Typed("101101.11"), {'x'}, Choose(4), Typed("-1011.1"), {'x'},
             Choose(5), Typed("-a.F"), {'x'}, Choose(6), Typed("17.3"), {Key::Enter}, Typed("0"), {Key::Esc}})},
      {"machine codes",
       Keys({{'x'}, Choose(1), Choose(7), Choose(1), Typed("-5"), {'x'}, Choose(7), Choose(2), Typed("-5.25"),
             {Key::Enter}, Choose(3), Typed("12"), {'x'}, Choose(7), Choose(1), Typed("1e38"), Typed("-0.0004"), {'x'}, Choose(7),
             {Key::Esc}, Choose(8), Choose(7)})},
      {"text coding",
       Keys({{'x'}, Choose(3), Choose(1), Typed("16"), Typed("Hi! 0"), {'x'}, Choose(2), Typed("3"),
             Typed("ab"), {'x'}, Choose(3), Typed("10"), Typed("65"), Typed("x"), Typed("66.5"), Typed("0"),
             {'x'}, Choose(4), Typed("2"), Typed("11000000"), Typed("0,4"), {'x'}, Choose(3), Typed("16"),
             Typed("99999999999999999999"), Typed(std::string(255, '1')), Typed("0"), {Key::Esc}})},
      {"keys run out in a prompt", Keys({{'x'}, Choose(1), Choose(1), Typed("2")})},
      {"keys run out in the code menu", Keys({{'x'}, Choose(1), Choose(7)})},
  };
  for (const Case& c : cases) ExpectSameRuns(c.keys, c.what);

  config_ = ConfigText(1, 2, 3, 0);
  ExpectSameRuns(Keys({Choose(1), Choose(1), Typed("3"), Typed("10.5"), {'x'}, Choose(2), Typed("2"),
                       Typed("0.1"), {Key::Esc}}),
                 "conversions at precision 0");
}

// Each arithmetic exercise once, with a refusal where it has one, and each division by zero.
TEST_F(SameScreensTest, ArithmeticAsTheLiveProgram) {
  struct Case {
    const char* what;
    std::vector<int> keys;
  } cases[] = {
      {"addition by way of decimal", Keys({Choose(1), Typed("5"), Typed("12.5"), Typed("-3.25")})},
      {"addition directly", Keys({Choose(2), Typed("16"), Typed("1A.F"), Typed("-g"), Typed("FF")})},
      {"multiplication by way of decimal", Keys({Choose(3), Typed("2"), Typed("-6.5"), Typed("0")})},
      {"multiplication directly", Keys({Choose(4), Typed("2"), Typed("-101.1"), Typed("11")})},
      {"division by way of decimal", Keys({Choose(5), Typed("3"), Typed("9000000000000000000"), Typed("0.001"),
                                           Typed("10"), Typed("7")})},
      {"division directly", Keys({Choose(6), Typed("8"), Typed("-17"), Typed("3,4")})},
      {"division in codes by way of decimal", Keys({Choose(7), Typed("9000000000000000000"), Typed("0.001"),
                                                    Typed("3.5"), Typed("0.25")})},
      {"division in codes directly", Keys({Choose(8), Typed("1.1"), Typed("1"), Typed("-0.101"), Typed("1.1")})},
      {"division by zero by way of decimal", Keys({Choose(5), Typed("7"), Typed("2.5"), Typed("0")})},
      {"division by zero directly", Keys({Choose(6), Typed("10"), Typed("4"), Typed("-0.0")})},
      {"division in codes by zero by way of decimal", Keys({Choose(7), Typed("1"), Typed("0")})},
      {"division in codes by zero directly", Keys({Choose(8), Typed("1"), Typed("0.")})},
  };
  for (const Case& c : cases) {
    const RunRecord live = ExpectSameRuns(Keys({{'x'}, Choose(2), c.keys, {Key::Esc}}), c.what);
    EXPECT_NE(live.reports, "") << c.what;
  }
}

}  // namespace
