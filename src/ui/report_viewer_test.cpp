#include "ui/report_viewer.h"

#include <string>
#include <vector>

#include "core/code_pages.h"
#include "testing/session_test.h"

namespace radix {

namespace {

class ReportViewerTest : public SessionTest {
 protected:
  // A report of 60 numbered lines; line 30 is 150 columns wide and line 2
  // holds characters that the screen's table lacks.
  void SetUp() override {
    SessionTest::SetUp();
    std::vector<std::string> lines;
    for (int i = 1; i <= 60; ++i) lines.push_back("строка " + std::to_string(i));
    lines[1] = "строка 2: « € »";
    lines[29] = "строка 30 " + std::string(130, '-') + "конец строки";
    WriteRawFile("output3.txt", WindowsLines(lines));
  }

  // The viewer's screen after the keys (then Esc, which leaves it as it was).
  void ViewAfter(std::initializer_list<int> keys) {
    console.Clear();
    console.AddKeys(keys);
    console.AddKeys({Key::Esc});
    EXPECT_EQ(Run([&] { ViewReport(session, "output3.txt"); }), -1);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
};

TEST_F(ReportViewerTest, ShowsTheLinesInSightBetweenItsHeadingAndItsKeys) {
  ViewAfter({});
  EXPECT_EQ(ScreenRow(1), "output3.txt  строки 1-23 из 60");
  EXPECT_EQ(ScreenRow(2), "строка 1");
  EXPECT_EQ(ScreenRow(3), "строка 2: U+00AB U+20AC U+00BB");
  EXPECT_EQ(ScreenRow(24), "строка 23");
  EXPECT_EQ(ScreenRow(25), "стрелки, PgUp/PgDn, Home/End - листать; Esc - назад");
  EXPECT_EQ(ColorAt(1, 1), settings.info_color);
  EXPECT_EQ(ColorAt(1, 2), settings.main_color);
  EXPECT_EQ(ColorAt(1, 25), settings.info_color);
}

TEST_F(ReportViewerTest, KeysMoveByALineAPageToTheEndsAndSideways) {
  using K = std::initializer_list<int>;
  const struct {
    K keys;
    const char* heading;
    const char* first_row;
  } cases[] = {
      {K{Key::Extended, Key::Down}, "строки 2-24 из 60", "строка 2: U+00AB U+20AC U+00BB"},
      {K{Key::Extended, Key::Up}, "строки 1-23 из 60", "строка 1"},
      {K{Key::Extended, Key::PageDown}, "строки 24-46 из 60", "строка 24"},
      {K{Key::Extended, Key::PageDown, Key::Extended, Key::PageDown}, "строки 38-60 из 60", "строка 38"},
      {K{Key::Extended, Key::End, Key::Extended, Key::Down}, "строки 38-60 из 60", "строка 38"},
      {K{Key::Extended, Key::End, Key::Extended, Key::PageUp}, "строки 15-37 из 60", "строка 15"},
      {K{Key::Extended, Key::End, Key::Extended, Key::Home}, "строки 1-23 из 60", "строка 1"},
      {K{'x', Key::Extended, Key::F1}, "строки 1-23 из 60", "строка 1"},
  };
  for (const auto& c : cases) {
    ViewAfter(c.keys);
    EXPECT_EQ(ScreenRow(1), std::string("output3.txt  ") + c.heading);
    EXPECT_EQ(ScreenRow(2), c.first_row);
  }
  // Right by 40 columns while the widest line goes on past the screen.
  ViewAfter({Key::Extended, Key::PageDown, Key::Extended, Key::Right});
  EXPECT_EQ(ScreenRow(2), "");  // "строка 24" is shorter than 40
  EXPECT_EQ(ScreenRow(8), std::string(80, '-'));
  ViewAfter({Key::Extended, Key::PageDown, Key::Extended, Key::Right, Key::Extended, Key::Right, Key::Extended,
             Key::Right, Key::Extended, Key::Right});
  EXPECT_EQ(ScreenRow(8), std::string(60, '-') + "конец строки");  // no further once the end is in sight
  ViewAfter({Key::Extended, Key::PageDown, Key::Extended, Key::Right, Key::Extended, Key::Left});
  EXPECT_EQ(ScreenRow(2), "строка 24");
}

TEST_F(ReportViewerTest, AReportShorterThanTheScreenAndOneThatCannotBeRead) {
  WriteRawFile("output4.txt", WindowsLines({"Перевод", "", "Ответ: 1"}));
  console.AddKeys({Key::Extended, Key::End, Key::Enter});
  EXPECT_EQ(Run([&] { ViewReport(session, "output4.txt"); }), -1);
  EXPECT_EQ(ScreenRow(1), "output4.txt  строки 1-3 из 3");
  EXPECT_EQ(ScreenRow(4), "Ответ: 1");
  EXPECT_EQ(ScreenRow(5), "");

  console.AddKeys({'x', Key::Esc});
  EXPECT_EQ(Run([&] { ViewReport(session, "output5.txt"); }), -1);
  EXPECT_EQ(ScreenRow(1), "output5.txt");
  EXPECT_EQ(ScreenRow(2).rfind("ОШИБКА, не удалось открыть output5.txt: ", 0), 0u) << ScreenRow(2);
  EXPECT_EQ(ColorAt(1, 2), settings.error_color);
  EXPECT_EQ(ScreenRow(25), "Esc - назад");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST(ReportScreenLines, SplitsAtCrLfAndShowsWhatTheScreenLacksAsNumbers) {
  EXPECT_EQ(ReportScreenLines(""), std::vector<std::string>{});
  EXPECT_EQ(ReportScreenLines("a\r\n\r\nb"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(ReportScreenLines(FileText("Я\t№\r\n") + "\x98"),
            (std::vector<std::string>{ScreenText("Я") + "U+0009" + ScreenText("№"), "?"}));
}

}  // namespace

}  // namespace radix
