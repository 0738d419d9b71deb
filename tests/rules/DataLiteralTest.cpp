/*
 * Checks the reader and writer of nested table literals, where a refused text gives an empty
 * result.
 */
#include <gtest/gtest.h>

#include "rules/DataLiteral.h"

namespace qz {
namespace {

TEST(DataLiteral, ReadsWhatItWrites) {
  const auto table = ToTable(R"( { -1.5, ["name"] = " a, b", [7] = { "x", true } } )");
  ASSERT_TRUE(table);
  // Entries without a key are numbered from 1, and true is written as nil.
  const std::string text = R"({[1] = -1.5,["name"] = " a, b",[7] = {[1] = "x",[2] = nil,},})";
  EXPECT_EQ(ToString(*table), text);
  EXPECT_EQ(ToString(ToTable(text).value()), text);
}

TEST(DataLiteral, RefusesAnythingElse) {
  for (const std::string& text : {std::string("{run()}"),
                                  {"{1 2}"},
                                  {"{\"open}"},
                                  {"{} {}"},
                                  {"5"},
                                  std::string(100000, '{')}) {
    EXPECT_FALSE(ToTable(text)) << text.substr(0, 20);
  }
}

}  // namespace
}  // namespace qz
