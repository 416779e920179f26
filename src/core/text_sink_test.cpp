#include "core/text_sink.h"

#include <gtest/gtest.h>

namespace radix {

TEST(StringSinkTest, KeepsEndedLinesAndJoinsTheirPieces) {
  StringSink sink;
  sink.Write("X = ");
  sink.Write("2 ^ 0");
  sink.WriteLine(" = 1.000");
  sink.WriteLine();
  sink.Write("not ended");
  EXPECT_EQ(sink.Lines(), (std::vector<std::string>{"X = 2 ^ 0 = 1.000", ""}));
}

TEST(JoinedLinesSinkTest, KeepsEndedLinesWithTheirEndsAfterWhatTheTextHeld) {
  std::string text = "before\r\n";
  JoinedLinesSink sink(text, "\r\n");
  sink.Write("X = ");
  sink.WriteLine("2 ^ 0");
  sink.WriteLine();
  sink.Write("not ended");
  EXPECT_EQ(sink.Text(), "before\r\nX = 2 ^ 0\r\n\r\n");
}

}  // namespace radix
