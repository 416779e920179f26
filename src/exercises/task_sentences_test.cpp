#include "exercises/task_sentences.h"

#include <gtest/gtest.h>

#include "exercises/task_kinds.h"

namespace radix {

namespace {

// Every sentence says what the answer must hold: the period of a fraction
// that does not end, the precision of one whose period is too long to
// write, the cell of a code, the width of a text's codes.
TEST(TaskSentencesTest, TheSentenceStatesWhatTheAnswerMustHold) {
  const struct {
    const char* kind;
    DrawnWords drawn;
    const char* sentence;
  } cases[] = {
      {"to-base:2", {"12.375"}, "Переведите число 12.375 из десятичной системы счисления в двоичную."},
      {"to-base:2",
       {"0.1"},
       "Переведите число 0.1 из десятичной системы счисления в двоичную; бесконечную дробь запишите с периодом в "
       "скобках."},
      {"to-base:3",
       {"0.5"},
       "Переведите число 0.5 из десятичной системы счисления в троичную; бесконечную дробь "
       "запишите с периодом в скобках."},
      {"to-base:2",
       {"0.0013"},
       "Переведите число 0.0013 из десятичной системы счисления в двоичную; дробь запишите с точностью до 3 знаков "
       "после точки."},
      {"to-decimal:3",
       {"0.2"},
       "Переведите число 0.2 из троичной системы счисления в десятичную; бесконечную дробь "
       "запишите с периодом в скобках."},
      {"to-decimal:8", {"67.4"}, "Переведите число 67.4 из восьмеричной системы счисления в десятичную."},
      {"code:complement", {"-112"}, "Запишите дополнительный код числа -112 в 8-разрядной ячейке."},
      {"encode:dos:2",
       {"Паук"},
       "Закодируйте текст «Паук» кодами таблицы DOS (CP866) в двоичной системе; каждый код — "
       "8 двоичных цифр."},
      {"encode:windows:8",
       {"Я"},
       "Закодируйте текст «Я» кодами таблицы Windows-1251 в восьмеричной системе; каждый "
       "код — 3 восьмеричные цифры."},
      {"encode:windows:16",
       {"Я"},
       "Закодируйте текст «Я» кодами таблицы Windows-1251 в шестнадцатеричной системе; "
       "каждый код — 2 шестнадцатеричные цифры."},
      {"encode:windows:10", {"Я"}, "Закодируйте текст «Я» кодами таблицы Windows-1251 в десятичной системе."},
  };
  for (const auto& c : cases) {
    const TaskKind kind = ParseTaskKind(c.kind, 3);
    EXPECT_EQ(kind.exercise->sentence(kind.choices, c.drawn), c.sentence) << c.kind;
  }
}

}  // namespace

}  // namespace radix
