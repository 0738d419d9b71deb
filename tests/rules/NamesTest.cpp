#include "rules/Names.h"

#include <gmock/gmock.h>

namespace qz {
namespace {

TEST(TidyName, TrimsWhiteSpaceAndFoldsItInsideIntoOneSpace) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {" 无将军", "无将军"},
      {"\u3000无将军\u3000\u3000", "无将军"},
      {"ann  \u00A0bob ", "ann bob"},
      {"e\u0301", "\u00E9"},  // composed, so that it is the same name as the one typed at once
      {"\u3000 \u2003", ""},
      {"", ""},
  };
  for (const auto& [typed, kept] : cases) EXPECT_EQ(TidyName(typed), kept) << typed;
}

TEST(TidyName, WelcomesEmojiCjkAndAccents) {
  for (const std::string_view name : {"无将军", "Đặng Thị", "ệ", "नमस्ते", "ไก่", "😀", "❤️",
                                      "👩‍💻", "👨🏽‍💻", "🇨🇳", "한국", "ann"}) {
    EXPECT_EQ(TidyName(name), name) << name;
  }
}

TEST(TidyName, RefusesWhatCannotBeSeenOrDisturbsTheText) {
  for (const std::string_view name : {
           "\u200B",
           "ab\u200Bc",
           "\uFEFFann",
           "\u202Eevil",
           "a\u2066b",
           "\u00AD",
           "\u3164",
           "a\u115Fb",
           "\u2800",
           "a\u034Fb",  // fillers and blanks
           "\u0301a",
           "a \u0301",
           "x\u0301\u0302\u0303\u0304",  // marks without a letter, or too many
           "a\u200Db",
           "a\uFE0F",
           "ann\n",
           "a\tb",
           "a\u2028b",
           "\x7F",
           "\uE000",
           "\xF3\xB0\x80\x80",  // private use
           "\xFF",
           "a\xC3",  // not UTF-8
       }) {
    EXPECT_EQ(TidyName(name), std::nullopt) << name;
  }
  EXPECT_TRUE(TidyName("x\u0301\u0302\u0303")) << "three marks on a letter will do";
}

}  // namespace
}  // namespace qz
