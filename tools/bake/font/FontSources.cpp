/*
 * Turns the JSON descriptions of bitmap fonts into BitmapFont values and looks up installed
 * typefaces through fontconfig. For an entry, WithInherited first folds in its chain of parents
 * and Describe then reads the merged result, so defaults apply only to what no ancestor sets. Both
 * run inside Blaming, which is given the file and entry name. The two Locate functions share
 * LocateFace, which answers with a line of text and does not open the font.
 */
#include "bake/font/FontSources.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <glib.h>

#include <nlohmann/json.hpp>

#include "bake/core/BakeError.h"
#include "bake/core/Cache.h"
#include "bake/core/Json.h"
#include "bake/image/Canvas.h"

// Fontconfig keeps its settings behind offsets, not pointers, so the leak checker loses sight of
// them. The checker looks these hooks up by their reserved names.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
// NOLINTEND(bugprone-reserved-identifier)

namespace bake {
namespace {

using nlohmann::json;

// Colour pictures for the characters that the text font lacks.
constexpr const char* kEmojiFamily = "Noto Color Emoji";

// Parents are looked up in the same file, and the child's keys replace the parent's whole. A chain
// without a circle has fewer steps than there are fonts, so the count can only pass fonts.size()
// in a circle.
json WithInherited(const json& fonts, json font) {
  for (std::size_t steps = 0; font.contains("like"); ++steps) {
    if (steps > fonts.size()) throw std::invalid_argument("\"like\" runs in a circle");
    json parent = fonts.at(font["like"].get<std::string>());
    // Must come before the update: the child's "like" would otherwise overwrite the parent's, and
    // the walk would never get past the first parent.
    font.erase("like");
    parent.update(font);
    font = std::move(parent);
  }
  return font;
}

// The space is in each set, even when the description names no glyphs, and repeated characters
// collapse.
std::set<char32_t> GlyphsOf(const json& description) {
  std::set<char32_t> glyphs = {' '};
  const std::string text = description.value("glyphs", "");
  for (const char* next = text.c_str(); *next; next = g_utf8_next_char(next)) {
    glyphs.insert(g_utf8_get_char(next));
  }
  if (description.value("ascii", false)) {
    for (char32_t glyph = '!'; glyph <= '~'; ++glyph) glyphs.insert(glyph);
  }
  return glyphs;
}

// Only "size" is required. The key digests the merged description, so a change in a parent changes
// it too, while the name and place do not count.
BitmapFont Describe(const std::string& name, const std::string& place, const json& description) {
  BitmapFont font{.name = "Fonts/" + name,
                  .place = place,
                  .key = Digest("font " + description.dump()),
                  .glyphs = GlyphsOf(description),
                  .size = description.at("size").get<double>(),
                  .outline = Color::Parse(description.value("outline", "black")),
                  .outlineWidth = description.value("outlineWidth", 0.0),
                  .shadow = description.value("shadow", 0.0),
                  .spacing = description.value("spacing", 0.0),
                  .slant = description.value("slant", 0.0)};
  // Iterating over a single JSON string yields that string once, so "fill" may be one colour or a
  // list.
  for (const json& color : description.value("fill", json("white"))) {
    font.fill.push_back(Color::Parse(color.get<std::string>()));
  }
  return font;
}

}  // namespace

std::vector<BitmapFont> ReadBitmapFonts(const fs::path& content) {
  std::vector<BitmapFont> fonts;
  for (const fs::path& file : ListFiles(content / "fonts", ".json")) {
    const json all = ReadJson(file);
    for (const auto& entry : all.items()) {
      const std::string place = fmt::format("{}: {}", file.string(), entry.key());
      fonts.push_back(Blaming(
          place, [&] { return Describe(entry.key(), place, WithInherited(all, entry.value())); }));
    }
  }
  return fonts;
}

namespace {

// A record "face <file> <index>" of the first installed font that fontconfig finds for the query.
std::string LocateFace(const std::string& query, std::string_view what) {
  FcPattern* const pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str()));
  // FcFontList lists only fonts that match the query and substitutes no other, so an empty set
  // means not installed.
  FcObjectSet* const wanted = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
  FcFontSet* const found = FcFontList(nullptr, pattern, wanted);

  std::string record;
  FcChar8* file = nullptr;
  int index = 0;
  if (found && found->nfont > 0 &&
      FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) == FcResultMatch &&
      FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index) == FcResultMatch) {
    // `file` points into `found`, so the record has to be built before the set is destroyed.
    record = fmt::format("face\t{}\t{}\n", reinterpret_cast<const char*>(file), index);
  }
  if (found) FcFontSetDestroy(found);
  FcObjectSetDestroy(wanted);
  FcPatternDestroy(pattern);
  // Thrown only now, after the three fontconfig objects are released.
  if (record.empty()) throw BakeError(fmt::format("the font {} is not installed", what));
  return record;
}

}  // namespace

std::string LocateDefaultFace() {
  return LocateFace(fmt::format("{}:style=Bold", kFontFamily), fmt::format("{} bold", kFontFamily));
}

std::string LocateEmojiFace() { return LocateFace(kEmojiFamily, kEmojiFamily); }

}  // namespace bake
