// The three prompts on any keys: each returns what it promises, or the user
// leaves it (Esc), and the prompts are asked again with the keys left, as the
// menus do; or the program ends for lack of keys or at Ctrl+C. No other way out.
//
// Input: a byte for Precision, a byte for the base of the number prompt, then
// the keys (each byte one key, 0 and the next byte an extended key).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/convert_from_decimal.h"
#include "core/digits.h"
#include "core/real.h"
#include "platform/program_exit.h"
#include "testing/fake_files.h"
#include "testing/test_console.h"
#include "ui/prompts.h"
#include "ui/reports.h"
#include "ui/session.h"

using namespace radix;

namespace {

void Check(bool condition, const char* what) {
  if (!condition) {
    fprintf(stderr, "property broken: %s\n", what);
    abort();
  }
}

bool IsDigitOf(char ch, uint8_t base) {
  const bool digit = (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
  return digit && DigitValue(ch) < base;
}

// The numeral is the typed text with "." for a ",": an optional "-", digits of
// the base and at most one ".", with a digit at least.
void CheckNumeral(const TypedNumber& number, uint8_t base) {
  Check(number.numeral.size() == number.text.size(), "the numeral as long as the text");
  int digits = 0;
  int points = 0;
  for (size_t i = 0; i < number.numeral.size(); ++i) {
    const char ch = number.numeral[i];
    const char typed = number.text[i];
    Check(ch == typed || (ch == '.' && typed == ','), "the numeral is the text with \".\" for \",\"");
    if (IsDigitOf(ch, base)) {
      ++digits;
    } else if (ch == '.') {
      ++points;
    } else {
      Check(ch == '-' && i == 0, "only digits of the base, a point and a sign in front");
    }
  }
  Check(digits > 0 && points <= 1, "a digit at least and one point at most");
}

void AskAll(Session& session, uint8_t number_base) {
  const int base = AskBase(session);
  Check(base >= 2 && base <= 36, "a base from 2 to 36");

  const TypedNumber number = AskNumber(session, Ordinal::kFirst, number_base);
  Check(!number.text.empty() && number.text.size() <= 255, "from 1 to 255 characters");
  Check(number.text.front() != ' ' && number.text.back() != ' ', "no blank around the number");
  CheckNumeral(number, number_base);

  const Real value = AskDecimal(session, Ordinal::kSecond);
  const int places = DecimalPlaces(value);
  Check(places <= kMostTypedPlaces, "at most 20 places after the point");
  const std::string text = RealToText(value, WorkingPrecision(EffectivePrecision(session.settings), {value}));
  Check(text.find_first_not_of("-.0123456789") == std::string::npos, "a text form of digits");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  TestConsole console;
  SettingsRecord settings = kDefaultSettings;
  settings.precision = data[0];
  ReportNumbering reports;
  FakeFiles files;
  ScratchFile scratch;
  Session session{console, files, settings, reports, scratch};
  console.Type(std::string(reinterpret_cast<const char*>(data + 2), size - 2));
  for (;;) {
    try {
      AskAll(session, static_cast<uint8_t>(2 + data[1] % 35));
    } catch (const PromptLeft&) {
      continue;  // Esc: the next exercise takes the keys left
    } catch (const ProgramExit& exit) {
      Check(exit.code == 1 || exit.code == 130, "the prompts end only for lack of keys or at Ctrl+C");
      return 0;
    }
  }
}
