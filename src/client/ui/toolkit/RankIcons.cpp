/*
 * Draws the badge for a star count, with the rank's name and either its row of stars or, at the
 * top rank, the player's power. StandingAt finds the rank for both ways of building: ShowRankIcon
 * fills one sprite with everything, and CreateRankIcon2 hands out badge and name as separate
 * nodes.
 */
#include "client/ui/Toolkit.h"
#include "rules/GameTables.h"

namespace qz {

using namespace engine;

namespace {

constexpr double kNameScale = 0.4;
constexpr Vec2 kNamePlace{0.5, 0.2};
constexpr Vec2 kCoopTagPlace{1, 0.8};
constexpr double kStarScale = 1.5;
constexpr double kStarGap = 30;
constexpr double kPowerScale = 0.6;

RankStanding StandingAt(int stars) {
  // Negative counts are treated as 0 stars.
  return Tables().commanders.GetRankInfoByStar(std::max(stars, 0));
}

Owned<Label> MakeName(const RankInfo& rank) {
  return CreateBMF(rank.name, fmt::format("Fonts/rank/{}.fnt", rank.font), kNameScale);
}

void AddCoopTag(Sprite& badge, double scale) {
  auto& tag = AddRelaPos(badge, Make<Sprite>(WordPicture("hezuo.png")), 0, kCoopTagPlace);
  tag.SetAnchor(anchor::kTopRight).SetScale(scale);
}

}  // namespace

Owned<Sprite> CreateRankIcon(int stars, const RankIconOptions& options) {
  auto badge = Make<Sprite>();
  ShowRankIcon(*badge, stars, options);
  return badge;
}

void ShowRankIcon(Sprite& badge, int stars, const RankIconOptions& options) {
  const RankStanding standing = StandingAt(stars);
  // Old children go before the rank is checked, so a count without a rank leaves no earlier name
  // or stars on the badge.
  badge.RemoveAllChildren();
  if (!standing.rank) return;

  badge.SetPicture(Png(standing.rank->image));
  if (options.mode == BattleKind::Double) AddCoopTag(badge, 0.65);
  AddRelaPos(badge, MakeName(*standing.rank), 1, kNamePlace);

  const bool centred = options.layout == RankIconOptions::Layout::Centred;
  // This must come after SetPicture, as the badge's size depends on its picture. When centred, a
  // `pos` of (0, 0.3) on a 200 by 100 badge gives (100, 80). The default `pos` is in pixels, so a
  // centred layout needs one of its own.
  const Vec2 place = centred ? badge.GetSize().At(options.pos + anchor::kCenter) : options.pos;
  if (!standing.top) {
    // Half the row's length is taken off to centre it: four stars around x = 100 start at 55 and
    // end at 145.
    const double first = centred ? place.x - (standing.between - 1) * kStarGap / 2 : place.x;
    for (int index = 0; index < standing.between; ++index) {
      badge.AddAt<Sprite>({first + index * kStarGap, place.y}, StarPicture(index < standing.within))
          .SetScale(kStarScale);
    }
  } else if (options.power) {
    badge.AddChild(CreateBMF(std::to_string(*options.power), kPowerFont, kPowerScale))
        .SetAnchor(centred ? anchor::kCenter : anchor::kLeft)
        .SetPosition(place);
  }
}

RankIconParts CreateRankIcon2(int stars, BattleKind mode) {
  const RankInfo* rank = StandingAt(stars).rank;
  // Both parts are filled even without a rank, so a caller can place and animate them without a
  // null check.
  if (!rank) {
    RankIconParts blank;
    blank.icon = Make<Sprite>();
    blank.text = Make<Label>();
    return blank;
  }
  auto icon = Make<Sprite>(Png(rank->image));
  if (mode == BattleKind::Double) AddCoopTag(*icon, 0.8);
  return {std::move(icon), MakeName(*rank)};
}

}  // namespace qz
