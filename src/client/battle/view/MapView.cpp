#include "client/battle/view/MapView.h"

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
constexpr battle::PerWorld<Fog> kFog{{{1300, 950}, {2, 1.7}}, {{2500, 700}, {-2, -1.7}}};
constexpr double kFogLiftSeconds = 0.6;

}  // namespace

MapView::MapView(battle::GameDataManager& battle)
    : CGameTileMap(battle.room.mapFile), battle_(battle) {
  Node& map = GetTileMap();
  tileNode_ = &map.AddChild(Make<TroopTileMarkers>(battle), qz::InMapZOrder::Bottom - 1);
  tileNode_->SetName("TroopTiles").SetVisible(false);
  stage_ = &map.Add<Stage>(battle, map);
  uiNode_ = &map.AddChild(Make<Node>(), qz::InMapZOrder::UI);

  const battle::BattleInitParams& room = battle.room;
  if (room.bShowFog && room.selfWorld) ShowFog(qz::GetOtherWorld(*room.selfWorld));
  ShowPlayerInfo();
}

void MapView::SetTroopTileVisible(bool visible) { tileNode_->SetVisible(visible); }

void MapView::Highlight(qz::MapMoveType type, std::function<void()> callback, double speed) {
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
  for (const NodeRef<>& figure : std::exchange(buyMonsterAni_, {})) figure.Remove();
}

void MapView::CreateTroopTip(qz::WorldType world) {
  for (const battle::MapSpot& spot : battle_.gameMap.GetPlaces(world).tips) {
    uiNode_->Add<TroopTip>(battle_, *this, spot);
  }
}

Node& MapView::Stand(Owned<Node> figure, qz::Point place) {
  const int zOrder = static_cast<int>(GetPiexlSize().height - place.y);
  return GetTileMap().AddChild(std::move(figure), zOrder).SetPosition(ToVec2(place));
}

void MapView::ShowWoodGain(int playerId, qz::Point farm) {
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
  if (Node* fog = fog_.Get()) fog->Run(Sequence(FadeOut(kFogLiftSeconds), RemoveSelf()));
}

void MapView::ShowPlayerInfo() {
  const battle::MapSkin* skin = battle::FindMapSkin(battle_.room.skinId.value_or(0));
  for (const qz::WorldType world : qz::kWorlds) {
    const auto& place = battle_.gameMap.GetPlaces(world).billboard;
    if (skin && place)
      Stand(MakeBillboard(*skin, battle_.players, world), *place).SetName("Billboard");
  }
}

}  // namespace client
