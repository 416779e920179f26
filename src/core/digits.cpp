#include "core/digits.h"

#include <array>
#include <string_view>

#include "core/code_pages.h"

namespace radix {

namespace {

// The stems of bases 2 to 16; each is completed by an ending that starts with "ич".
const char* const kBaseStems[] = {
    "дво",   "тро",          "четвер",      "пятер",       "шестер",        "семер",       "восьмер",      "девят",
    "десят", "одиннадцатер", "двенадцатер", "тринадцатер", "четырнадцатер", "пятнадцатер", "шестнадцатер",
};

constexpr int kStemCount = sizeof kBaseStems / sizeof kBaseStems[0];

// The stems recoded once, the first time they are asked for: every
// conversion and every answer names its base.
using Stems = std::array<std::string, kStemCount>;

Stems Recoded(std::string (*recode)(std::string_view)) {
  Stems stems;
  for (int i = 0; i < kStemCount; ++i) stems[i] = recode(kBaseStems[i]);
  return stems;
}

std::string Stem(const Stems& stems, uint8_t base) { return base >= 2 && base <= 16 ? stems[base - 2] : ""; }

}  // namespace

std::string BaseNameForScreen(uint8_t base) {
  static const Stems kScreenStems = Recoded(ScreenText);
  return Stem(kScreenStems, base);
}

std::string BaseNameForFile(uint8_t base) {
  static const Stems kFileStems = Recoded(FileText);
  return Stem(kFileStems, base);
}

}  // namespace radix
