/*
 * Checks signing against a known digest and fixes the exact characters of two texts built for the
 * protocol.
 */
#include <gtest/gtest.h>

#include "protocol/PulibcFunc.h"

namespace protocol {
namespace {

TEST(Sign, IsTheStandardKeyedHash) {
  const PulibcFunc signer("key");
  const std::string text = "The quick brown fox jumps over the lazy dog";
  const std::string sign = "f7bc83f430538424b13298e6aa6fb143ef4d59a14946175997479dbc2d1a3cd8";
  EXPECT_EQ(signer.GetSignStr(text), sign);
  EXPECT_TRUE(signer.Verify(text, sign));
  EXPECT_FALSE(signer.Verify(text, ""));
  EXPECT_FALSE(PulibcFunc("other").Verify(text, sign));
}

TEST(Sign, TextsJoinTheirFieldsWithoutSeparators) {
  EXPECT_EQ(JoinGameText(1700, "a_b", true), "1700a_b1");
  EXPECT_EQ(JoinGameText(1700, "a_b", false), "1700a_b0");
  // The zero in the array adds no text: 123, 1001, 1002 and the final 0 for false make up the
  // string.
  EXPECT_EQ(GameResultText(123, std::array{1001, 0, 1002}, false), "123100110020");
}

}  // namespace
}  // namespace protocol
