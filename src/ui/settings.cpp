#include "ui/settings.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "core/code_pages.h"
#include "core/input_limits.h"
#include "platform/console.h"
#include "platform/file_beside.h"
#include "platform/files.h"
#include "platform/line_input.h"
#include "platform/program_exit.h"

namespace radix {

namespace {

const char* const kKeyTexts[] = {
    "Основной цвет = ", "Цвет сообщений об ошибках = ", "Цвет информационных сообщений = ", "Точность подсчётов = "};
constexpr int kFieldCount = 4;

// The fields in the order of the file's lines.
uint8_t& Field(SettingsRecord& record, int index) {
  uint8_t* fields[] = {&record.main_color, &record.error_color, &record.info_color, &record.precision};
  return *fields[index];
}

uint8_t FieldValue(const SettingsRecord& record, int index) {
  const uint8_t fields[] = {record.main_color, record.error_color, record.info_color, record.precision};
  return fields[index];
}

// A first start is no error: a notice in the default main colour, the colour
// in force by then.
void TellDefaultsWritten(Console& console) {
  console.Clear();
  console.SetColor(kDefaultSettings.main_color);
  console.WriteLine(ScreenText("Файл настроек config.ini не найден: взяты настройки по умолчанию и сохранены."));
  console.WriteLine(ScreenText("Нажмите любую клавишу"));
  console.WaitForKeyPress();
}

constexpr size_t kMostConfigBytes = 64 * 1024;

std::string DamagedConfig(const std::string& fault) {
  return std::string("файл ") + kConfigFileName + " повреждён: " + fault + ". Удалите " + kConfigFileName +
         ", и программа вернёт настройки по умолчанию";
}

// config.ini read whole, with the number of the line that reading stands on.
struct ConfigCursor {
  std::string bytes;
  size_t at = 0;
  int line = 1;
};

int Peek(const ConfigCursor& text) {
  return text.at < text.bytes.size() ? static_cast<unsigned char>(text.bytes[text.at]) : EOF;
}

// One character; false at the end. A line ends with CR LF, LF or CR.
bool Next(ConfigCursor& text, char& ch) {
  if (text.at == text.bytes.size()) return false;
  ch = text.bytes[text.at++];
  if (ch == '\n' || (ch == '\r' && Peek(text) != '\n')) ++text.line;
  return true;
}

// Reads up to and including the next "=" and the one character after it;
// false when the file ends first.
bool SkipPastEqualsSign(ConfigCursor& text) {
  char ch;
  do {
    if (!Next(text, ch)) return false;
  } while (ch != '=');
  Next(text, ch);
  return true;
}

// A sign, then decimal digits or "$" and hexadecimal digits: a whole number
// that ParseWholeNumber refuses only for being too large.
bool HasWholeNumberForm(std::string_view word) {
  if (word.starts_with('+') || word.starts_with('-')) word.remove_prefix(1);
  const bool hexadecimal = word.starts_with('$');
  if (hexadecimal) word.remove_prefix(1);
  const std::string_view digits = hexadecimal ? "0123456789ABCDEFabcdef" : "0123456789";
  return !word.empty() && word.find_first_not_of(digits) == std::string_view::npos;
}

bool IsSeparator(int ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; }

// A whole number as on the console: blanks and line ends before it are
// skipped, it ends at the next blank or line end. A file that ends before the
// number is at fault on the line of the "=". Nothing when it is no such
// number; fault then tells why.
std::optional<long long> ReadValue(ConfigCursor& text, std::string& fault) {
  const int sign_line = text.line;
  char ch;
  while (IsSeparator(Peek(text))) Next(text, ch);
  if (Peek(text) == EOF) text.line = sign_line;
  std::string word;
  while (Peek(text) != EOF && !IsSeparator(Peek(text))) {
    Next(text, ch);
    word += ch;
  }
  long long value = 0;
  if (!ParseWholeNumber(word, value)) {
    const char* why = HasWholeNumberForm(word) ? " стоит слишком большое число" : " стоит не целое число";
    fault = DamagedConfig("в строке " + std::to_string(text.line) + why);
    return std::nullopt;
  }
  return value;
}

void SkipRestOfLine(ConfigCursor& text) {
  const int line = text.line;
  char ch;
  while (text.line == line && Next(text, ch)) {
  }
}

}  // namespace

// Written beside config.ini and renamed over it (platform/file_beside.h): every
// instance of the program in the folder sees a whole file, the old or the new.
FileFault SaveSettings(Files& files, const SettingsRecord& settings) {
  if (FileFault fault = files.RefuseAllButRegular(kConfigFileName, "заменить")) return fault;
  std::string text;
  for (int i = 0; i < kFieldCount; ++i)
    text += FileText(kKeyTexts[i]) + std::to_string(FieldValue(settings, i)) + "\r\n";
  const WriteOutcome outcome = WriteFileBeside(files, kConfigFileName, text, Placement::kReplace, true, "заменить");
  if (outcome.written == Written::kNoNameBeside) {
    return FileError{kConfigFileName, "заменить", "все имена для нового файла рядом с ним заняты"};
  }
  return outcome.fault;
}

SettingsRead LoadSettings(Console& console, Files& files) {
  const NameLook look = files.LookAtName(kConfigFileName);
  if (look.fault) return {kDefaultSettings, look.fault};
  if (!look.taken) {
    if (FileFault fault = SaveSettings(files, kDefaultSettings)) return {kDefaultSettings, fault};
    TellDefaultsWritten(console);
  }
  return ReadSettingsFile(files);
}

SettingsReading ReadSettings(Files& files) {
  WholeFile file = files.ReadOwnFile(kConfigFileName, kMostConfigBytes);
  if (file.fault) return {kDefaultSettings, file.fault, {}};
  if (file.too_large) return {kDefaultSettings, {}, DamagedConfig("он больше 64 КиБ")};
  ConfigCursor text{std::move(file.bytes)};
  SettingsReading reading;
  for (int i = 0; i < kFieldCount && SkipPastEqualsSign(text); ++i) {
    const std::optional<long long> value = ReadValue(text, reading.damage);
    if (!value) return reading;
    Field(reading.settings, i) = static_cast<uint8_t>(*value);
    SkipRestOfLine(text);
  }
  return reading;
}

SettingsRead ReadSettingsFile(Files& files) {
  const SettingsReading reading = ReadSettings(files);
  if (!reading.damage.empty()) EndProgram(2, "radix: " + reading.damage);
  return {reading.settings, reading.file_fault};
}

int EffectivePrecision(const SettingsRecord& settings) {
  return settings.precision > kMostPrecision ? kMostPrecision : settings.precision;
}

}  // namespace radix
