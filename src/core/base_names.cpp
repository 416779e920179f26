#include "core/base_names.h"

namespace radix {

namespace {

// The stems of bases 2 to 16; each is completed by an ending that starts with "ич".
const char* const kBaseStems[] = {
    "дво",   "тро",          "четвер",      "пятер",       "шестер",        "семер",       "восьмер",      "девят",
    "десят", "одиннадцатер", "двенадцатер", "тринадцатер", "четырнадцатер", "пятнадцатер", "шестнадцатер",
};

constexpr int kHighestNamedBase = 16;

// "двоичн" for 2: the adjective before its ending.
std::string Adjective(int base) { return std::string(kBaseStems[base - 2]) + "ичн"; }

std::string WithNumber(int base) { return " счисления с основанием " + std::to_string(base); }

}  // namespace

bool HasBaseAdjective(int base) { return base >= 2 && base <= kHighestNamedBase; }

std::string BaseWords(int base, BaseForm form) {
  if (!HasBaseAdjective(base)) {
    switch (form) {
      case BaseForm::kIn: return "в системе" + WithNumber(base);
      case BaseForm::kFrom: return "из системы" + WithNumber(base);
      default: return "в систему" + WithNumber(base);
    }
  }
  switch (form) {
    case BaseForm::kIn: return "в " + Adjective(base) + "ой системе";
    case BaseForm::kInto: return "в " + Adjective(base) + "ую систему счисления";
    case BaseForm::kIntoSystem: return "в " + Adjective(base) + "ую систему";
    case BaseForm::kIntoShort: return "в " + Adjective(base) + "ую";
    case BaseForm::kFrom: return "из " + Adjective(base) + "ой системы счисления";
  }
  return {};
}

std::string QualifiedByBase(int base, std::string_view noun, std::string_view ending) {
  if (!HasBaseAdjective(base)) return std::string(noun) + " " + BaseWords(base, BaseForm::kIn);
  return Adjective(base) + std::string(ending) + " " + std::string(noun);
}

}  // namespace radix
