/*
 * Form text survives percent-encoding and back, and malformed or cut-off escapes decode to
 * themselves.
 */
#include "protocol/Form.h"

#include <gtest/gtest.h>

namespace protocol {
namespace {

TEST(Form, DecodesWhatItEncodesAndKeepsBrokenEscapes) {
  EXPECT_EQ(UrlDecode(UrlEncode("a+b 100%\n王")), "a+b 100%\n王");
  EXPECT_EQ(UrlDecode("%zz%4"), "%zz%4");
}

}  // namespace
}  // namespace protocol
