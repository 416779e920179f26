#include "exercises/task_kinds.h"

#include <gtest/gtest.h>

#include "ui/word_arguments.h"

namespace radix {

namespace {

TEST(TaskKindsTest, AKindNamesItsExerciseAndChoices) {
  const TaskKind to_base = ParseTaskKind("to-base:2:periodic", 4);
  EXPECT_STREQ(to_base.exercise->command->word, "to-base");
  EXPECT_EQ(to_base.choice_words, std::vector<std::string>{"2"});
  EXPECT_EQ(to_base.choices.base, 2);
  EXPECT_TRUE(to_base.choices.periodic);
  EXPECT_EQ(to_base.choices.precision, 4);

  const TaskKind encode = ParseTaskKind("encode:windows:16", 3);
  EXPECT_EQ(encode.choice_words, (std::vector<std::string>{"windows", "16"}));
  EXPECT_EQ(encode.choices.table, CodeTable::kWindows);
  EXPECT_EQ(encode.choices.base, 16);

  EXPECT_TRUE(ParseTaskKind("divide-codes:direct", 3).choices.direct);
  EXPECT_EQ(ParseTaskKind("divide-codes", 3).choices.base, 2);
  EXPECT_EQ(ParseTaskKind("code:inverse", 3).choices.code_kind, BinaryCodeKind::kInverse);
  EXPECT_TRUE(ParseTaskKind("add:16:direct", 3).choices.direct);
  EXPECT_TRUE(ParseTaskKind("bin-to-hex", 3).choice_words.empty());
}

// Each bad kind is refused in one line that names it.
TEST(TaskKindsTest, ABadKindIsRefusedByName) {
  for (const char* name : {"to-base", "to-base:1", "to-base:2:direct", "to-base:10:periodic", "add:16:periodic",
                           "to-decimal:8:periodic", "code", "code:twos", "encode:windows", "encode:mac:16",
                           "bin-to-hex:2", "divide-codes:2", "solve", "", "add:16:direct:direct"}) {
    try {
      ParseTaskKind(name, 3);
      ADD_FAILURE() << name << " was taken";
    } catch (const BadInput& bad) {
      EXPECT_TRUE(bad.message.starts_with("задание «" + std::string(name) + "»: ")) << bad.message;
      EXPECT_EQ(bad.message.find('\n'), std::string::npos) << bad.message;
    }
  }
}

TEST(TaskKindsTest, TheResultIsOfTheBaseTheAnswerStatesItIn) {
  struct Row {
    const char* word;
    std::vector<std::string> arguments;
    ResultForm form;
    int base;
  };
  for (const Row& row :
       {Row{"to-base", {"8", "1"}, ResultForm::kNumber, 8}, Row{"to-decimal", {"16", "F"}, ResultForm::kNumber, 10},
        Row{"bin-to-oct", {"1"}, ResultForm::kNumber, 8}, Row{"hex-to-bin", {"1"}, ResultForm::kNumber, 2},
        Row{"code", {"direct", "5"}, ResultForm::kCode, 2}, Row{"multiply", {"12", "1", "2"}, ResultForm::kNumber, 12},
        Row{"divide-codes", {"0.1", "0.5"}, ResultForm::kNumber, 2},
        Row{"encode", {"dos", "8", "Я"}, ResultForm::kCodes, 8},
        Row{"decode", {"dos", "16", "9F"}, ResultForm::kText, 16}}) {
    const ResultKind result = ResultOf(row.word, row.arguments);
    EXPECT_EQ(result.form, row.form) << row.word;
    EXPECT_EQ(result.base, row.base) << row.word;
  }
}

}  // namespace

}  // namespace radix
