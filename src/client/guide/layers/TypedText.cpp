/*
 * Cuts a text into runs at each "#" and gives back the typed beginning of them, the highlight
 * following from a run's place in the list.
 */
#include "client/guide/layers/TypedText.h"

#include "engine/core/Utf8.h"
#include "rules/Text.h"

namespace client {

TypedText::TypedText(std::string_view text) {
  for (const std::string_view run : qz::Split(text, '#')) {
    length_ += runs_.emplace_back(engine::DecodeUtf8(run)).size();
  }
}

std::vector<TypedText::Run> TypedText::GetRevealed() const {
  std::vector<Run> revealed;
  std::size_t left = typed_;
  bool highlighted = false;
  // With "ab#cd" and three characters typed, this gives "ab" plain and "c" highlighted. The flag
  // flips after empty runs too.
  for (const std::u32string_view run : runs_) {
    const std::u32string_view shown = run.substr(0, left);
    if (!shown.empty()) revealed.push_back({engine::EncodeUtf8(shown), highlighted});
    left -= shown.size();
    highlighted = !highlighted;
  }
  return revealed;
}

}  // namespace client
