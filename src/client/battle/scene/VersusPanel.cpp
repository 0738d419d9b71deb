/*
 * Builds the panel from its layout, adds one banner per player in list order, then fills in the
 * map and starts the rays and the versus sign. A player's place in the list, counted from 1,
 * serves as the player id, and from it follow the world, the side and the column of the banner.
 * More than two players make a double match, which sets the banners closer together and changes
 * the mode of the rank icons.
 */
#include "client/battle/scene/VersusPanel.h"

#include "battle/BattleInitParams.h"
#include "battle/map/MapSkin.h"
#include "client/ui/Toolkit.h"
#include "rules/GameTables.h"
#include "rules/Players.h"

namespace client {
namespace {

constexpr double kBannerHeight = 0.6;
// From the centre to the first banner, and on to the partner's, as shares of the width.
constexpr double kDuelSpacing = 0.25;
constexpr double kTeamSpacing = 0.2;
// A distance in the panel's own units, unlike the shares above: how far outside its place a banner
// starts.
constexpr double kSlide = 700;
constexpr double kSlideSeconds = 0.45;
constexpr Vec2 kStarsPlace{0, -0.85};

void ShowStanding(Node& banner, const war::BattleArenaProto& player, qz::RoomType roomType,
                  qz::BattleKind kind) {
  const bool isArena = roomType == qz::RoomType::Arena;
  banner.Find("Node_score").SetVisible(isArena);
  if (isArena) {
    banner.Find<Label>("Text_wins").SetNumber(player.win());
    // Losses are derived: a num of 10 with a win of 7 shows 3.
    banner.Find<Label>("Text_losses").SetNumber(player.num() - player.win());
    return;
  }
  const qz::RankIconOptions options{.power = player.rank(),
                                    .pos = kStarsPlace,
                                    .layout = qz::RankIconOptions::Layout::Centred,
                                    .mode = kind};
  qz::AddRelaPos(banner.Find("Node_rank"), qz::CreateRankIcon(player.star(), options));
}

void ShowSkin(Node& banner, int skinId) {
  // For a default skin, as for an id without a row, the label keeps the text of the layout.
  if (skinId == battle::kDefaultSingleSkin || skinId == battle::kDefaultDoubleSkin) return;
  if (const qz::MapSkinInfo* skin = qz::Tables().missions.GetMapSkinInfo(skinId)) {
    banner.Find<Label>("Text_skin").SetText(skin->name);
  }
}

void AddBanner(Node& panel, const battle::BattleInitParams& room,
               const war::BattleArenaProto& player, int playerId, qz::BattleKind kind) {
  const qz::WorldType world = qz::GetWorldByPlayerId(playerId);
  Node& banner = panel.AddChild(LoadLayout("VersusBanner"));
  banner.SetName(fmt::format("Player_{}", playerId));
  // Without a selfWorld the left world counts as the own one, and the other world's banners get
  // the second frame.
  if (room.selfWorld.value_or(qz::WorldType::Left) != world) {
    banner.Find<Sprite>("Image_frame").SetPicture("UI/tujian/tujiankuang2.png");
  }
  qz::AddRelaPos(banner.Find("Node_portrait"),
                 qz::CreatePortrait(player.image_id(), player.star()));
  banner.Find<Label>("Text_name")
      .SetText(player.name())
      .SetColor(qz::GetPlayerNameColor(playerId, room.playerId));
  ShowStanding(banner, player, room.roomType, kind);
  ShowSkin(banner, player.map_id());

  const int side = qz::ToInt(world);
  // Integer division pairs the ids: 1 and 2 give column 1, 3 and 4 give column 2. With a side of
  // 1, column 2 of a double match lies at 0.5 + 2 * 0.2 = 0.9 of the width.
  const int column = (playerId + 1) / 2;
  const double spacing = kind == qz::BattleKind::Double ? kTeamSpacing : kDuelSpacing;
  const Vec2 place = panel.GetSize().At({0.5 + side * column * spacing, kBannerHeight});
  banner.SetPosition(place + Vec2{side * kSlide, 0})
      .Run(Ease(MoveTo(kSlideSeconds, place), ease::ExponentialOut));
}

}  // namespace

Owned<Node> MakeVersusPanel(const battle::BattleInitParams& room,
                            const std::vector<war::BattleArenaProto>& players) {
  Owned<Node> panel = LoadLayout("VersusPanel");
  const auto kind = players.size() > 2 ? qz::BattleKind::Double : qz::BattleKind::Single;
  int playerId = 0;
  for (const auto& player : players) AddBanner(*panel, room, player, ++playerId, kind);

  // A room without a skin looks up id 0. If no row is found, the layout's own picture and text
  // stay.
  if (const auto* skin = qz::Tables().missions.GetMapSkinInfo(room.skinId.value_or(0))) {
    panel->Find<Sprite>("Image_map").SetPicture(qz::Png(skin->mini_map));
    panel->Find<Label>("Text_map").SetText(skin->name);
  }
  panel->Find("Image_rays").Run(Forever(RotateBy(20, 360)));
  // The sign waits 0.225 seconds, half of the banners' slide, then grows for 0.45, so that it
  // settles after they have arrived.
  panel->Find("Image_vs")
      .SetScale(0)
      .Run(Sequence(Delay(kSlideSeconds / 2), Ease(ScaleTo(kSlideSeconds, 1), ease::BackOut)));
  return panel;
}

}  // namespace client
