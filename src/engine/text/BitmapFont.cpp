/*
 * Reads a font description into a table of characters and serves measures and pictures from it.
 * Pictures are fetched from the cache by name only when a glyph is asked for. The size parameter
 * is ignored throughout, since the pictures have one size.
 */
#include "engine/text/BitmapFont.h"

#include "engine/files/RecordReader.h"
#include "engine/render/PictureCache.h"

namespace engine {
namespace {

// As shares of the line height.
constexpr double kDescent = 0.2;
constexpr double kSpaceWidth = 0.25;

}  // namespace

BitmapFont::BitmapFont(std::string name, std::string_view description, PictureCache& pictures)
    : name_(std::move(name)), pictures_(pictures) {
  for (RecordReader record(name_, description); record.Next();) {
    if (record.GetKind() == "font") {
      lineHeight_ = record.Number();
    } else if (record.GetKind() == "glyph") {
      const auto character = static_cast<char32_t>(std::llround(record.Number()));
      // Braces evaluate from left to right, so the fields must keep the order of the record:
      // advance, offset, picture.
      Entry entry{record.Number(), record.Number(), std::string(record.Text())};
      // A malformed record is dropped, and the first of two entries for a character wins.
      if (record.IsSound()) entries_.emplace(character, std::move(entry));
    } else {
      record.Reject();
    }
  }
}

LineMetrics BitmapFont::GetLineMetrics(double /*size*/) const {
  // A line height of 40 gives an ascent of 32 and a descent of 8.
  return {lineHeight_ * (1 - kDescent), lineHeight_ * kDescent};
}

double BitmapFont::GetAdvance(char32_t character, double /*size*/) {
  if (const auto found = entries_.find(character); found != entries_.end()) {
    return found->second.advance;
  }
  if (character != U' ') ReportMissing(character, name_);
  // A missing character still moves the pen, by 10 at a line height of 40.
  return lineHeight_ * kSpaceWidth;
}

Glyph BitmapFont::GetGlyph(char32_t character, double /*size*/, double outline) {
  const auto found = entries_.find(character);
  if (outline > 0 || found == entries_.end()) return {};
  const PictureRef picture = pictures_.Get(found->second.picture);
  if (!picture) return {};
  return {picture, {{found->second.offset, -lineHeight_ * kDescent}, picture->size}};
}

}  // namespace engine
