#include "core/base_names.h"

#include <gtest/gtest.h>

namespace radix {

namespace {

TEST(BaseNamesTest, AdjectivesOfEveryBaseUpTo16) {
  const char* adjectives[] = {"двоичной",           "троичной",          "четверичной",      "пятеричной",
                              "шестеричной",        "семеричной",        "восьмеричной",     "девятичной",
                              "десятичной",         "одиннадцатеричной", "двенадцатеричной", "тринадцатеричной",
                              "четырнадцатеричной", "пятнадцатеричной",  "шестнадцатеричной"};
  for (int base = 2; base <= 16; ++base) {
    EXPECT_TRUE(HasBaseAdjective(base));
    EXPECT_EQ(BaseWords(base, BaseForm::kIn), std::string("в ") + adjectives[base - 2] + " системе");
  }
  EXPECT_FALSE(HasBaseAdjective(17));
  EXPECT_FALSE(HasBaseAdjective(36));
}

TEST(BaseNamesTest, EveryFormUpTo16AndPastIt) {
  struct Row {
    int base;
    BaseForm form;
    const char* words;
  };
  const Row rows[] = {
      {2, BaseForm::kIn, "в двоичной системе"},
      {16, BaseForm::kInto, "в шестнадцатеричную систему счисления"},
      {3, BaseForm::kIntoSystem, "в троичную систему"},
      {10, BaseForm::kIntoShort, "в десятичную"},
      {8, BaseForm::kFrom, "из восьмеричной системы счисления"},
      {17, BaseForm::kIn, "в системе счисления с основанием 17"},
      {20, BaseForm::kInto, "в систему счисления с основанием 20"},
      {27, BaseForm::kIntoSystem, "в систему счисления с основанием 27"},
      {36, BaseForm::kIntoShort, "в систему счисления с основанием 36"},
      {20, BaseForm::kFrom, "из системы счисления с основанием 20"},
  };
  for (const Row& row : rows) EXPECT_EQ(BaseWords(row.base, row.form), row.words) << row.base;
}

TEST(BaseNamesTest, NounsQualifiedBeforeUpTo16AndAfterPastIt) {
  struct Row {
    int base;
    const char* noun;
    const char* ending;
    const char* words;
  };
  const Row rows[] = {
      {2, "число", "ое", "двоичное число"},
      {16, "числа", "ого", "шестнадцатеричного числа"},
      {12, "числа 1A и B", "ые", "двенадцатеричные числа 1A и B"},
      {17, "число", "ое", "число в системе счисления с основанием 17"},
      {20, "числа", "ого", "числа в системе счисления с основанием 20"},
      {27, "числа 1A и B", "ые", "числа 1A и B в системе счисления с основанием 27"},
      {36, "число", "ое", "число в системе счисления с основанием 36"},
  };
  for (const Row& row : rows) EXPECT_EQ(QualifiedByBase(row.base, row.noun, row.ending), row.words) << row.base;
}

}  // namespace

}  // namespace radix
