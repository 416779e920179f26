#include "shell/main_menu.h"

#include "common/reports.h"
#include "settings/settings.h"
#include "shell/selection_queue.h"
#include "shell/sub_menus.h"
#include "core/code_pages.h"
#include "platform/text_file.h"
#include "testing/program_test.h"

namespace {

class MainMenuTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteRawFile("config.ini", ConfigText(2, 4, 11, 3));
  }
};

TEST_F(MainMenuTest, DrawsTitleItemsAndHintInTheConfiguredColours) {
  console.AddKeys({Key::Extended, Key::Down});
  EXPECT_EQ(RunProgramToEnd(), 1);  // the keys ran out at the menu
  EXPECT_EQ(ScreenRow(1), "                             Меню");
  EXPECT_EQ(ColorAt(30, 1), 11);
  const char* items[] = {"   Перевод чисел из одной системы счисления в другую",
                         "-> Арифметические операции в разных системах счисления",
                         "   Кодирование/декодирование текста по таблице ASCII",
                         "   Настройки",
                         "   Справка",
                         "   О программе",
                         "   Выход"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(ScreenRow(i + 2), items[i]);
    EXPECT_EQ(ColorAt(4, i + 2), 2);
  }
  EXPECT_EQ(ColorAt(1, 3), 2);  // the mark
  EXPECT_EQ(ScreenRow(25), "ок - Enter; отмена - Esc");
  EXPECT_EQ(ColorAt(1, 25), 11);
}

TEST_F(MainMenuTest, ExitItemAndEscEndTheProgramWithCodeZero) {
  console.AddKeys({Key::Esc});
  EXPECT_EQ(RunProgramToEnd(), 0);
  TestConsole second;
  for (int i = 0; i < 6; ++i) second.AddKeys({Key::Extended, Key::Down});
  second.AddKeys({Key::Enter});
  SetConsole(&second);
  EXPECT_EQ(RunProgramToEnd(), 0);
  EXPECT_EQ(second.KeysLeft(), 0u);
}

TEST_F(MainMenuTest, StartUpEmptiesTheScratchFile) {
  WriteRawFile("tempfile.tmp", "old steps");
  console.AddKeys({Key::Esc});
  EXPECT_EQ(RunProgramToEnd(), 0);
  EXPECT_TRUE(FileExists("tempfile.tmp"));
  EXPECT_EQ(ReadFileBytes("tempfile.tmp"), "");
  EXPECT_EQ(ReportCounter, 0);
}

TEST_F(MainMenuTest, QueueDrivesTheMenusWithoutKeys) {
  SelectionQueue = "7/";
  EXPECT_EQ(Run(MainMenu), 0);  // no key was needed

  SelectionQueue = "1/";
  console.AddKeys({Key::Esc, Key::Esc});  // leave the sub-menu, then the main menu
  EXPECT_EQ(Run(MainMenu), 0);
  EXPECT_EQ(console.KeysLeft(), 0u);

  // Entries without an item redraw the main menu and go on with the next entry.
  for (const char* queue : {"0/7/", "9/7/", "255/7/"}) {
    SelectionQueue = queue;
    EXPECT_EQ(Run(MainMenu), 0) << queue;
  }
}

TEST_F(MainMenuTest, SubMenusShowTheirItemsAndReturnOnBackOrEsc) {
  struct Case {
    void (*menu)();
    int back_item;
    const char* title;
    const char* last_operation;
  } cases[] = {
      {ConversionMenu, 8, "Перевод чисел из одной системы счисления в другую",
       "   Получение обратного двоичного кода числа"},
      {ArithmeticMenu, 9, "Арифметические операции в разных системах счисления",
       "   Деление чисел в двоичной системе счисления напрямую"},
      {TextCodingMenu, 5, "Кодирование текста по таблице ASCII", "   Декодирование по Windows'овской ASCII"},
  };
  for (const Case& c : cases) {
    TestConsole keys;
    SetConsole(&keys);
    for (int i = 1; i < c.back_item; ++i) keys.AddKeys({Key::Extended, Key::Down});
    keys.AddKeys({Key::Enter});
    EXPECT_EQ(Run(c.menu), -1) << c.title;
    EXPECT_EQ(DosToUtf8(keys.Screen().RowText(1)), c.title);
    EXPECT_EQ(DosToUtf8(keys.Screen().RowText(c.back_item)), c.last_operation);
    EXPECT_EQ(DosToUtf8(keys.Screen().RowText(c.back_item + 1)), "   Назад");
    keys.AddKeys({Key::Esc});
    EXPECT_EQ(Run(c.menu), -1) << c.title;
    // A queued selection with no item runs nothing and returns.
    SelectionQueue = "0/";
    EXPECT_EQ(Run(c.menu), -1);
    SelectionQueue = std::to_string(c.back_item + 2) + "/";
    EXPECT_EQ(Run(c.menu), -1);
    EXPECT_EQ(keys.KeysLeft(), 0u);
  }
  SetConsole(&console);
}

TEST_F(MainMenuTest, AboutScreenWaitsForAnyKeyAnArrowToo) {
  console.AddKeys({Key::Extended, Key::Left});
  EXPECT_EQ(Run(AboutScreen), -1);
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(ScreenRow(1), "Программа для выполнения работ по информатике, результат выдаётся");
  EXPECT_EQ(ScreenRow(2), "в виде файла OUTPUTxx.TXT в папке, откуда программа запущена.");
  EXPECT_EQ(ScreenRow(3), "автор - Гремп. Пожелания, замечания и сообщения об глюках отправляйте");
  std::string address_line = ScreenRow(4);
  EXPECT_EQ(address_line.rfind("на адрес: ", 0), 0u);
  EXPECT_NE(address_line.find("@example.org. Версия 1.3. Дата 23.05.05, 18:17"), std::string::npos);
  EXPECT_EQ(ColorAt(11, 4), Settings.InfoColor);
  EXPECT_EQ(ColorAt(1, 4), Settings.MainColor);
  int dot_column = static_cast<int>(console.Screen().RowText(4).find(". ")) + 1;
  EXPECT_EQ(ColorAt(dot_column - 1, 4), Settings.InfoColor);
  EXPECT_EQ(ColorAt(dot_column, 4), Settings.MainColor);
}

}  // namespace
