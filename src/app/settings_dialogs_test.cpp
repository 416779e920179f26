#include "app/settings_dialogs.h"

#include <functional>

#include "testing/session_test.h"
#include "ui/menu.h"

namespace radix {

namespace {

class AppSettingsDialogsTest : public SessionTest {
 protected:
  SelectionQueue queue;
  std::function<void()> settings_menu = [this] { RunSettingsMenu(session, queue); };
  std::function<void()> ask_precision = [this] { AskPrecision(session); };
};

// Moves the selector's mark down from item 1 to item k and chooses it.
void Choose(TestConsole& console, int item) {
  for (int i = 1; i < item; ++i) console.AddKeys({Key::Extended, Key::Down});
  console.AddKeys({Key::Enter});
}

TEST_F(AppSettingsDialogsTest, MenuIsDrawnInTheColoursInForce) {
  settings = {2, 4, 11, 3};
  console.AddKeys({Key::Esc});
  WriteRawFile("config.ini", ConfigText(2, 4, 11, 3));
  EXPECT_EQ(Run(settings_menu), -1);
  const char* rows[] = {"Настройки",
                        "   Основной цвет",
                        "   Цвет сообщений об ошибках",
                        "   Цвет информационных сообщений",
                        "   Точность подсчётов",
                        "   По умолчанию",
                        "   Применить",
                        "   ОК",
                        "   Отмена"};
  for (int row = 1; row <= 9; ++row) EXPECT_EQ(ScreenRow(row), rows[row - 1]) << row;
  EXPECT_EQ(ColorAt(1, 1), 11);
  EXPECT_EQ(ColorAt(4, 2), 2);
  EXPECT_EQ(ColorAt(4, 9), 2);
}

TEST_F(AppSettingsDialogsTest, ColourListIsDrawnInItsOwnColours) {
  settings.error_color = 6;
  console.AddKeys({Key::Esc});
  EXPECT_EQ(Run([&] { ChooseColor(session, settings.error_color, queue); }), -1);
  EXPECT_EQ(ScreenRow(1), "Текущий цвет");
  EXPECT_EQ(ColorAt(1, 1), 6);  // the title shows the colour being changed
  for (int color = 1; color <= 15; ++color) {
    EXPECT_EQ(ScreenRow(color + 1), "   Цвет" + std::to_string(color));
    EXPECT_EQ(ColorAt(4, color + 1), color);
  }
  EXPECT_EQ(ScreenRow(17), "   Отмена");
  EXPECT_EQ(ColorAt(4, 17), 15);
  EXPECT_EQ(settings.error_color, 6);  // Esc leaves it
}

TEST_F(AppSettingsDialogsTest, ColourChoice) {
  struct Case {
    int item;  // 17 stands for Esc
    int expected;
  } cases[] = {{1, 1}, {14, 14}, {15, 15}, {16, 9}, {17, 9}};
  for (const Case& c : cases) {
    settings.info_color = 9;
    if (c.item == 17) {
      console.AddKeys({Key::Esc});
    } else {
      Choose(console, c.item);
    }
    EXPECT_EQ(Run([&] { ChooseColor(session, settings.info_color, queue); }), -1);
    EXPECT_EQ(settings.info_color, c.expected) << c.item;
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST_F(AppSettingsDialogsTest, QueuedSelectionsDriveMenuAndColourList) {
  WriteRawFile("config.ini", ConfigText(10, 4, 13, 3));
  queue.Replace("1/14/7/");  // main colour, colour 14, OK
  EXPECT_EQ(Run(settings_menu), -1);
  EXPECT_EQ(ReadFileBytes("config.ini"), ConfigText(14, 4, 13, 3));
  EXPECT_TRUE(queue.Empty());
}

TEST_F(AppSettingsDialogsTest, OnlyApplyAndOkWriteTheFile) {
  struct Case {
    std::vector<int> items;  // settings menu items, 9 stands for Esc
    std::string file;
    SettingsRecord in_memory;
  } cases[] = {
      {{1, 8}, ConfigText(10, 4, 13, 3), {10, 4, 13, 3}},        // colour 14 then Отмена
      {{1, 9}, ConfigText(10, 4, 13, 3), {10, 4, 13, 3}},        // colour 14 then Esc
      {{1, 7}, ConfigText(14, 4, 13, 3), {14, 4, 13, 3}},        // colour 14 then ОК
      {{1, 6, 5, 8}, ConfigText(14, 4, 13, 3), {14, 4, 13, 3}},  // Применить, defaults, Отмена
  };
  for (const Case& c : cases) {
    WriteRawFile("config.ini", ConfigText(10, 4, 13, 3));
    settings = {10, 4, 13, 3};
    for (int item : c.items) {
      if (item == 9) {
        console.AddKeys({Key::Esc});
      } else {
        Choose(console, item);
      }
      if (item == 1) Choose(console, 14);
    }
    EXPECT_EQ(Run(settings_menu), -1);
    EXPECT_EQ(ReadFileBytes("config.ini"), c.file);
    EXPECT_EQ(settings.main_color, c.in_memory.main_color);
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

TEST_F(AppSettingsDialogsTest, DefaultsLiveInMemoryUntilSaved) {
  WriteRawFile("config.ini", ConfigText(1, 2, 3, 8));
  settings = {1, 2, 3, 8};
  Choose(console, 5);
  Choose(console, 8);
  EXPECT_EQ(Run(settings_menu), -1);
  EXPECT_EQ(ReadFileBytes("config.ini"), ConfigText(1, 2, 3, 8));
  EXPECT_EQ(settings.precision, 8);

  Choose(console, 5);
  EXPECT_EQ(Run(settings_menu), 1);  // the keys ran out in the menu, drawn anew
  EXPECT_EQ(ColorAt(4, 2), 10);      // in the default colours
  EXPECT_EQ(ColorAt(1, 1), 13);
  EXPECT_EQ(ReadFileBytes("config.ini"), ConfigText(1, 2, 3, 8));

  settings = {1, 2, 3, 8};
  Choose(console, 5);
  Choose(console, 7);
  EXPECT_EQ(Run(settings_menu), -1);
  EXPECT_EQ(ReadFileBytes("config.ini"), ConfigText(10, 4, 13, 3));
}

TEST_F(AppSettingsDialogsTest, CancelWithoutConfigFileWritesDefaults) {
  settings = {1, 2, 3, 8};
  console.AddKeys({Key::Esc, 'x'});
  EXPECT_EQ(Run(settings_menu), -1);
  EXPECT_EQ(ScreenRow(1), "Файл настроек config.ini не найден: взяты настройки по умолчанию и сохранены.");
  EXPECT_EQ(ReadFileBytes("config.ini"), ConfigText(10, 4, 13, 3));
  EXPECT_EQ(settings.main_color, 10);
}

TEST_F(AppSettingsDialogsTest, PrecisionIsAskedUntilItIsAWholeNumberFromZeroToEight) {
  settings = {10, 4, 13, 3};
  console.TypeLine("9");
  console.TypeLine("три");
  console.TypeLine("2.5");
  console.TypeLine("-1");
  console.TypeLine("99999999999999999999");
  console.TypeLine("");
  console.TypeLine("  8  и ещё");
  console.AddKeys({Key::Extended, Key::F1});
  EXPECT_EQ(Run(ask_precision), -1);
  EXPECT_EQ(settings.precision, 8);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(ScreenRow(1), "Текущая точность: 3");
  EXPECT_EQ(ColorAt(19, 1), 13);
  EXPECT_EQ(ScreenRow(2), "Введите новую точность (количество знаков после запятой, не меньше): 9");
  EXPECT_EQ(ColorAt(70, 2), 13);  // the typing shows in info_color
  EXPECT_EQ(ScreenRow(3), "ОШИБКА, точность должна быть между 0 и 8");
  EXPECT_EQ(ColorAt(1, 3), 4);
  EXPECT_EQ(ScreenRow(4), "Введите новую точность: три");
  EXPECT_EQ(ColorAt(1, 4), 10);
  EXPECT_EQ(ColorAt(25, 4), 13);
  for (int row = 5; row <= 11; row += 2) EXPECT_EQ(ScreenRow(row), "ОШИБКА, точность должна быть между 0 и 8");
  EXPECT_EQ(ScreenRow(12), "Введите новую точность:");
  EXPECT_EQ(ScreenRow(13), "  8  и ещё");  // the empty line is skipped, the cursor waiting below
  EXPECT_EQ(ScreenRow(14), "Точность изменена. Нажмите любую клавишу, чтобы продолжить");
  EXPECT_EQ(ColorAt(1, 14), 10);
}

TEST_F(AppSettingsDialogsTest, PrecisionZeroIsAccepted) {
  console.TypeLine("0");
  console.AddKeys({' '});
  EXPECT_EQ(Run(ask_precision), -1);
  EXPECT_EQ(settings.precision, 0);
  EXPECT_EQ(ScreenRow(3), "Точность изменена. Нажмите любую клавишу, чтобы продолжить");
}

}  // namespace

}  // namespace radix
