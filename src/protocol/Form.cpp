/*
 * Encodes and decodes form text byte by byte, so multi-byte characters become one escape per byte.
 */
#include "protocol/Form.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

namespace protocol {
namespace {

constexpr size_t kEscapeLength = 3;  // "%2F"

bool IsUnreserved(char byte) {
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
         (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_';
}

std::optional<char> ReadEscape(std::string_view text) {
  if (text.size() < kEscapeLength || text[0] != '%') return std::nullopt;
  const char* const end = text.data() + kEscapeLength;
  unsigned char byte = 0;
  // Both digits must be hexadecimal: "%2F" gives '/', while in "%2G" the parse stops at the G,
  // short of the end.
  if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
  return static_cast<char>(byte);
}

}  // namespace

std::string UrlEncode(std::string_view text) {
  std::string encoded;
  for (const char byte : text) {
    if (IsUnreserved(byte)) {
      encoded += byte;
    } else {
      // Without the cast a byte above 0x7F could be formatted as a negative number.
      encoded += byte == ' ' ? "+" : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return encoded;
}

std::string UrlDecode(std::string_view text) {
  std::string decoded;
  while (!text.empty()) {
    const auto escaped = ReadEscape(text);
    // Of a malformed escape only the '%' is taken here; the bytes after it are decoded in their
    // own turn.
    decoded += escaped.value_or(text[0] == '+' ? ' ' : text[0]);
    text.remove_prefix(escaped ? kEscapeLength : 1);
  }
  return decoded;
}

std::string EncodeForm(const Form& form) {
  std::string encoded;
  for (const auto& [key, value] : form) {
    // After the first pair the string holds at least "=", so even an empty key and value get their
    // "&" after them.
    encoded += fmt::format("{}{}={}", encoded.empty() ? "" : "&", UrlEncode(key), UrlEncode(value));
  }
  return encoded;
}

}  // namespace protocol
