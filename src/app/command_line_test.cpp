#include "app/command_line.h"

#include <gtest/gtest.h>

#include "ui/word_arguments.h"

namespace radix {

namespace {

using Words = std::vector<std::string>;

TEST(ParseSolveWordsTest, OptionsStandAnywhereAndDoubleDashEndsThem) {
  const SolveCommandLine line =
      ParseSolveWords({"--precision", "5", "add", "-5,25", "--direct", "16", "--output=out.txt", "--", "--force", "-A"},
                      OptionSet::kCommandLine);
  EXPECT_EQ(line.words, (Words{"add", "-5,25", "16", "--force", "-A"}));
  EXPECT_EQ(line.options.precision, 5);
  EXPECT_TRUE(line.options.direct);
  EXPECT_FALSE(line.options.force);
  EXPECT_EQ(line.options.output, "out.txt");
  EXPECT_EQ(ParseSolveWords({"--precision=8", "to-base"}, OptionSet::kTaskLine).options.precision, 8);
  EXPECT_EQ(ParseSolveWords({"--precision", "0"}, OptionSet::kTaskLine).options.precision, 0);
}

TEST(ParseSolveWordsTest, RefusesWhatCannotBeMeant) {
  const struct {
    Words words;
    OptionSet allowed;
    const char* message;
  } kCases[] = {
      {{"--tasks"}, OptionSet::kCommandLine, "у параметра --tasks нет значения"},
      {{"--output", "--force"}, OptionSet::kCommandLine, "у параметра --output нет значения"},
      {{"--tasks", "a", "--tasks=b"}, OptionSet::kCommandLine, "параметр --tasks указан дважды"},
      {{"--precision", "-1"},
       OptionSet::kCommandLine,
       "точность «-1»: ОШИБКА, точность должна быть целым числом от 0 до 8"},
      {{"--precision", "9"},
       OptionSet::kCommandLine,
       "точность «9»: ОШИБКА, точность должна быть целым числом от 0 до 8"},
      {{"--precision=08"}, OptionSet::kTaskLine, "точность «08»: ОШИБКА, точность должна быть целым числом от 0 до 8"},
      {{"--precision", "2", "--precision", "3"}, OptionSet::kTaskLine, "параметр --precision указан дважды"},
      {{"--output", "x"}, OptionSet::kTaskLine, "параметр --output не может стоять в строке задач"},
      {{"--force"}, OptionSet::kTaskLine, "параметр --force не может стоять в строке задач"},
      {{"-x", "--x"}, OptionSet::kCommandLine, "неизвестный параметр --x (см. radix solve --help)"},
  };
  for (const auto& c : kCases) {
    std::string message;
    try {
      ParseSolveWords(c.words, c.allowed);
    } catch (const BadInput& bad) {
      message = bad.message;
    }
    EXPECT_EQ(message, c.message) << c.words[0];
  }
}

}  // namespace

}  // namespace radix
