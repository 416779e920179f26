/*
 * Feeds small help files held in memory, and one section built by hand, to the parser and checks
 * the lines, the ended flag and the menu items that come back.
 */
#include "app/help_text.h"

#include <gtest/gtest.h>

namespace radix {

namespace {

using Lines = std::vector<std::string>;

TEST(HelpText, SectionsSkipCommentsAndEndWithTheirEndLine) {
  // The comment "'x" sits between two lone CRs, so it vanishes only if a CR ends a line by itself.
  const HelpText help("' top\r\n{\r\n[a]\r\n\r\n(b)\r\n}\r\n{1/\nline\r'x\r}\n");
  const std::optional<HelpSection> top = help.Section("");
  ASSERT_TRUE(top);
  EXPECT_EQ(top->lines, (Lines{"[a]", "(b)", "}"}));
  EXPECT_TRUE(top->ended);
  const std::optional<HelpSection> one = help.Section("1/");  // LF and CR end lines too
  ASSERT_TRUE(one);
  EXPECT_EQ(one->lines, (Lines{"line", "}"}));
  EXPECT_FALSE(help.Section("2/"));
}

TEST(HelpText, ASectionWithoutEndLineRunsToTheEndOfTheFile) {
  const std::optional<HelpSection> page = HelpText("{1/\r\nfirst\r\nlast").Section("1/");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->lines, (Lines{"first", "last"}));
  EXPECT_FALSE(page->ended);
  EXPECT_FALSE(HelpText("").Section(""));
}

TEST(HelpText, LinesKeepAtMost255Characters) {
  const HelpText help("{\r\n" + std::string(300, 'a') + "\r\n}\r\n");
  EXPECT_EQ(help.Section("")->lines[0], std::string(255, 'a'));
}

TEST(HelpText, MenuItemsAreTheFirstTenItemLines) {
  HelpSection menu{{"text", "[Меню]", "(Страница)", "{x", "(", "}"}, true};
  // Inserting before the final "}" keeps p0 to p9 in order. Three item lines are there already and
  // take indexes 0 to 2, so p0 lands at index 3 and p6 at index 9, the last one kept; p7 to p9 are
  // left out.
  for (int i = 0; i < 10; ++i) menu.lines.insert(menu.lines.end() - 1, "(p" + std::to_string(i) + ")");
  const std::vector<HelpItem> items = HelpMenuItems(menu);
  ASSERT_EQ(items.size(), 10u);
  EXPECT_EQ(items[0].text, "Меню");
  EXPECT_EQ(items[0].kind, HelpItemKind::kMenu);
  EXPECT_EQ(items[1].text, "Страница");
  EXPECT_EQ(items[1].kind, HelpItemKind::kPage);
  EXPECT_EQ(items[2].text, "");  // "(" alone: no text between brackets
  EXPECT_EQ(items[9].text, "p6");
}

}  // namespace

}  // namespace radix
