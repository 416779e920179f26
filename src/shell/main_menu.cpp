#include "shell/main_menu.h"

#include "common/reports.h"
#include "help/help_viewer.h"
#include "core/code_pages.h"
#include "platform/console.h"
#include "platform/program_exit.h"
#include "platform/text_file.h"
#include "settings/settings.h"
#include "settings/settings_dialogs.h"
#include "shell/selection_queue.h"
#include "shell/selector.h"
#include "shell/sub_menus.h"

namespace {
constexpr const char* kAuthorAddress = "grempp@example.org";
}

void RunProgram() {
  ReportCounter = 0;
  SelectionQueue.clear();
  LoadSettings();
  TextFile scratch;
  scratch.Create(kScratchFileName);
  scratch.Close();
  MainMenu();
}

void MainMenu() {
  Console& con = Con();
  for (;;) {
    con.Clear();
    con.GoTo(30, 1);
    con.SetColor(Settings.InfoColor);
    con.WriteLine(ScreenText("Меню"));
    con.SetColor(Settings.MainColor);
    con.WriteLine(ScreenText("   Перевод чисел из одной системы счисления в другую"));
    con.WriteLine(ScreenText("   Арифметические операции в разных системах счисления"));
    con.WriteLine(ScreenText("   Кодирование/декодирование текста по таблице ASCII"));
    con.WriteLine(ScreenText("   Настройки"));
    con.WriteLine(ScreenText("   Справка"));
    con.WriteLine(ScreenText("   О программе"));
    con.WriteLine(ScreenText("   Выход"));
    switch (GetMenuSelection(7)) {
      case 1: ConversionMenu(); break;
      case 2: ArithmeticMenu(); break;
      case 3: TextCodingMenu(); break;
      case 4: SettingsMenu(); break;
      case 5: ShowHelp(); break;
      case 6: AboutScreen(); break;
      case 7:
      case 8: EndProgram(0);
      default: break;
    }
  }
}

void AboutScreen() {
  Console& con = Con();
  con.Clear();
  con.SetColor(Settings.MainColor);
  con.WriteLine(ScreenText("Программа для выполнения работ по информатике, результат выдаётся"));
  con.WriteLine(ScreenText("в виде файла OUTPUTxx.TXT в папке, откуда программа запущена."));
  con.WriteLine(ScreenText("автор - Гремп. Пожелания, замечания и сообщения об глюках отправляйте"));
  con.Write(ScreenText("на адрес: "));
  con.SetColor(Settings.InfoColor);
  con.Write(ScreenText(kAuthorAddress));
  con.SetColor(Settings.MainColor);
  con.WriteLine(ScreenText(". Версия 1.3. Дата 23.05.05, 18:17"));
  con.WaitForKeyPress();
}
