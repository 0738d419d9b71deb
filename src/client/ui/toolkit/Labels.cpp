/*
 * Builds text nodes in the house style and chooses words and colours for stats, friends and
 * players. CreateLabel only packs its arguments for CreateLabel2, which makes the label, while
 * bitmap-font labels are made apart and sized by scale. Stat words come from two constant tables
 * that hold text keys; the key is turned into a word by `w` at each call. A stat that a table
 * lacks gives an empty string, so a caller can use that to leave the stat out.
 */
#include "client/ui/toolkit/Labels.h"

#include <limits>

#include "client/app/Services.h"
#include "client/ui/toolkit/SkillText.h"
#include "rules/GameTables.h"
#include "rules/Players.h"

namespace qz {

using namespace engine;

namespace {

constexpr double kOtherLanguageScale = 0.8;
// As an upper bound this closes a stat's list of bands, so that large values still find a word.
constexpr double kAny = std::numeric_limits<double>::infinity();

struct Band {
  Property property;
  double upTo;
  const char* key;
};

// The first band of a stat that holds the value gives its word.
constexpr Band kBands[] = {
    {Property::Atk, 20, "a00034"},     {Property::Atk, 50, "a00031"},
    {Property::Atk, kAny, "a00035"},   {Property::HP, 200, "a00034"},
    {Property::HP, 500, "a00031"},     {Property::HP, 2000, "a00035"},
    {Property::HP, kAny, "a00036"},    {Property::Def, 25, "a00034"},
    {Property::Def, 60, "a00031"},     {Property::Def, kAny, "a00035"},
    {Property::AtkSp, 0.2, "a00033"},  {Property::AtkSp, 0.7, "a00032"},
    {Property::AtkSp, 1, "a00031"},    {Property::AtkSp, 1.5, "a00030"},
    {Property::AtkSp, kAny, "a00029"}, {Property::Speed, 50, "a00030"},
    {Property::Speed, 80, "a00031"},   {Property::Speed, kAny, "a00032"},
};

constexpr std::pair<Property, const char*> kPropertyNames[] = {
    {Property::HP, "a00019"},       {Property::Atk, "a00020"},    {Property::Def, "a00021"},
    {Property::AtkSp, "a00022"},    {Property::Crit, "a00023"},   {Property::Dodge, "a00024"},
    {Property::Speed, "a00025"},    {Property::SuckHp, "a00026"}, {Property::Reflect, "a00027"},
    {Property::Recovery, "a00028"},
};

}  // namespace

Owned<Label> CreateLabel(std::string text, Color color, double size, std::optional<Color> outline,
                         double outlineWidth, engine::Size dimensions) {
  return CreateLabel2({.str = std::move(text),
                       .color = color,
                       .size = size,
                       .dimen = dimensions,
                       .olColor = outline,
                       .olSize = outlineWidth});
}

// The outline's width counts only when `olColor` is set; otherwise it is 0 and the black is a mere
// filler. That is why `olSize` can default to 1 without outlining every label.
Owned<Label> CreateLabel2(const LabelParams& params) {
  auto label = Make<Label>(params.str, TextStyle{.font = DEFAULT_FONT,
                                                 .size = params.size,
                                                 .color = params.color,
                                                 .outline = params.olColor ? params.olSize : 0,
                                                 .outlineColor = params.olColor.value_or(kBlack),
                                                 .align = params.align,
                                                 .valign = params.valign});
  // A default size leaves the label to follow its text, so SetSize is called only for a size that
  // differs from it.
  if (params.dimen != engine::Size{}) label->SetSize(params.dimen);
  return label;
}

Owned<Label> CreateBMF(std::string text, std::string font, double scale, bool shrink) {
  // Only languages other than Chinese are shrunk, by a factor on top of the given scale: 0.5
  // becomes 0.4.
  const bool wider = shrink && Tables().texts.GetLanguage() != Language::Chinese;
  auto label = Make<Label>(std::move(text), TextStyle{.font = std::move(font)});
  label->SetScale(wider ? scale * kOtherLanguageScale : scale);
  return label;
}

void AddHighlighted(engine::RichText& paragraph, std::string_view text, Color plain,
                    Color highlight) {
  // The swap exchanges the local copies of the colours after each piece, so "Deals #20# damage"
  // comes out plain, highlighted, plain. The colours stay in step only if each "#" yields a new
  // piece, even an empty one, as before a leading "#".
  for (const std::string_view piece : Split(text, '#')) {
    paragraph.AddText(piece, plain);
    std::swap(plain, highlight);
  }
}

// The result is never null: an unknown skill gives an empty paragraph. A hero skill with values
// for the level has them put into its description; any other skill shows its description with the
// "#" parts in yellow.
Owned<engine::RichText> GetSkillDescLabel(int skillId, int level, engine::Size size,
                                          double fontSize) {
  auto paragraph = Make<engine::RichText>(size, TextStyle{.size = fontSize});
  const SkillInfo* skill = Tables().skills.GetInfo(skillId);
  if (!skill) return paragraph;

  const HeroSkillInfo* heroSkill = Tables().skills.GetHeroSkillInfo(skillId);
  // The level is held between 1 and kMaxStar, so level 0 reads the values of level 1.
  const auto* values =
      heroSkill ? AtPosition(heroSkill->variable, std::clamp(level, 1, kMaxStar)) : nullptr;
  if (values) {
    AddHeroSkillText(*paragraph, skill->desc, *values);
  } else {
    AddHighlighted(*paragraph, skill->desc, LIGHT_BLUE, YELLOW);
  }
  return paragraph;
}

Owned<Label> CreateStatusLabel(FriendStatus status, double size) {
  switch (status) {
    case FriendStatus::OnLine:
      return CreateLabel(w("a00038"), GREEN, size);
    case FriendStatus::OffLine:
      return CreateLabel(w("a00039"), GRAY, size);
    case FriendStatus::NotFriend:
      return CreateLabel(w("a00040"), RED, size);
    case FriendStatus::InTeam:
      return CreateLabel(w("pvp_in_team"), YELLOW, size);
    // Any status without a case of its own ends here, so the result is never null.
    default:
      return CreateLabel(w("a00041"), YELLOW, size);
  }
}

std::string PropStr(Property property) {
  for (const auto& [named, key] : kPropertyNames) {
    if (named == property) return w(key);
  }
  return {};
}

std::string GetPropertyStr(Property property, double value) {
  for (const Band& band : kBands) {
    // Bounds are inclusive: 500 HP is still in the second band, and 501 is in the third. A
    // negative value always fits its stat's first band, so it is caught there and shown as "?".
    if (band.property == property && value <= band.upTo) return value < 0 ? "?" : w(band.key);
  }
  return {};
}

std::string GetPropValue(Property property, double value) {
  // The number is printed as it is passed, without scaling: a Crit of 15 reads "15%", and 0.15
  // would read "0.15%".
  const bool isChance = property == Property::Crit || property == Property::Dodge ||
                        property == Property::SuckHp || property == Property::Reflect;
  return fmt::format("{}{}", value, isChance ? "%" : "");
}

// The checks run from the narrowest to the widest, as one's own id also shares one's own world and
// would otherwise turn blue. Without an own id everybody is red.
Color GetPlayerNameColor(int playerId, std::optional<int> ownPlayerId) {
  if (!ownPlayerId) return RED;
  if (playerId == *ownPlayerId) return GREEN;
  return GetWorldByPlayerId(playerId) == GetWorldByPlayerId(*ownPlayerId) ? BLUE : RED;
}

}  // namespace qz
