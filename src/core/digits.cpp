#include "core/digits.h"

#include "core/code_pages.h"

namespace radix {

namespace {

// The stems of bases 2 to 16; each is completed by an ending that starts with "ич".
const char* const kBaseStems[] = {
    "дво",   "тро",          "четвер",      "пятер",       "шестер",        "семер",       "восьмер",      "девят",
    "десят", "одиннадцатер", "двенадцатер", "тринадцатер", "четырнадцатер", "пятнадцатер", "шестнадцатер",
};

const char* BaseStem(uint8_t base) { return base >= 2 && base <= 16 ? kBaseStems[base - 2] : ""; }

}  // namespace

char DigitChar(int8_t value) {
  if (value >= 0 && value <= 9) return static_cast<char>('0' + value);
  if (value >= 10 && value <= 16) return static_cast<char>(55 + value);
  return '?';
}

uint8_t DigitValue(char ch) {
  if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  if (ch >= '0' && ch <= '9') return static_cast<uint8_t>(ch - '0');
  if (ch >= 'A' && ch <= 'F') return static_cast<uint8_t>(ch - 55);
  return 0;
}

std::string BaseNameForScreen(uint8_t base) { return ScreenText(BaseStem(base)); }

std::string BaseNameForFile(uint8_t base) { return FileText(BaseStem(base)); }

}  // namespace radix
