#include "app/main_loop.h"

#include <filesystem>
#include <string>
#include <vector>

#include "app/menus.h"
#include "core/code_pages.h"
#include "exercises/exercise_table.h"
#include "testing/session_test.h"
#include "ui/menu.h"

namespace radix {

namespace {

class MainLoopTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    WriteRawFile("config.ini", ConfigText(2, 4, 11, 3));
  }
  int RunAppToEnd(TestConsole& keys) {
    int code = -1;
    const int exit_code = Run([&] { code = RunApp(keys, files, directory + "/bin"); });
    return exit_code == -1 ? code : exit_code;
  }
};

TEST_F(MainLoopTest, DrawsTitleItemsAndHintInTheConfiguredColours) {
  console.AddKeys({Key::Extended, Key::Down});
  EXPECT_EQ(RunAppToEnd(console), 1);  // the keys ran out at the menu
  EXPECT_EQ(ScreenRow(1), "                             Меню");
  EXPECT_EQ(ColorAt(30, 1), 11);
  const char* items[] = {"   Перевод чисел из одной системы счисления в другую",
                         "-> Арифметические операции в разных системах счисления",
                         "   Кодирование/декодирование текста по таблице ASCII",
                         "   Задачи ОГЭ и ЕГЭ",
                         "   Настройки",
                         "   Справка",
                         "   О программе",
                         "   Выход"};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(ScreenRow(i + 2), items[i]);
    EXPECT_EQ(ColorAt(4, i + 2), 2);
  }
  EXPECT_EQ(ColorAt(1, 3), 2);  // the mark
  EXPECT_EQ(ScreenRow(25), "ок - Enter; отмена - Esc");
  EXPECT_EQ(ColorAt(1, 25), 11);
}

TEST_F(MainLoopTest, ExitItemAndEscEndWithCodeZero) {
  console.AddKeys({Key::Esc});
  EXPECT_EQ(RunAppToEnd(console), 0);
  TestConsole second;
  for (int i = 1; i < kExitItem; ++i) second.AddKeys({Key::Extended, Key::Down});
  second.AddKeys({Key::Enter});
  EXPECT_EQ(RunAppToEnd(second), 0);
  EXPECT_EQ(second.KeysLeft(), 0u);
}

TEST_F(MainLoopTest, StartUpEmptiesTheScratchFileAndWritesAMissingConfig) {
  scratch = ScratchFile();  // no other run holds tempfile.tmp
  WriteRawFile("tempfile.tmp", "old steps");
  std::filesystem::remove("config.ini");
  console.AddKeys({'x', Key::Esc});
  EXPECT_EQ(RunAppToEnd(console), 0);
  EXPECT_EQ(ReadFileBytes("tempfile.tmp"), "");
  EXPECT_EQ(ReadFileBytes("config.ini"), ConfigText(10, 4, 13, 3));
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(MainLoopTest, SettingsTakeEffectInTheMenusAtOnce) {
  // Settings, main colour, colour 14, ОК; then the main menu in colour 14.
  for (int item : {int{kSettingsItem}, 1, 14, 7}) {
    for (int i = 1; i < item; ++i) console.AddKeys({Key::Extended, Key::Down});
    console.AddKeys({Key::Enter});
  }
  EXPECT_EQ(RunAppToEnd(console), 1);
  EXPECT_EQ(ReadFileBytes("config.ini"), ConfigText(14, 4, 11, 3));
  EXPECT_EQ(ScreenRow(1), "                             Меню");
  EXPECT_EQ(ColorAt(4, 2), 14);
}

TEST_F(MainLoopTest, AboutAndHelpReturnToTheMainMenu) {
  for (int item : {kAboutItem, kHelpItem}) {
    for (int i = 1; i < item; ++i) console.AddKeys({Key::Extended, Key::Down});
    console.AddKeys({Key::Enter, 'x'});  // the help finds no file here
  }
  console.AddKeys({Key::Esc});
  EXPECT_EQ(RunAppToEnd(console), 0);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST_F(MainLoopTest, ADamagedHelpFileEndsTheProgramWithCodeZero) {
  WriteRawFile("help.dat", "");
  for (int i = 1; i < kHelpItem; ++i) console.AddKeys({Key::Extended, Key::Down});
  console.AddKeys({Key::Enter, 'x'});
  EXPECT_EQ(RunAppToEnd(console), 0);
  EXPECT_EQ(ScreenRow(1), "ОШИБКА, файл help.dat пуст или повреждён. Справка недоступна.");
  EXPECT_EQ(console.KeysLeft(), 0u);
}

// Every row of the four sub-menus, word for word.
TEST_F(MainLoopTest, SubMenusShowTheirItemsAndReturnOnBackOrEsc) {
  struct Case {
    int menu;
    int back_item;
    const char* title;
    std::vector<std::string> exercises;
  } cases[] = {
      {1,
       8,
       "Перевод чисел из одной системы счисления в другую",
       {"   Перевод чисел из десятичной системы счисления в любую",
        "   Перевод чисел из любой системы счисления в десятичную",
        "   Перевод чисел из двоичной системы счисления в шестнадцатеричную",
        "   Перевод чисел из двоичной системы счисления в восьмеричную",
        "   Перевод чисел из шестнадцатеричной системы счисления в двоичную",
        "   Перевод чисел из восьмеричной системы счисления в двоичную",
        "   Получение прямого, обратного и дополнительного кодов числа"}},
      {2,
       9,
       "Арифметические операции в разных системах счисления",
       {"   Сложение чисел в любой системе счисления, с переводом из десятичной",
        "   Сложение чисел в любой системе счисления напрямую",
        "   Умножение чисел в любой системе счисления, с переводом из десятичной",
        "   Умножение чисел в любой системе счисления напрямую",
        "   Деление чисел в любой системе счисления, с переводом из десятичной",
        "   Деление чисел в любой системе счисления напрямую",
        "   Деление в прямом и дополнительном кодах, с переводом из десятичной",
        "   Деление в прямом и дополнительном кодах, двоичные числа напрямую"}},
      {3,
       7,
       "Кодирование текста по таблице ASCII",
       {"   Кодирование по DOS'овской ASCII", "   Кодирование по Windows'овской ASCII",
        "   Декодирование по DOS'овской ASCII", "   Декодирование по Windows'овской ASCII",
        "   Кодирование по таблице КОИ-8R", "   Декодирование по таблице КОИ-8R"}},
      {4,
       10,
       "Задачи ОГЭ и ЕГЭ",
       {"   Сумма чисел в разных системах счисления",
        "   Наибольшее или наименьшее из чисел в разных системах счисления",
        "   Количество целых чисел между двумя числами", "   Информационный объём текста в кодировке",
        "   Какое слово вычеркнули из текста", "   Неизвестная цифра в записи чисел выражения",
        "   Количество цифр в записи значения выражения",
        "   Основания, в которых запись числа оканчивается данными цифрами",
        "   Основание, в котором число записывается данной записью"}},
  };
  SelectionQueue queue;
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int>(MakeExerciseSubMenu(c.menu).items.size()), c.back_item);
    for (int i = 1; i < c.back_item; ++i) console.AddKeys({Key::Extended, Key::Down});
    console.AddKeys({Key::Enter});
    EXPECT_TRUE(RunExerciseSubMenu(session, c.menu, queue)) << c.title;
    EXPECT_EQ(ScreenRow(1), c.title);
    EXPECT_EQ(ColorAt(1, 1), settings.info_color);
    ASSERT_EQ(static_cast<int>(c.exercises.size()), c.back_item - 1);
    for (int item = 1; item < c.back_item; ++item) EXPECT_EQ(ScreenRow(item + 1), c.exercises[item - 1]);
    EXPECT_EQ(ScreenRow(c.back_item + 1), "   Назад");
    console.AddKeys({Key::Esc});
    EXPECT_TRUE(RunExerciseSubMenu(session, c.menu, queue));
    // A queued choice with no item runs nothing and returns.
    for (const std::string& path : {std::string("0/"), std::to_string(c.back_item + 2) + "/"}) {
      queue.Replace(path);
      EXPECT_TRUE(RunExerciseSubMenu(session, c.menu, queue));
      EXPECT_TRUE(queue.Empty());
    }
    EXPECT_EQ(console.KeysLeft(), 0u);
  }
}

}  // namespace

}  // namespace radix
