/*
 * Converts between UTF-8 and code points. Decoding takes one character at a time from the front of
 * the text, and EncodedLength serves both directions: it sizes the output, and it checks and steps
 * over the input.
 */
#include "engine/core/Utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr int kTailBits = 6;
constexpr unsigned kTailMask = 0x3F;
constexpr unsigned kTailMark = 0x80;
// The first character that needs 2, 3 and 4 bytes.
constexpr std::array<char32_t, 3> kLengthLimits{0x80, 0x800, 0x10000};

// Adds one byte for each limit reached: U+20AC passes 0x80 and 0x800, so it takes 3.
std::size_t EncodedLength(char32_t character) {
  std::size_t length = 1;
  for (const char32_t limit : kLengthLimits) length += character >= limit;
  return length;
}

int LeadingOnes(char byte) { return std::countl_one(static_cast<unsigned char>(byte)); }

std::optional<char32_t> DecodeFirst(std::string_view text) {
  const std::size_t length = LeadingOnes(text.front());
  if (length == 0) return text.front();
  // One leading 1 marks a tail byte, which cannot start a character.
  if (length == 1 || length > 4 || length > text.size()) return std::nullopt;

  // For length 3 the mask is 0x1F, which clears the three leading ones.
  char32_t character = static_cast<unsigned char>(text.front()) & (0xFFu >> length);
  for (const char byte : text.substr(1, length - 1)) {
    if (LeadingOnes(byte) != 1) return std::nullopt;
    character = character << kTailBits | (byte & kTailMask);
  }
  const bool isSurrogate = character >= kFirstSurrogate && character <= kLastSurrogate;
  // A length that differs means an overlong form: C0 80 decodes to 0, which needs one byte and not
  // two.
  if (EncodedLength(character) != length || isSurrogate || character > kLastCharacter) {
    return std::nullopt;
  }
  return character;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    const auto character = DecodeFirst(text);
    characters += character.value_or(kReplacement);
    // Skips one byte after a failure, so a cut-off E2 82 gives two replacements.
    text.remove_prefix(character ? EncodedLength(*character) : 1);
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    int tails = static_cast<int>(EncodedLength(character)) - 1;
    // For two tails the shift gives 0x3FE0, and the cast keeps the low byte, E0.
    const unsigned leadMark = tails == 0 ? 0 : 0xFF80u >> tails;
    text += static_cast<char>(leadMark | character >> (kTailBits * tails));
    while (tails-- > 0) {
      text += static_cast<char>(kTailMark | (character >> (kTailBits * tails) & kTailMask));
    }
  }
  return text;
}

}  // namespace engine
