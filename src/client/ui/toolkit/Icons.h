// The icons of portraits, items, skills, ranks, careers and ratings. An id without a row gives
// null, or an empty file name.
#pragma once

#include <optional>
#include <string>

#include "engine/widget/Sprite.h"
#include "rules/enums/BattleEnums.h"
#include "rules/enums/SocialEnums.h"

namespace qz {

// Portrait 1 stands in for one without a row.
std::string GetPortrait(int portraitId);
std::string GetPortraitFrame(int stars);
// 110 pixels square; with a star count it has that rank's frame.
engine::Owned<engine::Sprite> CreatePortrait(int portraitId = 1, std::optional<int> stars = {});

std::string GetItemIcon(int itemId);
engine::Owned<engine::Sprite> CreateItemIcon(int itemId, bool noFrame = false);
// Puts the background of a quality from 1 to 5 behind the icon, and its border over it.
void AddQualityFrame(engine::Node& icon, int quality);

// The picture with a row of stars; the frame is that of the quality `total`.
engine::Owned<engine::Sprite> IconWithStar(const std::string& file, int lit,
                                           std::optional<int> total = {}, double starHeight = 5,
                                           bool noFrame = false);
// Without stars it is the plain picture.
engine::Owned<engine::Sprite> CreateSkillIcon(int skillId, std::optional<int> stars = {},
                                              int borderQuality = 1, double starHeight = 5);

struct RankIconOptions {
  enum class Layout {
    Beside = 1,   // the stars run to the right from `pos`, in the badge's pixels
    Centred = 2,  // they are centred on `pos`, in fractions of the badge from its centre
  };

  std::optional<int> power;  // shown in place of the stars at the top rank
  engine::Vec2 pos{100, 35};
  Layout layout = Layout::Beside;
  BattleKind mode = BattleKind::Single;
};
// The badge of the rank that a star count falls in, with its name and stars.
engine::Owned<engine::Sprite> CreateRankIcon(int stars, const RankIconOptions& options = {});
// The same on a layout's image, whose children it replaces.
void ShowRankIcon(engine::Sprite& badge, int stars, const RankIconOptions& options = {});

// The badge and its name apart, for a screen that animates them.
struct RankIconParts {
  engine::Owned<engine::Sprite> icon;
  engine::Owned<engine::Node> text;
};
RankIconParts CreateRankIcon2(int stars, BattleKind mode = BattleKind::Single);

std::string StarPicture(bool lit);
std::string CAREER_ICON(CareerType career);
std::string RATING_ICON(Rating rating);
// The frame around a unit's head.
std::string CareerFrame(CareerType career);
// A touchable one opens the chart of which career beats which.
engine::Owned<engine::Sprite> CreateCareerIcon(CareerType career, bool touchable = false);
engine::Owned<engine::Sprite> CreateRatingIcon(Rating rating);

// Adds a band with the unit's level along the bottom of the node.
void AddLVImage(engine::Node& node, int level, bool mirrored = false);

}  // namespace qz
