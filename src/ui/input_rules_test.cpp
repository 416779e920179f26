#include "ui/input_rules.h"

#include <functional>
#include <string>

#include "core/code_pages.h"
#include "testing/exact_values.h"
#include "testing/session_test.h"
#include "ui/prompts.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

// What a face made of a string: the value it took, or the refusal it told (UTF-8).
struct Verdict {
  // At most one of the two fields is filled.
  std::string value;
  std::string refusal;
  bool operator==(const Verdict&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Verdict& verdict) {
  return out << "{" << verdict.value << " | " << verdict.refusal << "}";
}

class InputRulesTest : public SessionTest {
 protected:
  // The prompt answered with text and then with good, which ends it; a
  // refusal is the error lines shown between the two answers.
  Verdict AtThePrompt(const std::string& text, const std::string& good, const std::function<std::string()>& ask) {
    TestConsole keys;
    keys.TypeLine(text);
    keys.TypeLine(good);
    Session prompt_session{keys, files, settings, reports, scratch};
    session_in_use = &prompt_session;
    std::string value;
    Run([&] { value = ask(); });
    std::string refusal;
    for (int row = 2; row <= 25 && !IsPrompt(DosToUtf8(keys.Screen().RowText(row))); ++row) {
      if (!refusal.empty()) refusal += " ";
      refusal += DosToUtf8(keys.Screen().RowText(row));
    }
    return refusal.empty() ? Verdict{value, ""} : Verdict{"", refusal};
  }

  // The words' refusal without its "<name> «<text>»: " head.
  static Verdict AsWord(const std::function<std::string()>& parse) {
    try {
      return {parse(), ""};
    } catch (const BadInput& bad) {
      // The length is taken from the string because » is two bytes in UTF-8.
      return {"", bad.message.substr(bad.message.find("»: ") + std::string("»: ").size())};
    }
  }

  static bool IsPrompt(const std::string& row) {
    return row.empty() || row.starts_with("Введите") || row.starts_with("введите");
  }

  Session* session_in_use = nullptr;
};

TEST_F(InputRulesTest, BasesAreTakenAndRefusedAlikeAtThePromptAndAsWords) {
  for (const char* text : {"2", "16", "17", "36", "$24", "+3", "$F", "$10", "1", "37", "-2", "abc", "2.5",
                           "99999999999999999999999", "$FFFFFFFFFFFFFFFFFF", "1e1"}) {
    const Verdict prompt = AtThePrompt(text, "2", [&] { return std::to_string(AskBase(*session_in_use)); });
    const Verdict word = AsWord([&] { return std::to_string(BaseArgument("основание", text)); });
    EXPECT_EQ(prompt, word) << text;
  }
  EXPECT_EQ(AsWord([] { return std::to_string(BaseArgument("основание", "$10")); }), (Verdict{"16", ""}));
  EXPECT_EQ(AsWord([] { return std::to_string(BaseArgument("основание", "$FFFFFFFFFFFFFFFFFF")); }),
            (Verdict{"", "ОШИБКА, основание должно быть между 2 и 36"}));
}

TEST_F(InputRulesTest, DecimalsAreTakenExactlyAndRefusedAlike) {
  // Writes a value with as many places as it has, so the comparison sees it exactly: 12.375 keeps
  // its three.
  auto typed = [](const Real& value) { return RealToText(value, DecimalPlaces(value)); };
  // Covers either point, a side of the point left empty, signs and exponents in and out of place,
  // and the limit of 20 places. The 1е3 that follows "--5" is spelt with the Cyrillic letter.
  for (const char* text : {"12.375",
                           "-0,5",
                           "1e3",
                           "2.71828",
                           "5.",
                           "+5",
                           ".5",
                           "-.5",
                           "1,5",
                           "abc",
                           "1,5,",
                           "1e64",
                           "9223372036854775808",
                           "0.12345678901234567890",
                           "0.123456789012345678901",
                           "1e-21",
                           "1e-20",
                           "1 2",
                           "12б",
                           "--5",
                           "1е3",
                           "12.3.4",
                           "1,2,3",
                           "-",
                           ".",
                           "5-",
                           "1e",
                           "e5",
                           ".e5",
                           "1e3.5",
                           "1e+-3"}) {
    const Verdict prompt = AtThePrompt(text, "0", [&] { return typed(AskDecimal(*session_in_use, Ordinal::kAny)); });
    const Verdict word = AsWord([&] { return typed(DecimalArgument("число", text)); });
    EXPECT_EQ(prompt, word) << text;
  }
  EXPECT_EQ(AtThePrompt("2.71828", "0", [&] { return typed(AskDecimal(*session_in_use, Ordinal::kAny)); }),
            (Verdict{"2.71828", ""}));
  // Twenty nines are more than 64 bits can hold, so this shows that large values stay exact.
  EXPECT_EQ(AsWord([&] { return typed(DecimalArgument("число", "99999999999999999999")); }),
            (Verdict{"99999999999999999999", ""}));
  EXPECT_EQ(AsWord([&] { return typed(DecimalArgument("число", "1,5,")); }),
            (Verdict{"", "ОШИБКА, в числе может быть только одна точка или запятая"}));
  EXPECT_EQ(AsWord([&] { return typed(DecimalArgument("число", "12б")); }),
            (Verdict{"", "ОШИБКА, в числе не может быть символа б"}));
  // The three UTF-8 bytes of € must come back as one character. CP866 has no such sign, so it is
  // tried as a word only.
  EXPECT_EQ(AsWord([&] { return typed(DecimalArgument("число", "€5")); }),
            (Verdict{"", "ОШИБКА, в числе не может быть символа €"}));
  // The form scan passes "1e", so this message comes from the parsing step.
  EXPECT_EQ(AsWord([&] { return typed(DecimalArgument("число", "1e")); }),
            (Verdict{"", "ОШИБКА, введено не десятичное число"}));
  EXPECT_EQ(AsWord([&] { return typed(DecimalArgument("число", "1e-21")); }),
            (Verdict{"", "ОШИБКА, после точки не больше 20 цифр"}));
}

TEST_F(InputRulesTest, NumeralsOfABaseAreTakenAndRefusedAlike) {
  const struct {
    int base;
    const char* text;
  } cases[] = {{2, "-101.1"}, {2, "1,01"}, {16, "1a.F"}, {2, "102"}, {10, "1.2.3"}, {10, "-"},
               {10, "1-2"},   {16, "АВ"},  {10, "С1"},   {8, "1 2"}, {16, "G"},     {3, "."}};
  for (const auto& c : cases) {
    // 1 is a digit of each base here, so as second answer it ends the prompt whatever the case.
    const Verdict prompt =
        AtThePrompt(c.text, "1", [&] { return AskNumber(*session_in_use, Ordinal::kAny, c.base).numeral; });
    const Verdict word = AsWord([&] { return NumeralArgument("число", c.text, c.base).numeral; });
    // The numerals are compared, so "1,01" has to come out as "1.01" on both sides.
    EXPECT_EQ(prompt, word) << c.base << " " << c.text;
  }
  // Pins the full message for a digit that the base lacks.
  EXPECT_EQ(
      AsWord([] { return NumeralArgument("число", "102", 2).numeral; }),
      (Verdict{"", "ОШИБКА, двоичное число не должно содержать цифру 2, оно может содержать цифры только от 0 до 1"}));
}

}  // namespace

}  // namespace radix
