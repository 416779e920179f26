#include "settings/settings.h"

#include <string>

#include "platform/code_pages.h"
#include "platform/console.h"
#include "platform/text_file.h"

namespace {
constexpr SettingsRecord kDefaultSettings = {10, 4, 13, 3};
}

SettingsRecord Settings = kDefaultSettings;

namespace {

const char* const kKeyTexts[] = {"Основной цвет = ", "Цвет сообщений об ошибках = ",
                                 "Цвет информационных сообщений = ", "Точность подсчётов = "};

// The fields in the order of the file's lines.
uint8_t& Field(SettingsRecord& record, int index) {
  uint8_t* fields[] = {&record.MainColor, &record.ErrorColor, &record.InfoColor, &record.Precision};
  return *fields[index];
}

void TellDefaultsWritten() {
  Console& con = Con();
  con.Clear();
  con.SetColor(Settings.MainColor);
  con.WriteLine(ScreenText("Загрузка настроек..."));
  con.SetColor(Settings.ErrorColor);
  con.WriteLine(ScreenText("ОШИБКА, не найден файл config.ini. Настройки сброшены на"));
  con.WriteLine(ScreenText("принятые по умолчанию, файл перезаписан"));
  con.SetColor(Settings.MainColor);
  con.WaitForKeyPress();
}

// Reads up to and including the next "=" and the one character after it;
// false when the file ends first.
bool SkipPastEqualsSign(TextFile& file) {
  char ch;
  do {
    if (!file.ReadChar(ch)) return false;
  } while (ch != '=');
  file.ReadChar(ch);
  return true;
}

}  // namespace

void SetDefaultSettings() { Settings = kDefaultSettings; }

void SaveSettings() {
  TextFile file;
  file.Create(kConfigFileName);
  for (int i = 0; i < 4; ++i) file.WriteLine(FileText(kKeyTexts[i]) + std::to_string(Field(Settings, i)));
  file.Close();
}

void LoadSettings() {
  if (!FileExists(kConfigFileName)) {
    SetDefaultSettings();
    SaveSettings();
    TellDefaultsWritten();
  }
  TextFile file;
  file.OpenRead(kConfigFileName);
  // A file that ends early keeps the values read so far and the defaults for the rest.
  SettingsRecord defaults = kDefaultSettings;
  bool file_ended = false;
  for (int i = 0; i < 4; ++i) {
    file_ended = file_ended || !SkipPastEqualsSign(file);
    if (file_ended) {
      Field(Settings, i) = Field(defaults, i);
      continue;
    }
    Field(Settings, i) = static_cast<uint8_t>(file.ReadWholeNumber());
    file.ReadLine();
  }
  file.Close();
}

int EffectivePrecision() { return Settings.Precision > 8 ? 8 : Settings.Precision; }
