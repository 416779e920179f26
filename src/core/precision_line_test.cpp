#include "core/precision_line.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/code_pages.h"
#include "core/text_sink.h"

namespace radix {

namespace {

TEST(PrecisionLine, TheWordAgreesWithTheNumber) {
  const struct {
    int precision;
    const char* line;
  } cases[] = {
      {0, "считаем с точностью до 0 знаков после точки"},   {1, "считаем с точностью до 1 знака после точки"},
      {2, "считаем с точностью до 2 знаков после точки"},   {3, "считаем с точностью до 3 знаков после точки"},
      {11, "считаем с точностью до 11 знаков после точки"}, {21, "считаем с точностью до 21 знака после точки"}};
  for (const auto& c : cases) EXPECT_EQ(PrecisionLine(c.precision), FileText(c.line)) << c.precision;
}

TEST(PrecisionLine, StatedOnce) {
  StringSink steps;
  StatePrecisionOnce(3, steps);
  StatePrecisionOnce(3, steps);
  EXPECT_EQ(steps.Lines(), std::vector<std::string>{FileText("считаем с точностью до 3 знаков после точки")});
}

}  // namespace

}  // namespace radix
