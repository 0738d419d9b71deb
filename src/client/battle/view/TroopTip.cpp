/*
 * Runs a gate's badge from the moment it enters the scene until its wave is no longer being
 * prepared. Update drives it: each frame it passes the countdown to the badge and to the edge
 * marker, or schedules Disappear once the wave's time is over. Badge and marker have a panel each,
 * both built by AddContent and opened or closed by their touch handlers. Neither the marker nor
 * the panels are children of this node, so Disappear has to take them away itself.
 */
#include "client/battle/view/TroopTip.h"

#include <cmath>
#include <numbers>

#include "battle/GameDataManager.h"
#include "client/battle/scene/BattleSceneBase.h"
#include "client/ui/Toolkit.h"
#include "rules/GameTables.h"

namespace client {
namespace {

// A direction counts eighths of a turn clockwise, starting from the left: 0 gives -90 degrees, 2
// gives 0, which is straight up, and 4 gives 90, to the right.
constexpr double kDegreesPerDir = 45;
constexpr double kDegreesAtDirZero = -90;
constexpr double kLingerSeconds = 0.1;
constexpr std::string_view kUpdateKey = "update";

// The part of the screen that the marker keeps to.
constexpr double kMarkerSideMargin = 50;
constexpr double kMarkerLowest = 0.25;
constexpr double kMarkerHighest = 0.85;
// How quickly the marker glides to a new height clear of the interface, when what it keeps clear
// of comes or goes: the share of the way left after a second is e to the minus this.
constexpr double kMarkerGlideRate = 12;

// From the badge's centre to its panel's.
constexpr double kPanelDistance = 190;
constexpr double kMarkerPanelDistance = 160;
constexpr int kMarkerZOrder = -1;
constexpr int kMarkerPanelZOrder = 100;

}  // namespace

TroopTip::TroopTip(battle::GameDataManager& battle, const CGameTileMap& map, battle::MapSpot spot)
    : battle_(battle),
      map_(map),
      pos_(spot.pos),
      wave_(battle.waves.GetCurWave() + 1),
      bCanCallEarly_(battle.room.gameType == qz::GameType::NoNetwork) {
  SetName("TroopTip").SetPosition(ToVec2(pos_));
  PointArrow(kDegreesAtDirZero + kDegreesPerDir * spot.dir);
}

void TroopTip::onEnter() {
  AddCustomEvent<qz::CLOSE_MODULE>([this](const qz::CLOSE_MODULE& event) {
    if (event.id == qz::UIModule::TroopTip) SetContentVisible(false);
  });
  Flash();
  SetTouchListener({.began = [this](const Touch& touch) { return OnBadgeTouched(touch); }});
  EveryFrame([this](double seconds) { Update(seconds); }, kUpdateKey);
}

void TroopTip::AddEdgeMarker() {
  BattleSceneBase& scene = *BattleSceneBase::GetRunning();
  Node& root = scene.GetHud() ? scene.GetHud()->GetUIRoot() : scene.GetMap();
  subTip_ = root.AddChild(Make<TipBadge>(qz::GetAutoScale()), scene.GetHud() ? kMarkerZOrder : 1);
  subTip_->SetName("TroopTipMarker").SetVisible(false);
  subTip_->SetTouchListener(
      {.began = [this](const Touch& touch) { return OnMarkerTouched(touch); }});
}

void TroopTip::Update(double seconds) {
  // The frame timer is cancelled first, or the next frames would come here again and schedule
  // further removals.
  if (!battle_.IsPreparing() || battle_.waves.GetUpcomingWave() != wave_) {
    CancelTimer(kUpdateKey);
    After(kLingerSeconds, [this] { Disappear(); });
    return;
  }
  const double countdown = battle_.waves.GetTimeInterval() / battle_.constants.PREPARE_TIME * 100;
  SetCountdown(countdown);
  UpdateEdgeMarker(countdown, seconds);
}

void TroopTip::UpdateEdgeMarker(double countdown, double seconds) {
  if (!subTip_) AddEdgeMarker();
  const bool isNeeded = !map_.IsOnScreen(pos_);
  // This has to be read before SetVisible below, while the marker still shows the state of the
  // last frame.
  const bool appears = isNeeded && !subTip_->IsVisible();
  if (appears) subTip_->Flash();
  subTip_->SetVisible(isNeeded);
  // Once the gate is back on the screen the marker is hidden, and a panel opened from it goes too.
  if (!isNeeded) return subContentTip_.Remove();

  const Vec2 gate = map_.GetWorldPosFromMapPos(pos_);
  const MarkerStand stand = MarkerPlace(gate);
  // It follows the gate at once, and glides along the edge to its new clear height.
  const double slide = stand.clearY - stand.wanted.y;
  // A marker that has just appeared takes its height at once, with no glide from a stale one.
  // Otherwise the rest of the way shrinks by a factor that depends on the time passed, not on the
  // number of frames: after 0.1 seconds e to the minus 1.2, about 0.3, is left, so a gap of 100
  // units becomes 30.
  slide_ = appears ? slide : slide + (slide_ - slide) * std::exp(-kMarkerGlideRate * seconds);
  const Vec2 place{stand.wanted.x, stand.wanted.y + slide_};
  const Vec2 way = gate - place;
  subTip_->SetPosition(place);
  // The arguments are x before y because PointArrow counts clockwise from straight up: a gate
  // directly to the right, with way (10, 0), gives 90.
  subTip_->PointArrow(std::atan2(way.x, way.y) * 180 / std::numbers::pi);
  subTip_->SetCountdown(countdown);
}

// The marker keeps to the screen's edges nearest the gate, whole inside the window, and slides
// along the edge to the nearest height where it covers nothing of the interface: the buttons down
// the side, the purse, the goal, a wave's banner and its countdown while they show. Where no height
// in its range is clear it keeps the nearest.
TroopTip::MarkerStand TroopTip::MarkerPlace(Vec2 gate) const {
  const Size screen = SceneSize();
  const double reach = subTip_->GetReach();
  // The reach wins over the side margin when it is larger, since the marker would otherwise be cut
  // off at the window's side.
  const double margin = std::max(kMarkerSideMargin * qz::GetAutoScale(), reach);
  const double lowest = screen.height * kMarkerLowest;
  const double highest = screen.height * kMarkerHighest;
  const Vec2 wanted{std::clamp(gate.x, margin, screen.width - margin),
                    std::clamp(gate.y, lowest, highest)};
  const BattleSceneBase* scene = BattleSceneBase::GetRunning();
  if (!scene) return {wanted, wanted.y};
  const std::vector<Rect> covered =
      scene->CoveredByHud({subTip_.Get(), subContentTip_.Get()}, BattleSceneBase::Banners::Count);
  const auto markerAt = [&](double y) {
    return Rect{{wanted.x - reach, y - reach}, {2 * reach, 2 * reach}};
  };
  const auto isClear = [&](double y) {
    return std::ranges::none_of(covered,
                                [&](const Rect& box) { return box.Intersects(markerAt(y)); });
  };
  // The nearest clear height is either the wanted one or one where the marker just touches a box
  // from above or below, so no others need trying. With a reach of 40, a box from 300 to 400 adds
  // 440 and 260; for a wanted height of 380 the first is nearer, 60 away against 120.
  std::vector<double> heights{wanted.y};
  for (const Rect& box : covered) {
    heights.push_back(box.Top() + reach);
    heights.push_back(box.Bottom() - reach);
  }
  std::optional<double> best;
  for (const double y : heights) {
    if (y < lowest || y > highest || !isClear(y)) continue;
    // The comparison is strict, so of two heights equally far away the one listed first stays,
    // which for a single box is the one above it.
    if (!best || std::abs(y - wanted.y) < std::abs(*best - wanted.y)) best = y;
  }
  return {wanted, best.value_or(wanted.y)};
}

// RemoveFromParent comes last, because this node may not outlive it and the references above are
// its members.
void TroopTip::Disappear() {
  subTip_.Remove();
  subContentTip_.Remove();
  contentTip_.Remove();
  RemoveFromParent();
}

bool TroopTip::TakesTouches() const {
  return battle_.focus.GetActorCanTouch() && g_MC->GetEnableUI();
}

bool TroopTip::OnBadgeTouched(const Touch& touch) {
  if (!TakesTouches()) return false;
  // A touch beside the badge closes the panel but is reported as not taken.
  if (!HitTest(touch.position)) {
    SetContentVisible(false);
    return false;
  }
  G_SoundUtil->PlaySound(sound::kButton);
  qz::dispatchEvent(qz::GUIDE_FINISHED{qz::UIModule::BattleScene});
  // An open panel means that this is the second tap. The check must come before SetContentVisible,
  // which changes contentTip_.
  if (bCanCallEarly_ && contentTip_) battle_.waves.CallMonsterEarly();
  SetContentVisible(!contentTip_);
  return true;
}

bool TroopTip::OnMarkerTouched(const Touch& touch) {
  if (!TakesTouches()) return false;
  const bool isHit = subTip_->HitTest(touch.position);
  // The first tap on the marker opens its panel and ends here. With the panel open, a further tap
  // on the marker closes it, after calling the wave if that is allowed, and a tap elsewhere just
  // closes it.
  if (isHit && !subContentTip_) {
    const double scale = qz::GetAutoScale();
    subContentTip_ = AddContent(*subTip_, kMarkerPanelDistance * scale, scale, kMarkerPanelZOrder);
    return true;
  }
  if (isHit && bCanCallEarly_) battle_.waves.CallMonsterEarly();
  subContentTip_.Remove();
  return isHit;
}

void TroopTip::SetContentVisible(bool show) {
  // The old panel goes first even when one is to be shown, so two can't stand there at once.
  contentTip_.Remove();
  if (show) {
    // Dividing by the zoom makes up for the map's own scaling: at a zoom of 2 the panel gets half
    // the scale and looks as large as at 1. The zoom is read when the panel opens.
    const double scale = qz::GetAutoScale() / map_.GetZoom();
    contentTip_ = AddContent(*this, kPanelDistance, scale, qz::InMapZOrder::UI);
  }
  SetLit(show);
}

Node& TroopTip::AddContent(const Node& badge, double distance, double scale, int zOrder) const {
  // A badge in the left half gets its panel on the right, with the pointer on the panel's left
  // side, and the other way round.
  const bool goesRight = badge.GetWorldPosition().x < SceneSize().width / 2;
  // The panel becomes a sibling of the badge, so the scale and position set below are in the units
  // of the badge's parent.
  Node& panel = badge.GetParent()->AddChild(LoadLayout("TroopTipPanel"), zOrder);
  panel.SetScale(scale).SetPosition(badge.GetPosition() +
                                    Vec2{goesRight ? distance : -distance, 0});
  panel.Find("Image_pointerLeft").SetVisible(goesRight);
  panel.Find("Image_pointerRight").SetVisible(!goesRight);
  panel.Find("Text_early").SetVisible(bCanCallEarly_);
  DescribeWave(panel);
  return panel;
}

void TroopTip::DescribeWave(Node& panel) const {
  const qz::MonsterPlanEntry* plan = battle_.waves.GetMonsterPlan(wave_);
  const auto* monster = plan ? battle_.tables().actors.GetMonsterInfo(plan->monster_id) : nullptr;
  // With no plan or no entry for the monster, the panel keeps what its layout holds.
  if (!monster) return;
  panel.Find<Sprite>("Image_career").SetPicture(qz::CAREER_ICON(monster->career));
  panel.Find<Label>("Text_monster")
      .SetText(fmt::format("{} x{}", monster->name, plan->monster_num));
}

}  // namespace client
