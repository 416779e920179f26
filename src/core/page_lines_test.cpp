#include "core/page_lines.h"

#include <gtest/gtest.h>

#include "core/text_sink.h"

namespace radix {

namespace {

using Lines = std::vector<std::string>;

Lines WrittenOverLines(const Lines& parts) {
  StringSink page;
  WritePartsOverLines(parts, page);
  return page.Lines();
}

TEST(WritePartsOverLines, BreaksBetweenPartsAtThePagesWidth) {
  const std::string forty(40, 'a');
  const std::string thirty_nine(39, 'b');
  EXPECT_EQ(WrittenOverLines({"189", "+ 577", "= 766"}), (Lines{"189 + 577 = 766"}));
  // 40 + 1 + 39 columns fit exactly; one more goes to the next line
  EXPECT_EQ(WrittenOverLines({forty, thirty_nine}), (Lines{forty + " " + thirty_nine}));
  EXPECT_EQ(WrittenOverLines({forty, thirty_nine + "b", "c"}), (Lines{forty, thirty_nine + "b c"}));
  // a part wider than the page in pieces of its width
  EXPECT_EQ(WrittenOverLines({"X =", std::string(170, '1')}),
            (Lines{"X =", std::string(80, '1'), std::string(80, '1'), std::string(10, '1')}));
  EXPECT_EQ(WrittenOverLines({}), (Lines{""}));
}

TEST(PartsBetweenBlanks, JoinedByABlankTheyGiveTheTextBack) {
  EXPECT_EQ(PartsBetweenBlanks("текст: a  b"), (Lines{"текст:", "a", "", "b"}));
  EXPECT_EQ(PartsBetweenBlanks(""), (Lines{""}));
  EXPECT_EQ(PartsBetweenBlanks(" a "), (Lines{"", "a", ""}));
}

}  // namespace

}  // namespace radix
