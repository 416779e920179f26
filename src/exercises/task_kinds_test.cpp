#include "exercises/task_kinds.h"

#include <gtest/gtest.h>

#include "core/text_sink.h"
#include "exercises/list_answers.h"
#include "ui/word_arguments.h"

namespace radix {

namespace {

TEST(TaskKindsTest, AKindNamesItsExerciseAndChoices) {
  const TaskKind to_base = ParseTaskKind("to-base:2:periodic", 4);
  EXPECT_STREQ(to_base.exercise->word, "to-base");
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

  // The count and the answer's base are no arguments of the task line.
  const TaskKind sum = ParseTaskKind("sum:4:2", 3);
  EXPECT_TRUE(sum.choice_words.empty());
  EXPECT_EQ(sum.choices.count, 4);
  EXPECT_EQ(sum.choices.base, 2);
  EXPECT_EQ(ParseTaskKind("sum:3", 3).choices.base, 10);
  EXPECT_EQ(ParseTaskKind("compare:min", 3).choice_words, std::vector<std::string>{"min"});
  EXPECT_EQ(ParseTaskKind("compare:min", 3).choices.extreme, Extreme::kSmallest);
  EXPECT_EQ(ParseTaskKind("text-size:koi8", 3).choices.encoding, TextEncoding::kKoi8r);
  EXPECT_EQ(ParseTaskKind("removed-word:16", 3).choice_words, std::vector<std::string>{"16"});
  EXPECT_EQ(ParseTaskKind("encode:koi8:16", 3).choices.table, CodeTable::kKoi8);
}

// Each bad kind is refused in one line that names it.
TEST(TaskKindsTest, ABadKindIsRefusedByName) {
  for (const char* name : {"to-base",
                           "to-base:1",
                           "to-base:2:direct",
                           "to-base:10:periodic",
                           "add:16:periodic",
                           "to-decimal:8:periodic",
                           "code",
                           "code:twos",
                           "encode:windows",
                           "encode:mac:16",
                           "bin-to-hex:2",
                           "divide-codes:2",
                           "solve",
                           "",
                           "add:16:direct:direct",
                           "sum",
                           "sum:1",
                           "sum:11",
                           "sum:3:2:2",
                           "sum:3:37",
                           "compare",
                           "compare:most",
                           "text-size:utf-7",
                           "removed-word:utf-8",
                           "count-between:2"}) {
    try {
      ParseTaskKind(name, 3);
      ADD_FAILURE() << name << " was taken";
    } catch (const BadInput& bad) {
      EXPECT_TRUE(bad.message.starts_with("задание «" + std::string(name) + "»: ")) << bad.message;
      EXPECT_EQ(bad.message.find('\n'), std::string::npos) << bad.message;
    }
  }
}

// The key of a kind reads its results in the form and base of the answer
// that solving a task of the kind gives.
TEST(TaskKindsTest, TheKeyAnswerIsOfTheFormAndBaseOfTheSolvedOne) {
  struct Row {
    const char* kind;
    std::vector<std::string> arguments;  // after the word
    const AnswerForm* form;
    int base;
  };
  for (const Row& row :
       {Row{"to-base:8", {"8", "1"}, &kNumberAnswer, 8}, Row{"to-decimal:16", {"16", "F"}, &kNumberAnswer, 10},
        Row{"bin-to-oct", {"1"}, &kNumberAnswer, 8}, Row{"hex-to-bin", {"1"}, &kNumberAnswer, 2},
        Row{"code:direct", {"direct", "5"}, &kDirectCodeAnswer, 2},
        Row{"code:inverse", {"inverse", "-5"}, &kCodeAnswer, 2},
        Row{"multiply:12", {"12", "1", "2"}, &kNumberAnswer, 12},
        Row{"divide-codes", {"0.1", "0.5"}, &kNumberAnswer, 2},
        Row{"encode:dos:8", {"dos", "8", "Я"}, &kCodesAnswer, 8},
        Row{"decode:dos:16", {"dos", "16", "9F"}, &kTextAnswer, 16},
        Row{"count-digits", {"2", "4^20 - 1", "1"}, &kNumberAnswer, 10},
        Row{"bases-ending", {"71", "13"}, &kBasesAnswer, 10}, Row{"find-base", {"25", "100"}, &kBasesAnswer, 10},
        Row{"sum:2", {"2:1", "16:F"}, &kNumberAnswer, 10},
        Row{"compare:min", {"min", "2:1", "8:7"}, &kNumberAnswer, 10},
        Row{"count-between", {"2:1", "8:7"}, &kNumberAnswer, 10},
        Row{"text-size:koi8-r", {"koi8-r", "Ёж"}, &kSizeAnswer, 10},
        Row{"removed-word:utf-32", {"utf-32", "20", "Кот, Лиса"}, &kWordAnswer, 10}}) {
    const TaskKind kind = ParseTaskKind(row.kind, 3);
    const Answer key = KeyAnswer(kind, "1");
    EXPECT_EQ(key.form, row.form) << row.kind;
    EXPECT_EQ(key.base, row.base) << row.kind;
    StringSink report;
    DiscardingSink scratch;
    const Answer solved = kind.exercise->parse(row.arguments, kind.choices)(report, scratch).answer;
    EXPECT_EQ(solved.form, row.form) << row.kind;
    EXPECT_EQ(solved.base, row.base) << row.kind;
    EXPECT_EQ(solved.line, report.Lines().back()) << row.kind;
  }
  EXPECT_EQ(KeyAnswer(ParseTaskKind("unknown-digit", 3), "1").form, &kDigitsAnswer);
  EXPECT_EQ(KeyAnswer(ParseTaskKind("sum:3:2", 3), "1").base, 2);  // its task lines say --to=2
  EXPECT_FALSE(ParseTaskKind("unknown-digit", 3).choices.second_unknown);
  EXPECT_TRUE(ParseTaskKind("unknown-digit:2", 3).choices.second_unknown);
}

}  // namespace

}  // namespace radix
