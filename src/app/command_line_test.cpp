#include "app/command_line.h"

#include <gtest/gtest.h>

#include "app/solve_grammar.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

using Words = std::vector<std::string>;

std::string Refusal(const Words& words, const CommandGrammar& grammar) {
  try {
    ParseCommandLine(words, grammar);
  } catch (const BadInput& bad) {
    return bad.message;
  }
  return "";
}

TEST(ParseCommandLineTest, OptionsStandAnywhereAndDoubleDashEndsThem) {
  const CommandLine line = ParseCommandLine(
      {"--precision", "5", "add", "-5,25", "--direct", "16", "--output=out.txt", "--", "--force", "-A"}, kSolveGrammar);
  EXPECT_EQ(line.words, (Words{"add", "-5,25", "16", "--force", "-A"}));
  EXPECT_EQ(line.Value("--precision"), "5");
  EXPECT_TRUE(line.Has("--direct"));
  EXPECT_FALSE(line.Has("--force"));
  EXPECT_EQ(line.Value("--output"), "out.txt");
  EXPECT_EQ(line.Value("--tasks"), std::nullopt);
  EXPECT_EQ(ParseCommandLine({"--precision=8", "to-base"}, kTaskLineGrammar).Value("--precision"), "8");
  EXPECT_EQ(ParseCommandLine({"--precision", "0"}, kTaskLineGrammar).Value("--precision"), "0");
}

TEST(ParseCommandLineTest, RefusesWhatCannotBeMeant) {
  const struct {
    Words words;
    const CommandGrammar& grammar;
    const char* message;
  } kCases[] = {
      {{"--tasks"}, kSolveGrammar, "у параметра --tasks нет значения"},
      {{"--output", "--force"}, kSolveGrammar, "у параметра --output нет значения"},
      {{"--tasks", "a", "--tasks=b"}, kSolveGrammar, "параметр --tasks указан дважды"},
      {{"--direct", "--direct"}, kSolveGrammar, "параметр --direct указан дважды"},
      {{"--direct=yes"}, kSolveGrammar, "у параметра --direct не бывает значения"},
      {{"--precision", "-1"}, kSolveGrammar, "точность «-1»: ОШИБКА, точность должна быть целым числом от 0 до 8"},
      // The value is refused where it stands, before what follows it.
      {{"--precision", "9", "--fast"},
       kSolveGrammar,
       "точность «9»: ОШИБКА, точность должна быть целым числом от 0 до 8"},
      {{"--precision=08"}, kTaskLineGrammar, "точность «08»: ОШИБКА, точность должна быть целым числом от 0 до 8"},
      {{"--precision", "2", "--precision", "3"}, kTaskLineGrammar, "параметр --precision указан дважды"},
      {{"--output", "x"}, kTaskLineGrammar, "параметр --output не может стоять в строке задач"},
      {{"--force"}, kTaskLineGrammar, "параметр --force не может стоять в строке задач"},
      {{"-x", "--x"}, kSolveGrammar, "неизвестный параметр --x (см. radix solve --help)"},
      // An empty or blank name never stands for a folder or a file.
      {{"--output="}, kSolveGrammar, "ОШИБКА, пустое имя файла"},
      {{"--tasks", " \t"}, kSolveGrammar, "ОШИБКА, пустое имя файла"},
      {{"--output-dir", ""}, kSolveGrammar, "ОШИБКА, пустое имя каталога"},
  };
  for (const auto& c : kCases) EXPECT_EQ(Refusal(c.words, c.grammar), c.message) << c.words[0];
}

// A command's own grammar, as radix variants and radix check give theirs.
TEST(ParseCommandLineTest, AGrammarWithoutChecksLeavesTheValuesToItsCommand) {
  const CommandGrammar grammar{{{"--seed", true}, {"--force"}}, [](const std::string& option) {
                                 return UnknownOption(option, "radix variants --help");
                               }};
  const CommandLine line = ParseCommandLine({"to-base:2", "--seed=-1", "--force", "bin-to-hex"}, grammar);
  EXPECT_EQ(line.words, (Words{"to-base:2", "bin-to-hex"}));
  EXPECT_EQ(line.Value("--seed"), "-1");
  EXPECT_TRUE(line.Has("--force"));
  EXPECT_EQ(Refusal({"--count", "2"}, grammar), "неизвестный параметр --count (см. radix variants --help)");
  EXPECT_EQ(Refusal({"--seed", "1", "--seed", "2"}, grammar), "параметр --seed указан дважды");
  const CommandGrammar none{{}, [](const std::string& option) { return UnknownOption(option, "radix --help"); }};
  EXPECT_EQ(ParseCommandLine({"--", "--x.txt", "a.txt"}, none).words, (Words{"--x.txt", "a.txt"}));
  EXPECT_EQ(Refusal({"--x.txt"}, none), "неизвестный параметр --x.txt (см. radix --help)");
}

}  // namespace

}  // namespace radix
