/*
 * Turns a typed name into one tidy spelling, or refuses it. TidyName checks that the bytes are
 * well-formed UTF-8, composes them to NFC so that equivalent spellings become the same bytes, and
 * then walks the characters once. Runs of spaces shrink to one; other characters must pass
 * MayStand, which judges by the last character kept and the next one typed. One refused character
 * refuses the whole name.
 */
#include "rules/Names.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <vector>

namespace qz {
namespace {

constexpr UChar32 kJoiner = 0x200D;
constexpr UChar32 kEmojiStyle = 0xFE0F;
// Letters that draw nothing, and that the character database does not call ignorable.
constexpr UChar32 kBlanks[] = {0x2800};

std::optional<std::vector<UChar32>> Decode(std::string_view text) {
  std::vector<UChar32> characters;
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  for (int32_t at = 0; at < length;) {
    UChar32 character = 0;
    U8_NEXT(bytes, at, length, character);
    // U8_NEXT moves `at` on by itself and gives a negative value for ill-formed bytes.
    if (character < 0) return std::nullopt;
    characters.push_back(character);
  }
  return characters;
}

std::optional<std::string> Composed(std::string_view text) {
  UErrorCode error = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(error);
  if (U_FAILURE(error)) return std::nullopt;
  const icu::UnicodeString composed = nfc->normalize(
      icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.size())), error);
  if (U_FAILURE(error)) return std::nullopt;
  std::string bytes;
  return composed.toUTF8String(bytes);
}

bool Has(UChar32 character, UProperty property) {
  return u_hasBinaryProperty(character, property) != 0;
}

bool IsMark(UChar32 character) { return (U_GET_GC_MASK(character) & U_GC_M_MASK) != 0; }

// What an emoji sequence may go on from: a pictograph, its skin tone or its emoji style.
bool EndsEmoji(UChar32 character) {
  return Has(character, UCHAR_EXTENDED_PICTOGRAPHIC) || Has(character, UCHAR_EMOJI_MODIFIER) ||
         character == kEmojiStyle;
}

bool IsBlank(UChar32 character) {
  // The ignorable property covers letters such as the Hangul filler U+3164, with which a name
  // could look empty.
  return Has(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
         std::ranges::find(kBlanks, character) != std::end(kBlanks);
}

// Whether the character may stand where it is, after `kept` and before `next`.
bool MayStand(UChar32 character, const std::vector<UChar32>& kept, UChar32 next, int marks) {
  const UChar32 previous = kept.empty() ? 0 : kept.back();
  switch (u_charType(character)) {
    case U_CONTROL_CHAR:
    case U_PRIVATE_USE_CHAR:
    case U_SURROGATE:
    case U_UNASSIGNED:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
      return false;
    case U_FORMAT_CHAR:
      // A joiner may stand only inside an emoji sequence, such as woman, joiner, laptop; elsewhere
      // two names could differ by it and look the same.
      return character == kJoiner && EndsEmoji(previous) && Has(next, UCHAR_EXTENDED_PICTOGRAPHIC);
    case U_NON_SPACING_MARK:
    case U_ENCLOSING_MARK:
    case U_COMBINING_SPACING_MARK:
      // Tested before IsBlank, since variation selectors are ignorable too. Digits have the emoji
      // property, so in the keycap sequence 1, U+FE0F, U+20E3 the selector may follow the 1.
      if (Has(character, UCHAR_VARIATION_SELECTOR)) return Has(previous, UCHAR_EMOJI);
      // A mark needs a character to sit on, and the run of marks is limited.
      return !IsBlank(character) && !kept.empty() && previous != ' ' && marks < kMostMarks;
    default:
      return !IsBlank(character);
  }
}

}  // namespace

std::optional<std::string> TidyName(std::string_view typed) {
  // Must come before Composed, as fromUTF8 puts U+FFFD in place of bad bytes instead of failing.
  const std::optional<std::vector<UChar32>> wellFormed = Decode(typed);
  if (!wellFormed) return std::nullopt;
  const std::optional<std::string> composed = Composed(typed);
  if (!composed) return std::nullopt;
  // Text written out by toUTF8String is well-formed, so this second decoding has a value.
  const std::vector<UChar32> characters = *Decode(*composed);

  // Each character kept that is no mark and no joiner can be seen: blanks are refused.
  std::vector<UChar32> kept;
  int marks = 0;
  for (std::size_t at = 0; at < characters.size(); ++at) {
    const UChar32 character = characters[at];
    if (u_isUWhiteSpace(character) && u_charType(character) == U_SPACE_SEPARATOR) {
      // Spaces at the start are dropped. Tabs and line breaks are no space separators, so they go
      // on to MayStand and are refused.
      if (!kept.empty() && kept.back() != ' ') kept.push_back(' ');
      continue;
    }
    const UChar32 next = at + 1 < characters.size() ? characters[at + 1] : 0;
    if (!MayStand(character, kept, next, marks)) return std::nullopt;
    marks = IsMark(character) ? marks + 1 : 0;
    kept.push_back(character);
  }
  // Runs have been collapsed, so at most one space is left at the end. Input of spaces alone gives
  // an empty name, not nullopt.
  if (!kept.empty() && kept.back() == ' ') kept.pop_back();

  std::string name;
  for (const UChar32 character : kept) icu::UnicodeString(character).toUTF8String(name);
  return name;
}

}  // namespace qz
