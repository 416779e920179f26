#include "shell/selector.h"

#include "settings/settings.h"
#include "shell/selection_queue.h"
#include "testing/program_test.h"

namespace {

using SelectorTest = ProgramTest;

constexpr int kDown[] = {Key::Extended, Key::Down};
constexpr int kUp[] = {Key::Extended, Key::Up};

TEST_F(SelectorTest, MovesWithoutWrappingAndChoosesWithEnterOrEsc) {
  struct Case {
    std::vector<int> keys;
    int expected;
  } cases[] = {
      {{Key::Enter}, 1},
      {{kDown[0], kDown[1], Key::Enter}, 2},
      {{kUp[0], kUp[1], Key::Enter}, 1},  // up on the first item stays
      {{kDown[0], kDown[1], kDown[0], kDown[1], kDown[0], kDown[1], kDown[0], kDown[1], Key::Enter}, 3},
      {{kDown[0], kDown[1], kUp[0], kUp[1], Key::Enter}, 1},
      {{Key::Esc}, 4},
      // left, right, function keys, digits and letters neither move nor choose
      {{Key::Extended, Key::Left, Key::Extended, Key::Right, Key::Extended, Key::F1, '2', 'a', ' ', Key::Enter}, 1},
  };
  for (const Case& c : cases) {
    TestConsole keys;
    for (int key : c.keys) keys.AddKeys({key});
    SetConsole(&keys);
    EXPECT_EQ(SelectMenuItem(3), c.expected);
    EXPECT_EQ(keys.KeysLeft(), 0u);
  }
  SetConsole(&console);
}

TEST_F(SelectorTest, DrawsHintAndMarkAndLeavesNoMark) {
  Settings.InfoColor = 11;
  Settings.MainColor = 2;
  console.AddKeys({Key::Extended, Key::Down, Key::Enter});
  EXPECT_EQ(SelectMenuItem(2), 2);
  EXPECT_EQ(ScreenRow(25), "ок - Enter; отмена - Esc");
  EXPECT_EQ(ColorAt(1, 25), 11);
  EXPECT_EQ(ScreenRow(2), "");
  EXPECT_EQ(ScreenRow(3), "");
  EXPECT_EQ(console.Screen().Color(), 2);
  EXPECT_EQ(console.CursorRow(), 3);  // the mark was erased where it stood last
}

TEST_F(SelectorTest, MarkStandsOnTheCurrentItemWhileWaiting) {
  console.AddKeys({Key::Extended, Key::Down});
  EXPECT_EQ(Run([] { SelectMenuItem(3); }), 1);  // the keys ran out while waiting
  EXPECT_EQ(ScreenRow(3), "->");
  EXPECT_EQ(ColorAt(1, 3), Settings.MainColor);
}

TEST(TakeQueuedSelection, TakesTheFirstEntry) {
  std::string path = "12/";
  EXPECT_EQ(TakeQueuedSelection(path), 12);
  EXPECT_EQ(path, "");
  path = "2/3/";
  EXPECT_EQ(TakeQueuedSelection(path), 2);
  EXPECT_EQ(path, "3/");
  path = "300/";
  EXPECT_EQ(TakeQueuedSelection(path), 300 % 256);
}

TEST_F(SelectorTest, QueuedSelectionIsTakenWithoutKeys) {
  SelectionQueue = "3/1/";
  EXPECT_EQ(GetMenuSelection(5), 3);
  EXPECT_EQ(SelectionQueue, "1/");
  EXPECT_EQ(ScreenRow(25), "");  // the selector did not run
}

}  // namespace
