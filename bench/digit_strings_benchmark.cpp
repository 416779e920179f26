// The digit-string kernel on the longest operands a prompt takes: 255
// characters.
#include <string>

#include <benchmark/benchmark.h>

#include "core/digit_strings.h"

using namespace radix;

namespace {

constexpr int kLongest = 255;

// 255 hexadecimal digits, not all alike, so that carries and borrows run through.
std::string LongDigits(char first) {
  std::string digits(kLongest, 'F');
  digits[0] = first;
  for (int i = 1; i < kLongest; i += 7) digits[i] = 'A';
  return digits;
}

// A number of 255 characters with a point in the middle.
std::string LongNumber(char first) {
  std::string number = LongDigits(first);
  number[kLongest / 2] = '.';
  return number;
}

void BM_MultiplyByDigit(benchmark::State& state) {
  const std::string digits = LongDigits('F');
  for (auto _ : state) benchmark::DoNotOptimize(MultiplyByDigit(16, digits, 'F'));
}
BENCHMARK(BM_MultiplyByDigit);

// Equal magnitudes: every digit is compared.
void BM_CompareMagnitudes(benchmark::State& state) {
  const std::string a = LongNumber('F');
  const std::string b = a;
  for (auto _ : state) benchmark::DoNotOptimize(CompareMagnitudes(a, b));
}
BENCHMARK(BM_CompareMagnitudes);

// A carry through every column.
void BM_AddDigitStrings_Sum(benchmark::State& state) {
  const std::string a = LongNumber('F');
  const std::string b = LongNumber('1');
  for (auto _ : state) benchmark::DoNotOptimize(AddDigitStrings(16, a, b));
}
BENCHMARK(BM_AddDigitStrings_Sum);

// Signs differ: the magnitudes are compared, then a borrow runs through.
void BM_AddDigitStrings_Difference(benchmark::State& state) {
  const std::string a = LongNumber('1');
  std::string b = LongNumber('F');
  b[0] = '-';
  for (auto _ : state) benchmark::DoNotOptimize(AddDigitStrings(16, a, b));
}
BENCHMARK(BM_AddDigitStrings_Difference);

// A code of 255 characters with both points.
void BM_ShiftCodeLeft(benchmark::State& state) {
  std::string code = "1.";
  for (int i = 2; i < kLongest; ++i) code += i == kLongest / 2 ? '.' : static_cast<char>('0' + i % 2);
  for (auto _ : state) {
    ShiftCodeLeft(code);
    benchmark::DoNotOptimize(code);
  }
}
BENCHMARK(BM_ShiftCodeLeft);

}  // namespace
