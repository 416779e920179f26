#include "app/help_source.h"

#include <fstream>
#include <map>
#include <sstream>

#include "app/help_view.h"
#include "core/code_pages.h"
#include "testing/program_test.h"
#include "ui/reports.h"
#include "ui/session.h"

namespace radix {

namespace {

TEST(MakeHelpDat, GivesCp866LinesEndedByCrLf) {
  std::string dat;
  std::string error;
  ASSERT_TRUE(MakeHelpDat("{\nПривет, ё № ░\r\n(a)", dat, error));
  EXPECT_EQ(dat, "{\r\n" + ScreenText("Привет, ё № ░") + "\r\n(a)\r\n");
  ASSERT_TRUE(MakeHelpDat("", dat, error));
  EXPECT_EQ(dat, "");
}

TEST(MakeHelpDat, RefusesWhatTheScreenCannotShow) {
  for (const char* source : {"ok\nтире — нет\n", "ok\n«кавычки»", "ok\n\tтабуляция", "ok\n?€"}) {
    std::string dat;
    std::string error;
    EXPECT_FALSE(MakeHelpDat(source, dat, error)) << source;
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  }
}

// The shipped help text: every item leads to a section, menus hold up to ten
// items, every page fits the screen, and the viewer shows every page so.
class ShippedHelpTest : public ProgramTest {
 protected:
  static constexpr int kColumns = 79;    // an 80th character would wrap and leave an empty row
  static constexpr int kPageLines = 23;  // with the end line the page stays on one screen

  struct PageVisit {
    size_t key;  // index of the key that closes the page
    std::vector<std::string> lines;
  };

  // Records the screen each time the viewer waits for a key.
  class RecordingConsole : public TestConsole {
   public:
    int ReadKey() override {
      screens.push_back(Screen());
      return TestConsole::ReadKey();
    }
    std::vector<ScreenBuffer> screens;
  };

  void Key(int key) { keys.push_back(key); }
  void ChooseItem(int item) {
    for (int i = 1; i < item; ++i) {
      Key(Key::Extended);
      Key(Key::Down);
    }
    Key(Key::Enter);
  }

  void ReadSections(const std::string& dat) {
    std::string current;
    bool inside = false;
    std::istringstream in(dat);
    for (std::string line; std::getline(in, line);) {
      ASSERT_FALSE(line.empty()) << "every line ends with CR LF";
      ASSERT_EQ(line.back(), '\r');
      line.pop_back();
      if (line.empty() || line[0] == '\'') continue;
      if (!inside) {
        ASSERT_EQ(line[0], '{') << DosToUtf8(line);
        current = line.substr(1);
        ASSERT_EQ(sections.count(current), 0u) << "a second header " << current;
        sections[current];
        inside = true;
      } else if (line[0] == '}') {
        inside = false;
      } else {
        sections[current].push_back(line);
      }
    }
    ASSERT_FALSE(inside) << "the last section has no end line";
  }

  void WalkMenu(const std::string& path, int depth) {
    SCOPED_TRACE("menu {" + path);
    visited[path] = true;
    deepest_menu = std::max(deepest_menu, depth);
    const std::vector<std::string>& items = sections.at(path);
    ASSERT_GE(items.size(), 1u);
    ASSERT_LE(items.size(), 10u);
    for (size_t k = 1; k <= items.size(); ++k) {
      const std::string& item = items[k - 1];
      const char open = item[0];
      ASSERT_TRUE(open == '[' || open == '(') << DosToUtf8(item);
      ASSERT_EQ(item.back(), open == '[' ? ']' : ')') << DosToUtf8(item);
      EXPECT_LE(item.size() - 2 + 3, static_cast<size_t>(kColumns)) << DosToUtf8(item);
      const std::string next = std::to_string(k) + "/" + path;
      ASSERT_EQ(sections.count(next), 1u) << "no section {" << next;
      ChooseItem(static_cast<int>(k));
      if (open == '[') {
        WalkMenu(next, depth + 1);
      } else {
        CheckPage(next);
      }
    }
    Key(Key::Esc);
  }

  void CheckPage(const std::string& path) {
    SCOPED_TRACE("page {" + path);
    visited[path] = true;
    const std::vector<std::string>& lines = sections.at(path);
    EXPECT_GE(lines.size(), 1u);
    EXPECT_LE(lines.size(), static_cast<size_t>(kPageLines));
    for (const std::string& line : lines) EXPECT_LE(line.size(), static_cast<size_t>(kColumns)) << DosToUtf8(line);
    pages.push_back({keys.size(), lines});
    Key('x');
  }

  std::map<std::string, std::vector<std::string>> sections;
  std::map<std::string, bool> visited;
  std::vector<int> keys;
  std::vector<PageVisit> pages;
  int deepest_menu = 0;
};

TEST_F(ShippedHelpTest, EveryItemLeadsToAWellFormedSectionAndEveryPageIsShownWhole) {
  std::ifstream in(RADIX_SOURCE_DIR "/help/help.txt", std::ios::binary);
  ASSERT_TRUE(in);
  std::ostringstream source;
  source << in.rdbuf();
  std::string dat;
  std::string error;
  ASSERT_TRUE(MakeHelpDat(source.str(), dat, error)) << error;

  ASSERT_NO_FATAL_FAILURE(ReadSections(dat));
  ASSERT_NO_FATAL_FAILURE(WalkMenu("", 1));
  EXPECT_GE(deepest_menu, 3);
  for (const auto& [path, lines] : sections) EXPECT_TRUE(visited[path]) << "no item leads to {" << path;

  WriteRawFile("help.dat", dat);
  RecordingConsole recording;
  for (int key : keys) recording.AddKeys({key});
  SettingsRecord settings = kDefaultSettings;
  ReportNumbering reports;
  ScratchFile scratch;
  Session session{recording, files, settings, reports, scratch};
  bool left = false;
  EXPECT_EQ(Run([&] { left = ShowHelp(session, directory + "/bin"); }), -1);
  EXPECT_TRUE(left);
  EXPECT_EQ(recording.KeysLeft(), 0u);
  ASSERT_EQ(recording.screens.size(), keys.size());
  for (const PageVisit& page : pages) {
    const ScreenBuffer& screen = recording.screens[page.key];
    for (size_t row = 1; row <= page.lines.size(); ++row) {
      std::string line = page.lines[row - 1];
      line.erase(line.find_last_not_of(' ') + 1);  // as a screen row reads
      EXPECT_EQ(screen.RowText(static_cast<int>(row)), line) << DosToUtf8(line);
    }
    EXPECT_EQ(screen.RowText(static_cast<int>(page.lines.size()) + 1), "");
  }
}

}  // namespace

}  // namespace radix
