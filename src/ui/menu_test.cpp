#include "ui/menu.h"

#include <vector>

#include "testing/session_test.h"

namespace radix {

namespace {

using MenuTest = SessionTest;

constexpr int kDown[] = {Key::Extended, Key::Down};
constexpr int kUp[] = {Key::Extended, Key::Up};

TEST_F(MenuTest, SelectorMovesWithoutWrappingAndChoosesWithEnterOrEsc) {
  struct Case {
    std::vector<int> keys;
    std::optional<int> expected;
  } cases[] = {
      {{Key::Enter}, 1},
      {{kDown[0], kDown[1], Key::Enter}, 2},
      {{kUp[0], kUp[1], Key::Enter}, 1},  // up on the first item stays
      {{kDown[0], kDown[1], kDown[0], kDown[1], kDown[0], kDown[1], kDown[0], kDown[1], Key::Enter}, 3},
      {{kDown[0], kDown[1], kUp[0], kUp[1], Key::Enter}, 1},
      {{Key::Esc}, std::nullopt},
      // left, right, function keys, digits and letters neither move nor choose
      {{Key::Extended, Key::Left, Key::Extended, Key::Right, Key::Extended, Key::F1, '2', 'a', ' ', Key::Enter}, 1},
  };
  for (const Case& c : cases) {
    TestConsole keys;
    for (int key : c.keys) keys.AddKeys({key});
    Session on_keys{keys, files, settings, reports, scratch};
    EXPECT_EQ(SelectItem(on_keys, 3), c.expected);
    EXPECT_EQ(keys.KeysLeft(), 0u);
  }
}

TEST_F(MenuTest, SelectorDrawsHintAndMarkAndLeavesNoMark) {
  settings.info_color = 11;
  settings.main_color = 2;
  console.AddKeys({Key::Extended, Key::Down, Key::Enter});
  EXPECT_EQ(SelectItem(session, 2), 2);
  EXPECT_EQ(ScreenRow(25), "ок - Enter; отмена - Esc");
  EXPECT_EQ(ColorAt(1, 25), 11);
  EXPECT_EQ(ScreenRow(2), "");
  EXPECT_EQ(ScreenRow(3), "");
  EXPECT_EQ(console.Screen().Color(), 2);
  EXPECT_EQ(console.CursorRow(), 3);  // the mark was erased where it stood last
}

TEST_F(MenuTest, MarkStandsOnTheCurrentItemWhileWaiting) {
  console.AddKeys({Key::Extended, Key::Down});
  // No Enter or Esc is queued, so the selector is stopped in the middle of its wait and the mark
  // is still on the screen.
  EXPECT_EQ(Run([&] { SelectItem(session, 3); }), 1);  // the keys ran out while waiting
  EXPECT_EQ(ScreenRow(3), "->");
  EXPECT_EQ(ColorAt(1, 3), settings.main_color);
}

TEST_F(MenuTest, DrawsTitleAtItsColumnAndItemsBelow) {
  settings.info_color = 11;
  settings.main_color = 2;
  DrawMenu(session, {"Меню", {"   Первый", "   Второй"}, 30});
  // Column 30 means 29 blanks before the title.
  EXPECT_EQ(ScreenRow(1), "                             Меню");
  EXPECT_EQ(ColorAt(30, 1), 11);
  EXPECT_EQ(ScreenRow(2), "   Первый");
  EXPECT_EQ(ScreenRow(3), "   Второй");
  EXPECT_EQ(ColorAt(4, 3), 2);
  // Without a column the title starts at column 1; the second drawing must also clear the longer
  // rows of the first.
  DrawMenu(session, {"Настройки", {"   ОК"}});
  EXPECT_EQ(ScreenRow(1), "Настройки");
  EXPECT_EQ(ScreenRow(2), "   ОК");
}

TEST(SelectionQueue, TakesTheFirstEntry) {
  SelectionQueue queue;
  queue.Replace("12/");
  EXPECT_EQ(queue.Take(), 12);
  EXPECT_TRUE(queue.Empty());
  queue.Replace("2/3/");
  EXPECT_EQ(queue.Take(), 2);
  EXPECT_EQ(queue.Path(), "3/");
  queue.Replace("300/");
  // The remainder is 44, the number kept to 8 bits.
  EXPECT_EQ(queue.Take(), 300 % 256);
}

TEST_F(MenuTest, QueuedChoiceIsTakenWithoutKeysAndTheOneAfterTheItemsIsEsc) {
  const Menu menu{"Меню", {"   a", "   b", "   c"}};
  SelectionQueue queue;
  // With three items, 3 is the last one and 4 is the number after it, which stands for Esc.
  queue.Replace("3/4/");
  EXPECT_EQ(ChooseFromMenu(session, menu, queue), 3);
  EXPECT_EQ(queue.Path(), "4/");
  EXPECT_EQ(ScreenRow(2), "   a");  // drawn all the same
  EXPECT_EQ(ScreenRow(25), "");     // the selector did not run
  EXPECT_EQ(ChooseFromMenu(session, menu, queue), std::nullopt);
  console.AddKeys({Key::Enter});
  EXPECT_EQ(ChooseFromMenu(session, menu, queue), 1);  // the queue is empty: the user chooses
}

}  // namespace

}  // namespace radix
