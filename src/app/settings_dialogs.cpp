#include "app/settings_dialogs.h"

#include <optional>
#include <string>

#include "core/code_pages.h"
#include "core/input_limits.h"
#include "platform/line_input.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/session.h"

namespace radix {

namespace {

constexpr int kFirstColor = 1;
constexpr int kLastColor = 15;

enum SettingsItem { kMainColor = 1, kErrorColor, kInfoColor, kPrecision, kDefaults, kApply, kOk, kCancel };

const Menu kSettingsMenu = {"Настройки",
                            {"   Основной цвет", "   Цвет сообщений об ошибках", "   Цвет информационных сообщений",
                             "   Точность подсчётов", "   По умолчанию", "   Применить", "   ОК", "   Отмена"}};

// The typed word as a precision; text that is no whole number counts as out of range.
std::optional<uint8_t> ReadPrecision(Console& con) {
  const std::string word = ReadFirstWord(con);
  long long value = 0;
  if (!ParseWholeNumber(word, value) || value < 0 || value > kMostPrecision) return std::nullopt;
  return static_cast<uint8_t>(value);
}

// The settings in force written to config.ini; a file fault ends the program.
void Save(Session& session) {
  if (const FileFault fault = SaveSettings(session.files, session.settings)) EndWithFileError(*fault);
}

// config.ini read again; a file fault ends the program.
SettingsRecord Loaded(Session& session) {
  const SettingsRead read = LoadSettings(session.console, session.files);
  if (read.fault) EndWithFileError(*read.fault);
  return read.settings;
}

}  // namespace

void RunSettingsMenu(Session& session, SelectionQueue& queue) {
  SettingsRecord& settings = session.settings;
  for (;;) {
    switch (ChooseFromMenu(session, kSettingsMenu, queue).value_or(kCancel)) {
      case kMainColor: ChooseColor(session, settings.main_color, queue); break;
      case kErrorColor: ChooseColor(session, settings.error_color, queue); break;
      case kInfoColor: ChooseColor(session, settings.info_color, queue); break;
      case kPrecision: AskPrecision(session); break;
      case kDefaults: settings = kDefaultSettings; break;
      case kApply: Save(session); break;
      case kOk: Save(session); return;
      case kCancel: settings = Loaded(session); return;
      default: break;
    }
  }
}

void ChooseColor(Session& session, uint8_t& setting, SelectionQueue& queue) {
  Console& con = session.console;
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
  const std::optional<int> choice = ChooseDrawnItem(session, kLastColor - kFirstColor + 2, queue);
  if (choice && *choice >= kFirstColor && *choice <= kLastColor) setting = static_cast<uint8_t>(*choice);
}

void AskPrecision(Session& session) {
  Console& con = session.console;
  SettingsRecord& settings = session.settings;
  con.Clear();
  con.SetColor(settings.main_color);
  con.Write(ScreenText("Текущая точность: "));
  con.SetColor(settings.info_color);
  con.WriteNumber(settings.precision);
  con.WriteLine();
  con.SetColor(settings.main_color);
  con.Write(ScreenText("Введите новую точность (количество знаков после запятой, не меньше): "));
  con.SetColor(settings.info_color);
  std::optional<uint8_t> precision = ReadPrecision(con);
  while (!precision) {
    ShowError(session, ScreenText("ОШИБКА, точность должна быть между 0 и 8"));
    con.Write(ScreenText("Введите новую точность: "));
    con.SetColor(settings.info_color);
    precision = ReadPrecision(con);
  }
  settings.precision = *precision;
  con.SetColor(settings.main_color);
  con.WriteLine(ScreenText("Точность изменена. Нажмите любую клавишу, чтобы продолжить"));
  con.WaitForKeyPress();
}

}  // namespace radix
