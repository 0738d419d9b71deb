// Labels made in code, and the words for stats.
#pragma once

#include <optional>
#include <string>

#include "client/ui/toolkit/Style.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "rules/enums/BattleEnums.h"
#include "rules/enums/SocialEnums.h"

namespace qz {

struct LabelParams {
  std::string str;
  engine::Color color = WHITE;
  double size = 20;
  engine::HAlign align = engine::HAlign::Left;
  engine::VAlign valign = engine::VAlign::Top;
  engine::Size dimen;  // 0 follows the text
  std::optional<engine::Color> olColor;
  double olSize = 1;
};

engine::Owned<engine::Label> CreateLabel(std::string text, engine::Color color = WHITE,
                                         double size = 20,
                                         std::optional<engine::Color> outline = {},
                                         double outlineWidth = 1, engine::Size dimensions = {});
engine::Owned<engine::Label> CreateLabel2(const LabelParams& params);
// With `shrink` it is smaller in languages whose words are longer than the Chinese ones.
engine::Owned<engine::Label> CreateBMF(std::string text, std::string font, double scale = 1,
                                       bool shrink = false);

// Appends a text in which every "#" switches between the two colours.
void AddHighlighted(engine::RichText& paragraph, std::string_view text, engine::Color plain,
                    engine::Color highlight);
// What the skill does at that level, with its values highlighted; empty for an unknown skill.
engine::Owned<engine::RichText> GetSkillDescLabel(int skillId, int level, engine::Size size = {},
                                                  double fontSize = 18);
engine::Owned<engine::Label> CreateStatusLabel(FriendStatus status, double size = 24);

// The stat's name; empty for those that are never shown.
std::string PropStr(Property property);
// A word that rates the value; empty for the stats that have no scale.
std::string GetPropertyStr(Property property, double value);
std::string GetPropValue(Property property, double value);

// Green for oneself, blue for an ally, red for everyone else.
engine::Color GetPlayerNameColor(int playerId, std::optional<int> ownPlayerId);

}  // namespace qz
