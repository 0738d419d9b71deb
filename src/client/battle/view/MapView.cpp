/*
 * Builds a battle's map with its tile markers, stage, fog and boards, and answers where things
 * stand on it. Figures added here go among the actors through Stand, which sorts them by height on
 * the map. The largest part finds room for each world's board: PlaceBillboards first tests the
 * place held in boardStands_, then may ask FindBoardStand, which runs FindBoardPlace once for each
 * scale and weighs size against distance from the King. Boxes are in map pixels, except for the
 * covered areas and the board faces, which are in screen units.
 */
#include "client/battle/view/MapView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/GameDataManager.h"
#include "battle/map/MapSkin.h"
#include "client/battle/view/AnimationComponent.h"
#include "client/battle/view/Billboard.h"
#include "client/battle/view/Stage.h"
#include "client/battle/view/TroopTileMarkers.h"
#include "client/battle/view/TroopTip.h"
#include "client/ui/Toolkit.h"
#include "rules/GameTables.h"
#include "rules/Players.h"

namespace client {
namespace {

constexpr double kFarmerScale = 1.5;
constexpr double kWoodSeconds = 3;
constexpr qz::Point kWoodOffset{-20, 70};
constexpr double kWaitingMonsterScale = 0.7;

struct Fog {
  Vec2 place;
  Vec2 scale;
};
// The second world's fog has both scales negative, which turns the same picture by half a circle.
constexpr battle::PerWorld<Fog> kFog{{{1300, 950}, {2, 1.7}}, {{2500, 700}, {-2, -1.7}}};
constexpr double kFogLiftSeconds = 0.6;

constexpr battle::PerWorld<qz::Point> kHomeViews{{0, 950}, {3800, 650}};
// From a King's feet, in map pixels: his figure and seat, and the plate that names him.
constexpr engine::Rect kKingReach{{-130, -100}, {260, 400}};
// In map pixels: between two places tried for a board, and between a board and the view's edges.
constexpr double kBoardStep = 10;
constexpr double kBoardMargin = 8;
// Above its tile, in map pixels, what a figure standing there shows of itself.
constexpr double kFigureHeight = 90;
// A board shrinks, while its names stay readable, where that lets it stand nearer its King: by at
// least this many map pixels for each step, so that it does not shrink for a hair.
constexpr double kBoardScales[] = {1, 0.9, 0.8, 0.75};
constexpr double kWorthShrinking = 40;

// A build tile's square on the map, reaching `above` map pixels higher for what stands on it.
engine::Rect TileBox(const battle::TroopTile& tile, double above = 0) {
  constexpr double kHalf = battle::TroopTile::kSize / 2;
  return engine::Rect::Between(ToVec2(tile.centre) - Vec2{kHalf, kHalf},
                               ToVec2(tile.centre) + Vec2{kHalf, kHalf + above});
}

}  // namespace

MapView::MapView(battle::GameDataManager& battle)
    : CGameTileMap(battle.room.mapFile), battle_(battle) {
  Node& map = GetTileMap();
  // One below the bottom layer, so that the markers lie under the effects that the stage puts
  // there.
  tileNode_ = &map.AddChild(Make<TroopTileMarkers>(battle), qz::InMapZOrder::Bottom - 1);
  tileNode_->SetName("TroopTiles").SetVisible(false);
  stage_ = &map.Add<Stage>(battle, map);
  uiNode_ = &map.AddChild(Make<Node>(), qz::InMapZOrder::UI);

  const battle::BattleInitParams& room = battle.room;
  // Without a world of one's own there is no other side to hide, so no fog is made.
  if (room.bShowFog && room.selfWorld) ShowFog(qz::GetOtherWorld(*room.selfWorld));
  ShowPlayerInfo();
}

qz::Point MapView::GetHomeView(qz::WorldType world) { return kHomeViews[world]; }

std::vector<engine::Rect> MapView::GetArmy(qz::WorldType world) const {
  std::vector<engine::Rect> army;
  // Player ids count from 1, so the last one equals the number of players.
  for (int playerId = 1; playerId <= battle_.players.size(); ++playerId) {
    if (qz::GetWorldByPlayerId(playerId) != world) continue;
    for (const auto& [index, tile] : battle_.gameMap.GetTroopTiles(playerId)) {
      if (tile.actorTag) army.push_back(TileBox(tile, kFigureHeight));
    }
  }
  return army;
}

std::vector<engine::Rect> MapView::GetField(int playerId) const {
  std::vector<engine::Rect> field;
  for (const auto& [index, tile] : battle_.gameMap.GetTroopTiles(playerId)) {
    field.push_back(TileBox(tile, tile.actorTag ? kFigureHeight : 0));
  }
  return field;
}

std::optional<MapView::TroopPlace> MapView::GetTroopPlace(int playerId, qz::Point mapPoint) const {
  for (const auto& [index, tile] : battle_.gameMap.GetTroopTiles(playerId)) {
    const engine::Rect box = TileBox(tile, kFigureHeight);
    // Where boxes overlap, the first tile in the map's order takes the point.
    if (box.Contains(ToVec2(mapPoint))) return TroopPlace{box, tile.centre};
  }
  return std::nullopt;
}

void MapView::SetTroopTileVisible(bool visible) { tileNode_->SetVisible(visible); }

bool MapView::IsTroopTileVisible() const { return tileNode_->IsVisible(); }

void MapView::Highlight(qz::MapMoveType type, std::function<void()> callback, double speed) {
  // Without a world of one's own, the left one stands in for it.
  const qz::WorldType ownWorld = battle_.room.selfWorld.value_or(qz::WorldType::Left);
  if (const auto point = battle_.gameMap.GetHighlightPos(type, ownWorld)) {
    HighlightPos(*point, speed, std::move(callback));
  }
}

void MapView::AddFarmer(int playerId, int farmNum) {
  const auto spot = battle_.gameMap.GetFarmerPos(playerId, farmNum);
  if (!spot) return;
  Owned<AnimationComponent> figure =
      MakeAnimationComponent(qz::AniType::Frames, std::string(kFarmerFigure));
  figure->PlayAnimation("stand");
  Node& farmer = Stand(std::move(figure), spot->pos);
  // The direction goes into the horizontal scale alone, so a negative one mirrors the farmer and
  // leaves him upright.
  farmer.SetName("Farmer").SetScale(kFarmerScale * spot->dir, kFarmerScale);
  farmer.Every(kWoodSeconds, [=, this] { ShowWoodGain(playerId, spot->pos); });
}

void MapView::AddBuyMonsterAni(int monsterId, qz::WorldType world) {
  const qz::ActorInfo* monster = battle_.tables().actors.GetMonsterInfo(monsterId);
  if (!monster) return;
  Owned<AnimationComponent> figure = MakeAnimationComponent(monster->ani_type, monster->image);
  figure->SetOriScale(monster->scale * kWaitingMonsterScale);
  figure->PlayAnimation("stand");
  const qz::Point place = battle_.gameMap.GetBuyMonsterPos(world, qz::Now());
  buyMonsterAni_.emplace_back(Stand(std::move(figure), place).SetName("BoughtMonster"));
}

void MapView::ClearBuyMonsterAni() {
  // The list is emptied in the same step that hands out its figures, so a second call finds
  // nothing to remove.
  for (const NodeRef<>& figure : std::exchange(buyMonsterAni_, {})) figure.Remove();
}

void MapView::CreateTroopTip(qz::WorldType world) {
  for (const battle::MapSpot& spot : battle_.gameMap.GetPlaces(world).tips) {
    uiNode_->Add<TroopTip>(battle_, *this, spot);
  }
}

Node& MapView::Stand(Owned<Node> figure, qz::Point place) {
  // What stands lower on the map is drawn in front: on a map 1000 high, a figure at y 200 gets
  // order 800 and covers one at y 600, which gets 400.
  const int zOrder = static_cast<int>(GetPiexlSize().height - place.y);
  return GetTileMap().AddChild(std::move(figure), zOrder).SetPosition(ToVec2(place));
}

void MapView::ShowWoodGain(int playerId, qz::Point farm) {
  // Off the screen no layout is loaded. The level is read anew at each gain, so a change shows
  // from the next one on.
  if (!IsOnScreen(farm)) return;
  Node& gain = uiNode_->AddChild(LoadLayout("WoodGain"));
  gain.Find<Label>("Text_gain").SetText(fmt::format("+{}", battle_.economy[playerId].techLvl));
  gain.SetPosition(ToVec2(farm + kWoodOffset)).Run(Sequence(MoveBy(0.5, {0, 20}), RemoveSelf()));
}

void MapView::ShowFog(qz::WorldType world) {
  const auto [place, scale] = kFog[world];
  fog_ = GetTileMap()
             .AddAt<Sprite>(place, "Effect/fog.png")
             .SetName("Fog")
             .SetScale(scale.x, scale.y)
             .SetZOrder(qz::InMapZOrder::Fog);
}

void MapView::LiftFog() {
  // The reference is empty where no fog was made or where it has already been removed, and then
  // nothing happens.
  if (Node* fog = fog_.Get()) fog->Run(Sequence(FadeOut(kFogLiftSeconds), RemoveSelf()));
}

void MapView::ShowPlayerInfo() {
  const battle::MapSkin* skin = battle::FindMapSkin(battle_.room.skinId.value_or(0));
  for (const qz::WorldType world : qz::kWorlds) {
    const auto& place = battle_.gameMap.GetPlaces(world).billboard;
    // A world gets a board where both a skin is found and the map names a place for it. Otherwise
    // its entry stays empty, and PlaceBillboards and GetBoardFaces pass over it.
    if (skin && place) {
      boards_[world] =
          Stand(MakeBillboard(*skin, battle_.players, world), *place).SetName("Billboard");
    }
  }
}

void MapView::PlaceBillboards(const std::vector<engine::Rect>& covered) {
  const std::vector<engine::Rect> inSight = KeptInSight();
  for (const qz::WorldType world : qz::kWorlds) {
    Node* board = boards_[world].Get();
    if (!board) continue;
    const Size size = board->GetSize();
    const auto isClear = [&](const BoardStand& stand) {
      return IsClearForBoard(world, BoardBox(stand.place, size * stand.scale), covered, inSight);
    };
    // A place that the window's new shape still shows clear is kept, at the largest size that it
    // shows clear there, unless the shape offers the board a larger size elsewhere.
    std::optional<BoardStand> kept;
    // Scales are tried from the largest down, so the first clear one is the best this place
    // offers. The distance is carried over because the place, and so its distance from the King,
    // is unchanged.
    if (const std::optional<BoardStand>& stand = boardStands_[world]) {
      for (const double scale : kBoardScales) {
        const BoardStand resized{stand->place, scale, stand->distance};
        if (isClear(resized)) {
          kept = resized;
          break;
        }
      }
    }
    std::optional<BoardStand> best = kept;
    // A board kept at full size needs no search, which would go over the whole grid for each
    // scale. One kept at 0.8 moves for a place that takes 0.9, but not for another at 0.8, even a
    // nearer one.
    if (!kept || kept->scale < kBoardScales[0]) {
      const std::optional<BoardStand> found = FindBoardStand(world, size, covered);
      if (found && (!kept || found->scale > kept->scale)) best = found;
    }
    // With no clear place the board and its stored stand are left as they are, so the old place is
    // tested again on the next call.
    if (!best) continue;
    boardStands_[world] = best;
    // The order must follow the new place by the same rule as in Stand, or the board would be
    // sorted among the actors by where it stood before.
    board->SetScale(best->scale)
        .SetPosition(ToVec2(best->place))
        .SetZOrder(static_cast<int>(GetPiexlSize().height - best->place.y));
  }
}

std::vector<engine::Rect> MapView::GetBoardFaces() const {
  std::vector<engine::Rect> faces;
  for (const qz::WorldType world : qz::kWorlds) {
    // The cast gives null for a missing board as well as for one that is not a Sprite, so both are
    // skipped.
    if (const auto* board = dynamic_cast<const Sprite*>(boards_[world].Get())) {
      faces.push_back(GetBoardFace(*board));
    }
  }
  return faces;
}

std::optional<MapView::BoardStand> MapView::FindBoardStand(
    qz::WorldType world, Size size, const std::vector<engine::Rect>& covered) const {
  std::optional<BoardStand> best;
  for (const double scale : kBoardScales) {
    const auto found = FindBoardPlace(world, size, scale, covered);
    // Each smaller scale must beat the best so far by more than 40 pixels. If full size stands 300
    // from the King, 0.9 at 270 is refused, 0.8 at 250 is taken, and 0.75 would then have to come
    // under 210.
    if (found && (!best || found->distance < best->distance - kWorthShrinking)) best = found;
  }
  return best;
}

engine::Rect MapView::BoardBox(qz::Point place, Size board) {
  // The place is the bottom centre: a board 200 wide at x 500 spans 400 to 600 and rises from y.
  return {{place.x - board.width / 2, place.y}, board};
}

// Whole within the home view, off the build tiles and Kings, and under nothing of the interface.
bool MapView::IsClearForBoard(qz::WorldType world, const engine::Rect& box,
                              const std::vector<engine::Rect>& covered,
                              const std::vector<engine::Rect>& inSight) const {
  const qz::Point home = GetHomeView(world);
  const engine::Rect view = GetViewAt(home);
  if (box.Left() < view.Left() + kBoardMargin || box.Right() > view.Right() - kBoardMargin ||
      box.Bottom() < view.Bottom() + kBoardMargin || box.Top() > view.Top() - kBoardMargin) {
    return false;
  }
  const auto overlaps = [](const engine::Rect& one) {
    return [&one](const engine::Rect& other) { return one.Intersects(other); };
  };
  if (std::ranges::any_of(inSight, overlaps(box))) return false;
  // The covered areas are in screen units, so the box is converted to them, as seen from the home
  // view and not from where the map is scrolled now.
  const engine::Rect shown = engine::Rect::Between(GetWorldPosAt(ToPoint(box.origin), home),
                                                   GetWorldPosAt(ToPoint(box.At({1, 1})), home));
  return std::ranges::none_of(covered, overlaps(shown));
}

// Tries places over the whole home view, row by row, and keeps the clear one nearest the King.
std::optional<MapView::BoardStand> MapView::FindBoardPlace(
    qz::WorldType world, Size size, double scale, const std::vector<engine::Rect>& covered) const {
  const Size board = size * scale;
  const auto king = battle_.gameMap.GetPlaces(world).king;
  const engine::Rect view = GetViewAt(GetHomeView(world));
  std::vector<engine::Rect> inSight = KeptInSight();
  // A board must lie within the view, so a box wholly outside it cannot be in the way. Dropping
  // those here shortens the test made for each place.
  std::erase_if(inSight, [&view](const engine::Rect& box) { return !box.Intersects(view); });
  std::optional<BoardStand> best;
  // On one grid of the map, so that views of any shape try the same places.
  const auto onGrid = [](double least) { return std::ceil(least / kBoardStep) * kBoardStep; };
  // The start is rounded up to the grid: a view whose bottom is at 203 gives 211 with the margin,
  // and the first row is 220.
  for (double y = onGrid(view.Bottom() + kBoardMargin);
       y + board.height <= view.Top() - kBoardMargin; y += kBoardStep) {
    for (double x = onGrid(view.Left() + kBoardMargin + board.width / 2);
         x + board.width / 2 <= view.Right() - kBoardMargin; x += kBoardStep) {
      // Without a King each distance is 0, so the first clear place is kept: the leftmost of the
      // lowest row that has one.
      const double distance = king ? qz::Distance({x, y}, *king) : 0;
      // The cheap comparison comes before the overlap tests. Of places equally near, the one found
      // first stays.
      if (best && distance >= best->distance) continue;
      if (IsClearForBoard(world, BoardBox({x, y}, board), covered, inSight)) {
        best = BoardStand{{x, y}, scale, distance};
      }
    }
  }
  return best;
}

std::vector<engine::Rect> MapView::KeptInSight() const {
  std::vector<engine::Rect> boxes;
  for (int playerId = 1; playerId <= battle_.players.size(); ++playerId) {
    for (const auto& [index, tile] : battle_.gameMap.GetTroopTiles(playerId)) {
      // The box covers the bare tile, without the height of a figure on it, whether or not the
      // tile is in use.
      boxes.push_back(TileBox(tile));
    }
  }
  for (const qz::WorldType world : qz::kWorlds) {
    if (const auto king = GetKingReach(world)) boxes.push_back(*king);
  }
  return boxes;
}

std::optional<engine::Rect> MapView::GetKingReach(qz::WorldType world) const {
  const auto king = battle_.gameMap.GetPlaces(world).king;
  if (!king) return std::nullopt;
  // For a King at (500, 600) the box runs from (370, 500) to (630, 900).
  return engine::Rect{ToVec2(*king) + kKingReach.origin, kKingReach.size};
}

}  // namespace client
