/*
 * Checks text by its bytes, encoding and length, and writes random bytes from libsodium as hex.
 */
#include "server/Text.h"

#include <fmt/format.h>
#include <google/protobuf/stubs/common.h>
#include <sodium.h>

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "rules/Text.h"

namespace server {

bool IsPlainLine(std::string_view text, std::size_t maxCharacters) {
  // Taken as unsigned because iscntrl is undefined for the negative values that bytes of multibyte
  // characters can have as char.
  const auto isControl = [](unsigned char byte) { return std::iscntrl(byte) != 0; };
  return !text.empty() && std::ranges::none_of(text, isControl) &&
         google::protobuf::internal::IsStructurallyValidUTF8(text.data(),
                                                             static_cast<int>(text.size())) &&
         std::cmp_less_equal(qz::CountCharacters(text), maxCharacters);
}

std::string RandomHex(std::size_t bytes) {
  std::vector<unsigned char> random(bytes);
  randombytes_buf(random.data(), random.size());
  // Two digits a byte, zero-padded: 32 bytes give 64 characters.
  return fmt::format("{:02x}", fmt::join(random, ""));
}

}  // namespace server
