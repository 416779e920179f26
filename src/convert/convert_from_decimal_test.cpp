#include "convert/convert_from_decimal.h"

#include <cstdio>
#include <random>

#include "common/reports.h"
#include "convert/convert_to_decimal.h"
#include "settings/settings.h"
#include "shell/selection_queue.h"
#include "testing/exact_values.h"
#include "testing/program_test.h"

namespace {

using ConvertFromDecimalTest = ProgramTest;

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

const std::vector<std::string> kWorkedExample = {
    "дано число: 12.375",
    "",
    "переводим число 12.375 в двоичную систему счисления",
    "",
    "1) перевод целой части",
    "",
    "12| 2",
    " -----",
    " 0 |6| 2",
    "   -----",
    "   0 | 3| 2",
    "     -----",
    "     1 | 1",
    "",
    "целая часть двоичного числа равна: 1100",
    "",
    "2) перевод дробной части",
    "",
    " 0.375",
    "-------",
    "0.750|0",
    "0.500|1",
    "0.000|1",
    "",
    "двоичное число равно: 1100.011",
};

TEST_F(ConvertFromDecimalTest, InteractiveRunWritesItsOwnReport) {
  console.TypeLine("2");
  console.TypeLine("12.375");
  console.AddKeys({Key::Enter});
  std::string digits;
  EXPECT_EQ(Run([&] { ConvertFromDecimal(0, 0, digits, true); }), -1);
  EXPECT_EQ(ReadFileBytes("output1.txt"), WindowsLines(kWorkedExample));
  EXPECT_EQ(digits, "1100.011");
  EXPECT_EQ(ReportCounter, 1);
  EXPECT_EQ(ScreenRow(1), "Введите основание системы счисления (2-16): 2");
  EXPECT_EQ(ScreenRow(2), "введите десятичное число: 12.375");
  EXPECT_EQ(ScreenRow(3), "Операция выполнена успешно, результат - файл output1.txt");
  EXPECT_EQ(console.KeysLeft(), 0u);
  EXPECT_EQ(ReadFileBytes(kScratchFileName), "");
}

TEST_F(ConvertFromDecimalTest, KeyAfterTheClosingMessageSetsTheQueue) {
  const struct {
    int key;
    const char* queue;
  } cases[] = {{Key::Enter, "1/1/"}, {Key::Esc, "7/"}, {'x', "1/"}};
  for (const auto& c : cases) {
    console.TypeLine("2");
    console.TypeLine("12.375");
    console.AddKeys({c.key});
    std::string digits;
    EXPECT_EQ(Run([&] { ConvertFromDecimal(0, 0, digits, true); }), -1);
    EXPECT_EQ(SelectionQueue, c.queue) << c.key;
  }
  EXPECT_EQ(ReportCounter, 3);
  EXPECT_EQ(ReadFileBytes("output3.txt"), WindowsLines(kWorkedExample));
}

TEST_F(ConvertFromDecimalTest, InteractiveReports) {
  const struct {
    int precision;
    const char* base;
    const char* typed;
    std::vector<std::string> report;
    const char* digits;
  } cases[] = {
      {3, "5", "0",
       {"дано число: 0.000", "", "переводим число 0.000 в пятеричную систему счисления", "",
        "1) перевод целой части", "", "0", "", "целая часть пятеричного числа равна: 0", "",
        "2) перевод дробной части", "", " 0.000", "-------", "", "пятеричное число равно: 0"},
       "0"},
      {3, "2", "-0.5",
       {"дано число: -0.500", "", "переводим число -0.500 в двоичную систему счисления", "",
        "1) перевод целой части", "", "0", "", "целая часть двоичного числа равна: -0", "",
        "2) перевод дробной части", "", " 0.500", "-------", "0.000|1", "", "двоичное число равно: -0.1"},
       "-0.1"},
      {0, "2", "5.7",
       {"дано число: 5", "", "переводим число 5 в двоичную систему счисления", "", "1) перевод целой части", "",
        "5|2", " ---", "1|2|2", "  ---", " 0|1", "", "целая часть двоичного числа равна: 101", "",
        "2) перевод дробной части", "", " 0", "----", "", "двоичное число равно: 101"},
       "101"},
  };
  for (const auto& c : cases) {
    Settings.Precision = c.precision;
    console.TypeLine(c.base);
    console.TypeLine(c.typed);
    console.AddKeys({'x'});
    std::string digits;
    EXPECT_EQ(Run([&] { ConvertFromDecimal(0, 0, digits, true); }), -1);
    EXPECT_EQ(ReadFileBytes("output" + std::to_string(ReportCounter) + ".txt"), WindowsLines(c.report)) << c.typed;
    EXPECT_EQ(digits, c.digits);
  }
}

TEST_F(ConvertFromDecimalTest, SubStepAppendsWithoutTouchingScreenKeysOrQueue) {
  ReportCounter = 3;
  WriteRawFile("output3.txt", WindowsLines({"даны числа: 255.000 и 1.000"}));
  SelectionQueue = "2/1/";
  console.AddKeys({'z'});
  const std::vector<std::string> steps = {
      "", "переводим число 255.000 в шестнадцатеричную систему счисления", "", "1) перевод целой части", "",
      "255| 16", " -------", " 15 |15", "", "целая часть шестнадцатеричного числа равна: FF", "",
      "2) перевод дробной части", "", " 0.000", "-------", "", "шестнадцатеричное число равно: FF"};
  std::string digits;

  EXPECT_EQ(Run([&] { ConvertFromDecimal(16, 255, digits, true); }), -1);
  const std::string report = WindowsLines(Joined({"даны числа: 255.000 и 1.000"}, steps));
  EXPECT_EQ(ReadFileBytes("output3.txt"), report);
  EXPECT_EQ(ReadFileBytes(kScratchFileName), "");
  EXPECT_EQ(digits, "FF");

  EXPECT_EQ(Run([&] { ConvertFromDecimal(16, 255, digits, false); }), -1);
  EXPECT_EQ(ReadFileBytes("output3.txt"), report);
  EXPECT_EQ(ReadFileBytes(kScratchFileName), WindowsLines(steps));

  EXPECT_EQ(ReportCounter, 3);
  EXPECT_EQ(SelectionQueue, "2/1/");
  EXPECT_EQ(console.KeysLeft(), 1u);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(ScreenRow(row), "") << row;
}

TEST_F(ConvertFromDecimalTest, Numerals) {
  const struct {
    int precision;
    uint8_t base;
    Real value;
    std::string digits;
  } cases[] = {
      {3, 2, Decimal("1.5"), "1.1"},
      {3, 2, Decimal("0.5"), "0.1"},
      {3, 2, Decimal("-0.5"), "-0.1"},
      {3, 2, Decimal("-5.25"), "-101.01"},
      {3, 16, Decimal("255.0004"), "FF.001"},  // a quotient's fraction below 10^-3 still has digits
      {3, 2, Decimal("0.2"), "0.001100110011001100"},  // exact: no drift in the last rows
      {8, 2, Decimal("0.1"), "0.0001100110011001100110011001100110011001100110"},
      {3, 16, Decimal("2147483647"), "7FFFFFFF"},
      {3, 16, Decimal("1e10"), "2540BE400"},
      {3, 16, Decimal("9223372036854775807"), "7FFFFFFFFFFFFFFF"},
      {3, 2, Decimal("0.001"), "0.000000000100000110"},
      {3, 10, Real(1, 3), "0.3333"},
      {3, 2, Real(-7, 2), "-11.1"},
      {3, 2, Decimal("0.1"), "0.000110011001100110"},          // stops after 18 digits
      {3, 3, Decimal("0.5"), "0.11111111"},                    // after 8
      {3, 16, Decimal("43981"), "ABCD"},
      {3, 16, Decimal("65535.75"), "FFFF.C"},
      {3, 16, Decimal("1e12"), "E8D4A51000"},
      {8, 16, Decimal("-2147483648.5"), "-80000000.8"},
      {3, 2, Decimal("4611686018427387904"), "1" + std::string(62, '0')},
      {0, 2, Decimal("5.7"), "101"},                           // no fraction digits ever
  };
  for (const auto& c : cases) {
    Settings.Precision = c.precision;
    std::string digits;
    EXPECT_EQ(Run([&] { ConvertFromDecimal(c.base, c.value, digits, false); }), -1);
    EXPECT_EQ(digits, c.digits) << c.value;
  }
}

TEST_F(ConvertFromDecimalTest, LadderLinesPastTwoHundredFiftyFiveBlanksAreWrittenWhole) {
  std::string digits;
  EXPECT_EQ(Run([&] { ConvertFromDecimal(2, Decimal("4611686018427387904"), digits, false); }), -1);
  // the last of 62 divisions of a 19-digit number: 61 steps of 19 columns to the right
  const std::string last_division = "\r\n" + std::string(1160, ' ') + std::string(39, '-') + "\r\n" +
                                    std::string(1168, ' ') + "0" + std::string(9, ' ') + "|" +
                                    std::string(18, ' ') + "1\r\n";
  EXPECT_NE(ReadFileBytes(kScratchFileName).find(last_division), std::string::npos);
}

TEST_F(ConvertFromDecimalTest, TypedValueBeyondTheLadderIsRefused) {
  console.TypeLine("2");
  console.TypeLine("1e19");
  console.TypeLine("-9223372036854775808");
  console.TypeLine("12.375");
  console.AddKeys({'x'});
  std::string digits;
  EXPECT_EQ(Run([&] { ConvertFromDecimal(0, 0, digits, true); }), -1);
  const char* refusal = "ОШИБКА, число слишком велико, по модулю оно должно быть меньше 2^63";
  EXPECT_EQ(ScreenRow(2), "введите десятичное число: 1e19");
  EXPECT_EQ(ScreenRow(3), refusal);
  EXPECT_EQ(ColorAt(1, 3), Settings.ErrorColor);
  EXPECT_EQ(ScreenRow(4), "введите десятичное число: -9223372036854775808");
  EXPECT_EQ(ScreenRow(5), refusal);
  EXPECT_EQ(ScreenRow(6), "введите десятичное число: 12.375");
  EXPECT_EQ(ColorAt(1, 6), Settings.MainColor);
  EXPECT_EQ(ReadFileBytes("output1.txt"), WindowsLines(kWorkedExample));
}

TEST_F(ConvertFromDecimalTest, SubStepBeyondTheLadderEndsInsteadOfWritingAWrongOne) {
  std::string digits;
  EXPECT_EQ(Run([&] { ConvertFromDecimal(2, Decimal("1e19"), digits, false); }), 3);
  EXPECT_EQ(ReadFileBytes(kScratchFileName), "");
}

// The reference for the property below, in plain 128-bit integers.
using Wide = __int128;

Wide WidePower(int base, int exponent) {
  Wide power = 1;
  for (int i = 0; i < exponent; ++i) power *= base;
  return power;
}

std::string WideText(Wide n) {
  if (n == 0) return "0";
  std::string text;
  for (Wide m = n < 0 ? -n : n; m > 0; m /= 10) text.insert(text.begin(), static_cast<char>('0' + m % 10));
  return n < 0 ? "-" + text : text;
}

// m / 10^places cut towards zero after at most limit digits in the base.
std::string ReferenceNumeral(Wide m, int places, int base, int limit) {
  const char* kDigits = "0123456789ABCDEF";
  const Wide scale = WidePower(10, places);
  const Wide magnitude = m < 0 ? -m : m;
  std::string numeral;
  for (Wide whole = magnitude / scale; numeral.empty() || whole > 0; whole /= base) {
    numeral.insert(numeral.begin(), kDigits[whole % base]);
  }
  Wide fraction = magnitude % scale;
  if (fraction != 0 && places > 0) numeral += '.';
  for (int j = 0; fraction != 0 && places > 0 && j < limit; ++j) {
    fraction *= base;
    numeral += kDigits[fraction / scale];
    fraction %= scale;
  }
  return m < 0 ? "-" + numeral : numeral;
}

// The numeral's value as n / base^k, n with the numeral's sign.
struct WideFraction {
  Wide n = 0;
  Wide unit = 1;
};

WideFraction ReferenceValue(const std::string& numeral, int base) {
  const bool negative = numeral[0] == '-';
  WideFraction value;
  bool fraction = false;
  for (char ch : numeral.substr(negative ? 1 : 0)) {
    if (ch == '.') {
      fraction = true;
      continue;
    }
    value.n = value.n * base + (ch <= '9' ? ch - '0' : ch - 'A' + 10);
    if (fraction) value.unit *= base;
  }
  if (negative) value.n = -value.n;
  return value;
}

// The value written with places digits, halves away from zero.
std::string ReferenceText(const WideFraction& value, int places) {
  const Wide n = value.n < 0 ? -value.n : value.n;
  const std::string digits = WideText((2 * n * WidePower(10, places) + value.unit) / (2 * value.unit));
  std::string text = std::string(std::max<int>(0, places + 1 - static_cast<int>(digits.size())), '0') + digits;
  if (places > 0) text.insert(text.size() - places, ".");
  return value.n < 0 ? "-" + text : text;
}

// Random decimals with Precision places, through every base and back: the
// numeral is the exact value cut in the base, and its value read back is
// written exactly, rounded halves away from zero.
TEST_F(ConvertFromDecimalTest, RandomValuesToEveryBaseAndBack) {
  std::mt19937_64 random(11);
  for (int i = 0; i < 10000; ++i) {
    const int places = i % 9;
    const int base = 2 + (i / 9) % 15;
    Settings.Precision = static_cast<uint8_t>(places);
    const int whole_digits = static_cast<int>(random() % 13);
    const Wide m = static_cast<Wide>(random() % static_cast<uint64_t>(WidePower(10, whole_digits + places))) *
                   (random() % 2 == 0 ? 1 : -1);
    if (m == 0) continue;
    const std::string typed = WideText(m) + "e-" + std::to_string(places);
    const std::string numeral = ReferenceNumeral(m, places, base, FractionDigitLimit(static_cast<uint8_t>(base)));
    SCOPED_TRACE(typed + " in base " + std::to_string(base));

    std::string digits;
    ConvertFromDecimal(static_cast<uint8_t>(base), Decimal(typed), digits, false);
    ASSERT_EQ(digits, numeral);

    WriteRawFile(kScratchFileName, "");
    Real value = 0;
    ConvertToDecimal(static_cast<uint8_t>(base), digits, value, false);
    const std::string steps = ReadFileBytes(kScratchFileName);
    const std::string written = steps.substr(steps.rfind(" = ") + 3, steps.size() - steps.rfind(" = ") - 5);
    const WideFraction exact = ReferenceValue(numeral, base);
    ASSERT_EQ(written, ReferenceText(exact, places));
    ASSERT_EQ(value, Real(BigInt(WideText(exact.n)), BigInt(WideText(exact.unit))));
  }
}

// Trunc(P * ln 10 / ln(b - 0.5)) + 1 for every Precision and base.
TEST_F(ConvertFromDecimalTest, FractionDigitLimit) {
  const int limits[9][15] = {
      {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
      {6, 3, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1},
      {12, 6, 4, 4, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2},
      {18, 8, 6, 5, 5, 4, 4, 4, 4, 3, 3, 3, 3, 3, 3},
      {23, 11, 8, 7, 6, 5, 5, 5, 5, 4, 4, 4, 4, 4, 4},
      {29, 13, 10, 8, 7, 7, 6, 6, 6, 5, 5, 5, 5, 5, 5},
      {35, 16, 12, 10, 9, 8, 7, 7, 7, 6, 6, 6, 6, 6, 6},
      {40, 18, 13, 11, 10, 9, 8, 8, 8, 7, 7, 7, 7, 7, 6},
      {46, 21, 15, 13, 11, 10, 10, 9, 9, 8, 8, 8, 8, 7, 7},
  };
  for (int precision = 0; precision <= 8; ++precision) {
    Settings.Precision = static_cast<uint8_t>(precision);
    for (int base = 2; base <= 16; ++base) {
      EXPECT_EQ(FractionDigitLimit(static_cast<uint8_t>(base)), limits[precision][base - 2])
          << precision << " " << base;
    }
  }
}

}  // namespace
