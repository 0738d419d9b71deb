/*
 * Checks a filter built from a list of patterns separated by semicolons: ReplaceSensitive puts a
 * star for each match, and CheckSensitive must agree on whether there was one.
 */
#include "rules/WordFilter.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

TEST(WordFilter, ReplacesEachMatchByOneStar) {
  struct Case {
    std::string list, text, filtered;
  };
  // A dot takes one byte, * the longest run and - the shortest. The pattern z* can match nothing
  // at all, and such empty matches must leave the text alone.
  const Case cases[] = {
      {"坏蛋;\nbad;\n", "坏蛋 or badbad", "* or **"},
      {"坏蛋", "好人", "好人"},
      {"坏.蛋", "坏 蛋坏蛋", "*坏蛋"},
      {"ab*c", "ac abbc", "* *"},
      {"ab+c", "ac abbc", "ac *"},
      {"ab?c", "abc abbc", "* abbc"},
      {"a.-c", "axcxc", "*xc"},
      {"a.*c", "axcxc", "*"},
      {"a(bc)", "abc", "*"},
      {"ab;x.y", "xaby", "*"},
      // A match that cuts a character takes all of it.
      {"坏.", "大坏蛋啊", "大*啊"},
      {".蛋", "大坏蛋啊", "大*啊"},
      {"z*;;", "abc", "abc"},
  };
  for (const auto& [list, text, filtered] : cases) {
    const WordFilter filter(list);
    EXPECT_EQ(filter.ReplaceSensitive(text), filtered) << list;
    EXPECT_EQ(filter.CheckSensitive(text), text != filtered) << list;
  }
}

}  // namespace
}  // namespace qz
