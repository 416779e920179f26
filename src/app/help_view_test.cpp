#include "app/help_view.h"

#include <sys/stat.h>

#include <filesystem>

#include "app/help_location.h"
#include "core/code_pages.h"
#include "testing/session_test.h"

namespace radix {

namespace {

// One press of the arrow is two codes, which must be queued together and in this order.
constexpr int kDown[] = {Key::Extended, Key::Down};

// UTF-8 lines as a help file: CP866, each line ended by CR LF.
std::string HelpLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += ScreenText(line) + "\r\n";
  return bytes;
}

// Page lines "Строка 1" to "Строка n".
std::vector<std::string> NumberedLines(int n) {
  std::vector<std::string> lines;
  for (int i = 1; i <= n; ++i) lines.push_back("Строка " + std::to_string(i));
  return lines;
}

class HelpViewTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    // Not the test binary's folder, which holds the build's own help.dat.
    program_directory = directory + "/bin";
  }

  // As the program's exit codes: 1 when the keys ran out, 0 after the
  // damaged-file screen, -1 when the user left the help.
  int RunHelp() {
    // Stays true when the keys run out before ShowHelp returns, so that the exit code is passed on
    // unchanged. Only a normal return (-1) with false becomes 0.
    bool left = true;
    const int code = Run([&] { left = ShowHelp(session, program_directory); });
    return code == -1 && !left ? 0 : code;
  }

  // The name is relative to the current directory, which is searched before program_directory.
  void WriteHelp(const std::vector<std::string>& lines) const { WriteRawFile("help.dat", HelpLines(lines)); }
  // Counts from a mark on item 1: item 3 takes two steps down and Enter. It holds only for a menu
  // that has just been opened.
  void Choose(int item) {
    for (int i = 1; i < item; ++i) console.AddKeys({kDown[0], kDown[1]});
    console.AddKeys({Key::Enter});
  }
  // Runs the viewer until the scripted keys run out; true when it was still waiting.
  bool RunsOutOfKeys() { return RunHelp() == 1; }

  std::string program_directory;
};

// The top menu leads to a menu at "{1/" and a page at "{2/". The second item of that inner menu
// belongs to "{2/1/"; the section "{1/2/" would show up only if paths were built with the oldest
// choice first. "{1/1/" has an end line but no items, so it is a valid menu with nothing but
// "Назад".
const std::vector<std::string> kSmallHelp = {
    "' a small help",
    "{",
    "[Числа]",
    "(О программе)",
    "}",
    "{2/",
    "Первая строка",
    "",
    "' comment inside a page",
    "Вторая строка",
    "}",
    "{1/",
    "[Пусто]",
    "(Перевод)",
    "}",
    "{1/2/",
    "Не та страница",
    "}",
    "{2/1/",
    "Страница перевода",
    "}",
    "{1/1/",
    "}",
};

TEST_F(HelpViewTest, TopMenuShowsTitleItemsAndBack) {
  WriteHelp(kSmallHelp);
  EXPECT_TRUE(RunsOutOfKeys());
  EXPECT_EQ(ScreenRow(1), "Справка");
  EXPECT_EQ(ScreenRow(2), "-> Числа");
  EXPECT_EQ(ScreenRow(3), "   О программе");
  EXPECT_EQ(ScreenRow(4), "   Назад");
  EXPECT_EQ(ScreenRow(5), "");
  EXPECT_EQ(ScreenRow(25), "ок - Enter; отмена - Esc");
  EXPECT_EQ(ColorAt(1, 1), settings.info_color);
  // Column 4 is where an item's text starts, after the three columns that hold the mark or blanks.
  EXPECT_EQ(ColorAt(4, 2), settings.main_color);  // a menu item
  EXPECT_EQ(ColorAt(4, 3), settings.info_color);  // a page item
  EXPECT_EQ(ColorAt(4, 4), settings.main_color);
}

TEST_F(HelpViewTest, PageThenAnyKeyShowsTheSameMenuAgain) {
  WriteHelp(kSmallHelp);
  settings.info_color = 11;
  Choose(2);
  EXPECT_TRUE(RunsOutOfKeys());
  EXPECT_EQ(ScreenRow(1), "Первая строка");
  EXPECT_EQ(ScreenRow(2), "Вторая строка");
  EXPECT_EQ(ScreenRow(3), "");  // the end line is gone
  EXPECT_EQ(ColorAt(1, 1), 11);

  Choose(2);
  // This press is two codes as well. The page has to take both, or the second would reach the menu
  // as a key of its own.
  console.AddKeys({Key::Extended, Key::F1});
  EXPECT_TRUE(RunsOutOfKeys());
  EXPECT_EQ(ScreenRow(2), "-> Числа");  // the mark starts on item 1 again
  EXPECT_EQ(ScreenRow(3), "   О программе");
}

TEST_F(HelpViewTest, PathsNameTheLatestChoiceFirst) {
  WriteHelp(kSmallHelp);
  Choose(1);
  EXPECT_TRUE(RunsOutOfKeys());
  EXPECT_EQ(ScreenRow(1), "Справка");
  EXPECT_EQ(ScreenRow(2), "-> Пусто");
  EXPECT_EQ(ScreenRow(3), "   Перевод");
  EXPECT_EQ(ScreenRow(4), "   Назад");

  // From the top again: item 1 makes the path "1/", then item 2 is put in front of it, giving
  // "2/1/".
  Choose(1);
  Choose(2);
  EXPECT_TRUE(RunsOutOfKeys());
  EXPECT_EQ(ScreenRow(1), "Страница перевода");
}

TEST_F(HelpViewTest, EscAndBackGoUpOneLevel) {
  WriteHelp(kSmallHelp);
  // Both the top menu and the menu at "1/" have two items, so two steps down reach "Назад", choice
  // 3. In the last case two Enters lead to "1/1/", and Esc drops the first entry, which leaves
  // "1/".
  struct Case {
    std::vector<int> keys;
    std::string row2;  // what the viewer shows when the keys run out; "" when it returned
  } cases[] = {
      {{Key::Esc}, ""},
      {{kDown[0], kDown[1], kDown[0], kDown[1], Key::Enter}, ""},  // "Назад" in the top menu
      {{Key::Enter, Key::Esc}, "-> Числа"},
      {{Key::Enter, kDown[0], kDown[1], kDown[0], kDown[1], Key::Enter}, "-> Числа"},
      {{Key::Enter, Key::Esc, Key::Esc}, ""},
      {{Key::Enter, Key::Enter, Key::Esc}, "-> Пусто"},  // up from an empty menu
  };
  for (const Case& c : cases) {
    for (int key : c.keys) console.AddKeys({key});
    const int code = RunHelp();
    EXPECT_EQ(code, c.row2.empty() ? -1 : 1) << c.row2;
    if (code == 1) {
      EXPECT_EQ(ScreenRow(2), c.row2);
    }
  }
}

TEST_F(HelpViewTest, LongPageIsCutAfterEvery37Lines) {
  std::vector<std::string> help = {"{", "(Длинная)", "}", "{1/"};
  for (const std::string& line : NumberedLines(40)) help.push_back(line);
  help.push_back("}");
  WriteHelp(help);

  Choose(1);
  EXPECT_TRUE(RunsOutOfKeys());
  EXPECT_EQ(ScreenRow(23), "Строка 37");
  EXPECT_EQ(ScreenRow(24), "Далее:");
  EXPECT_EQ(ColorAt(1, 24), settings.info_color);

  Choose(1);
  console.AddKeys({'x'});
  EXPECT_TRUE(RunsOutOfKeys());
  // The key cleared the screen, so the last three lines start at row 1. The end line was written
  // to row 4 and deleted again.
  EXPECT_EQ(ScreenRow(1), "Строка 38");
  EXPECT_EQ(ScreenRow(3), "Строка 40");
  EXPECT_EQ(ScreenRow(4), "");

  Choose(1);
  // The first key passes the cut, the second ends the wait after the last line.
  console.AddKeys({'x', 'y'});
  EXPECT_TRUE(RunsOutOfKeys());
  EXPECT_EQ(ScreenRow(2), "-> Длинная");
}

// With 36 lines of text the end line is number 37, so the cut comes before it can be deleted and
// it stays visible above "Далее:". The next key clears the screen with no lines left to write, yet
// the page has ended properly and still waits once more before the menu returns.
TEST_F(HelpViewTest, EndLineAsThe37thLineLeavesOneMoreWaitOnAnEmptyScreen) {
  std::vector<std::string> help = {"{", "(Ровно)", "}", "{1/"};
  for (const std::string& line : NumberedLines(36)) help.push_back(line);
  help.push_back("}");
  WriteHelp(help);

  Choose(1);
  EXPECT_TRUE(RunsOutOfKeys());
  EXPECT_EQ(ScreenRow(22), "Строка 36");
  EXPECT_EQ(ScreenRow(23), "}");
  EXPECT_EQ(ScreenRow(24), "Далее:");

  Choose(1);
  console.AddKeys({'x'});
  EXPECT_TRUE(RunsOutOfKeys());
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(ScreenRow(row), "") << row;

  Choose(1);
  console.AddKeys({'x', 'y'});
  EXPECT_TRUE(RunsOutOfKeys());
  EXPECT_EQ(ScreenRow(2), "-> Ровно");
}

TEST_F(HelpViewTest, MenuRowsMatchItemNumbers) {
  std::vector<std::string> help = {"{", "", "' comment", "просто текст", "(Первая)", "{другой"};
  // Together with "(Первая)" this makes eleven item lines. The plain text and "{другой" take no
  // number, so "Пункт 2" is choice 2, and "Пункт 11" is left out, which makes "Назад" choice 11.
  // The page sections below stand in reverse order, since they are found by header and not by
  // position.
  for (int i = 2; i <= 11; ++i) help.push_back("(Пункт " + std::to_string(i) + ")");
  help.insert(help.end(), {"}", "{2/", "Вторая страница", "}", "{1/", "Первая страница", "}"});
  WriteHelp(help);

  EXPECT_TRUE(RunsOutOfKeys());
  EXPECT_EQ(ScreenRow(1), "Справка");
  EXPECT_EQ(ScreenRow(2), "-> Первая");
  EXPECT_EQ(ScreenRow(3), "   Пункт 2");
  EXPECT_EQ(ScreenRow(11), "   Пункт 10");  // only the first ten items
  EXPECT_EQ(ScreenRow(12), "   Назад");
  EXPECT_EQ(ScreenRow(13), "");

  Choose(2);
  EXPECT_TRUE(RunsOutOfKeys());
  EXPECT_EQ(ScreenRow(1), "Вторая страница");

  Choose(11);
  EXPECT_EQ(RunHelp(), -1);  // item 11 is "Назад"
}

TEST_F(HelpViewTest, ItemTextDropsFirstAndLastCharacter) {
  // The last character goes whether or not it is a bracket, so "(Без скобки" loses its final
  // letter. "[" is shorter than two characters and gives an empty text, but it still takes a row
  // and a number.
  WriteHelp({"{", "(Без скобки", "[", "}"});
  EXPECT_TRUE(RunsOutOfKeys());
  EXPECT_EQ(ScreenRow(2), "-> Без скобк");
  EXPECT_EQ(ScreenRow(3), "");
  EXPECT_EQ(ScreenRow(4), "   Назад");
}

TEST_F(HelpViewTest, MissingFileIsReportedAndTheProgramGoesOn) {
  // The first value colours the loading line, the second the error below it.
  settings = {2, 12, 13, 3};
  ASSERT_EQ(mkdir("help.dat", 0755), 0);  // a directory does not count
  console.AddKeys({'x'});
  EXPECT_EQ(RunHelp(), -1);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(ScreenRow(1), "Загрузка справки...");
  EXPECT_EQ(ScreenRow(2), "ОШИБКА, не найден файл help.dat. Справка недоступна.");
  EXPECT_EQ(ColorAt(1, 1), 2);
  EXPECT_EQ(ColorAt(1, 2), 12);
}

TEST_F(HelpViewTest, EmptyOrDamagedFileShowsItsScreenForTheProgramToEnd) {
  // The first four files fail before a menu is drawn, so they need no keys. In the last one the
  // page is shown, but without an end line it returns without waiting, so no key comes between
  // Enter and the one that answers the fatal message.
  struct Case {
    std::string bytes;
    std::vector<int> keys;  // keys before the fatal message
  } cases[] = {
      {"", {}},
      {HelpLines({"' only", "", "' comments"}), {}},
      {HelpLines({"{1/", "(a)", "}"}), {}},                                 // no top section
      {HelpLines({"{", "(Страница)"}), {}},                                 // no end line
      {HelpLines({"{", "[Меню]", "}"}), {Key::Enter}},                      // the section 1/ is missing
      {HelpLines({"{", "(Страница)", "}", "{1/", "текст"}), {Key::Enter}},  // a page without end
  };
  for (const Case& c : cases) {
    WriteRawFile("help.dat", c.bytes);
    for (int key : c.keys) console.AddKeys({key});
    console.AddKeys({'x'});
    EXPECT_EQ(RunHelp(), 0) << c.bytes;
    EXPECT_EQ(console.KeysLeft(), 0u);
    EXPECT_EQ(ScreenRow(1), "ОШИБКА, файл help.dat пуст или повреждён. Справка недоступна.");
    EXPECT_EQ(ColorAt(1, 1), settings.error_color);
  }
}

#ifndef _WIN32  // the open files are counted in /proc
TEST_F(HelpViewTest, OpensAnyNumberOfTimesInOneRun) {
  WriteHelp(kSmallHelp);
  // The iterator's own handle is open during both counts, so it adds the same to each.
  const auto open_files = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };
  const auto before = open_files();
  // More runs than the usual limit of 1024 open files, so a handle kept by each run would also
  // make a later open fail.
  for (int i = 0; i < 2000; ++i) {
    Choose(2);
    console.AddKeys({'x', Key::Esc});
    ASSERT_EQ(RunHelp(), -1);
  }
  EXPECT_EQ(open_files(), before);
}
#endif

TEST_F(HelpViewTest, FileIsFoundInCurrentDirectoryThenBesideTheProgramThenInItsDataFolder) {
  namespace fs = std::filesystem;
  fs::create_directories("prefix/bin");
  fs::create_directories("prefix/share/radix");
  program_directory = directory + "/prefix/bin";
  const std::string beside = directory + "/prefix/bin/help.dat";
  const std::string installed = directory + "/prefix/bin/../share/radix/help.dat";

  EXPECT_EQ(FindHelpFile(files, program_directory), "");
  WriteRawFile(installed, "x");
  EXPECT_EQ(FindHelpFile(files, program_directory), installed);
  WriteRawFile(beside, "x");
  EXPECT_EQ(FindHelpFile(files, program_directory), beside);
  WriteRawFile("help.dat", "x");
  EXPECT_EQ(FindHelpFile(files, program_directory), "help.dat");
  // Only a regular file counts; anything else under the name is passed over.
#ifndef _WIN32
  fs::remove("help.dat");
  fs::create_symlink(beside, "help.dat");
  EXPECT_EQ(FindHelpFile(files, program_directory), beside);
  fs::remove("help.dat");
  ASSERT_EQ(mkfifo("help.dat", 0644), 0);
  EXPECT_EQ(FindHelpFile(files, program_directory), beside);
#endif
  fs::remove("help.dat");
  fs::create_directory("help.dat");
  EXPECT_EQ(FindHelpFile(files, program_directory), beside);
  fs::remove("help.dat");

  fs::remove(beside);
  WriteRawFile(installed, HelpLines({"{", "(Установленная)", "}"}));
  EXPECT_TRUE(RunsOutOfKeys());
  EXPECT_EQ(ScreenRow(2), "-> Установленная");
}

}  // namespace

}  // namespace radix
