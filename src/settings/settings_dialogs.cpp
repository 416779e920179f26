/*
 * Lets the user edit the settings in force through text menus. The dialogs change the shared
 * Settings record directly, so a new colour or precision holds at once, but it reaches the
 * settings file only when SettingsMenu saves. Leaving by cancel loads the record again, which
 * drops what was changed since the last save.
 */
#include "settings/settings_dialogs.h"

#include <string>

#include "core/code_pages.h"
#include "platform/console.h"
#include "platform/line_input.h"
#include "settings/settings.h"
#include "shell/menu_drawing.h"
#include "shell/selector.h"

namespace {

constexpr int kFirstColor = 1;
constexpr int kLastColor = 15;
constexpr long long kMaxPrecision = 8;

// The typed word as a precision; text that is no whole number counts as out of range.
bool ReadPrecision(long long& value) {
  std::string word = ReadFirstWord(Con());
  // The range is looked at only after the word has parsed: 0 and 8 pass, while 9 and -1 are
  // refused.
  return ParseWholeNumber(word, value) && value >= 0 && value <= kMaxPrecision;
}

}  // namespace

void SettingsMenu() {
  for (;;) {
    DrawMenu("Настройки", {"   Основной цвет", "   Цвет сообщений об ошибках",
                           "   Цвет информационных сообщений", "   Точность подсчётов",
                           "   По умолчанию", "   Применить", "   ОК", "   Отмена"});
    switch (GetMenuSelection(8)) {
      case 1: ChooseColor(Settings.MainColor); break;
      case 2: ChooseColor(Settings.ErrorColor); break;
      case 3: ChooseColor(Settings.InfoColor); break;
      case 4: AskPrecision(); break;
      case 5: SetDefaultSettings(); break;
      // Applying saves and stays in the menu, so a later cancel goes back to this state and not to
      // the one at entry.
      case 6: SaveSettings(); break;
      case 7: SaveSettings(); return;
      case 8:
      case 9: LoadSettings(); return;
      default: break;
    }
  }
}

// The setting is a reference into the shared record, which lets one dialog serve all three
// colours.
void ChooseColor(uint8_t& setting) {
  Console& con = Con();
  con.Clear();
  con.SetColor(setting);
  con.WriteLine(ScreenText("Текущий цвет"));
  for (int color = kFirstColor; color <= kLastColor; ++color) {
    con.SetColor(color);
    con.Write(ScreenText("   Цвет"));
    con.WriteNumber(color);
    con.WriteLine();
  }
  con.WriteLine(ScreenText("   Отмена"));
  // There are 15 colours and the cancel line, so 15 - 1 + 2 = 16 items. Item 16 fails the range
  // check below and leaves the setting as it was.
  uint8_t choice = GetMenuSelection(kLastColor - kFirstColor + 2);
  if (choice >= kFirstColor && choice <= kLastColor) setting = choice;
}

void AskPrecision() {
  Console& con = Con();
  con.Clear();
  con.SetColor(Settings.MainColor);
  con.Write(ScreenText("Текущая точность: "));
  con.SetColor(Settings.InfoColor);
  con.WriteNumber(Settings.Precision);
  con.WriteLine();
  con.SetColor(Settings.MainColor);
  con.Write(ScreenText("Введите новую точность(количество знаков после запятой): "));
  con.SetColor(Settings.InfoColor);
  long long value = 0;
  // Only a valid number ends this loop; there is no way to cancel from here.
  while (!ReadPrecision(value)) {
    con.SetColor(Settings.ErrorColor);
    con.WriteLine(ScreenText("ОШИБКА, точность должна быть между 0 и 8"));
    con.SetColor(Settings.MainColor);
    con.Write(ScreenText("Введите новую точность: "));
    con.SetColor(Settings.InfoColor);
  }
  // The cast loses nothing, as ReadPrecision lets through only 0 to 8.
  Settings.Precision = static_cast<uint8_t>(value);
  con.SetColor(Settings.MainColor);
  con.WriteLine(ScreenText("Точность изменена. Нажмите любую клавишу, чтобы продолжить"));
  con.WaitForKeyPress();
}
