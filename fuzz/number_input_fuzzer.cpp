// The three prompts on any keys: each returns what it promises, or the
// program ends for lack of keys or at Ctrl+C; no other way out.
//
// Input: a byte for Precision, a byte for the base of the number prompt, then
// the keys (each byte one key, 0 and the next byte an extended key).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/digits.h"
#include "common/number_input.h"
#include "common/real.h"
#include "platform/program_exit.h"
#include "platform/test_console.h"
#include "settings/settings.h"

namespace {

void Check(bool condition, const char* what) {
  if (!condition) {
    fprintf(stderr, "property broken: %s\n", what);
    abort();
  }
}

void AskAll(uint8_t numberBase) {
  uint8_t base = 0;
  AskBase(base);
  Check(base >= 2 && base <= 16, "a base from 2 to 16");

  std::string number;
  AskNumber(1, numberBase, number);
  Check(number.size() <= 255, "at most 255 characters");
  for (char ch : number) Check(DigitValue(ch) < numberBase, "no digit of the base or above");

  Real value = 0;
  AskDecimal(2, value);
  const int places = EffectivePrecision();
  Check(denominator(Real(value * IntegerPower(10, places))) == 1, "cut to Precision places");
  const std::string text = RealToText(value, places);
  Check(text.find_first_not_of("-.0123456789") == std::string::npos, "a text form of digits");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  TestConsole console;
  SetConsole(&console);
  SetDefaultSettings();
  Settings.Precision = data[0];
  console.Type(std::string(reinterpret_cast<const char*>(data + 2), size - 2));
  try {
    AskAll(static_cast<uint8_t>(2 + data[1] % 15));
  } catch (const ProgramExit& exit) {
    Check(exit.code == 1 || exit.code == 130, "the prompts end only for lack of keys or at Ctrl+C");
  }
  SetConsole(nullptr);
  return 0;
}
