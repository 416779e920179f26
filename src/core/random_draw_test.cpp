#include "core/random_draw.h"

#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace radix {

namespace {

// The numbers a seed gives are the program's own arithmetic on the standard
// engine, the same with every library: these are pinned.
TEST(RandomDrawTest, ASeedGivesTheSameChoicesEverywhere) {
  RandomDraw draw(2024);
  std::vector<std::uint64_t> below;
  for (int i = 0; i < 8; ++i) below.push_back(draw.Below(10));
  EXPECT_EQ(below, (std::vector<std::uint64_t>{4, 9, 1, 4, 2, 7, 6, 5}));
  EXPECT_EQ(draw.Between(-5, 5), 3);
}

// The engine is the one the standard fixes: its 10000th number from the default seed.
TEST(RandomDrawTest, TheEngineIsTheStandardOne) {
  std::mt19937_64 engine;
  engine.discard(9999);
  EXPECT_EQ(engine(), 9981545732273789042ull);
}

TEST(RandomDrawTest, ChoicesStayInTheirRangeAndReachEveryValue) {
  RandomDraw draw(1);
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) {
    const int value = draw.Between(-3, 3);
    ASSERT_TRUE(value >= -3 && value <= 3) << value;
    seen.insert(value);
    EXPECT_FALSE(draw.Chance(0, 4));
    EXPECT_TRUE(draw.Chance(4, 4));
    EXPECT_EQ(draw.Below(1), 0u);
  }
  EXPECT_EQ(seen.size(), 7u);
}

// A count just above half the engine's range drops nearly half its numbers:
// the low half, which would come up twice as often, is as likely as the rest.
TEST(RandomDrawTest, TheBiasedTailIsDropped) {
  RandomDraw draw(3);
  const std::uint64_t count = (std::uint64_t{1} << 63) + 1;
  int low = 0;
  for (int i = 0; i < 2000; ++i) low += draw.Below(count) < (count / 2);
  EXPECT_TRUE(low > 850 && low < 1150) << low;
}

}  // namespace

}  // namespace radix
