#include "client/battle/hud/controls/SoldierButton.h"

#include <algorithm>
#include <span>

#include "client/battle/hud/command/OwnSeat.h"
#include "client/battle/hud/panels/ActorInfoTip.h"
#include "client/ui/Toolkit.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr int kSparkleZ = 10;
constexpr int kTipOpacity = 225;  // the build tiles under it show through
// Small and low enough to leave the rows of build tiles above the lowest one free.
constexpr double kTipScale = 0.8;
// The card moves in these steps along the slots, and higher only where their row has no room, to
// the nearest place on the screen that leaves the field in sight: all of it where there is room,
// else its more needed parts. It keeps clear of the hero and monster buttons at the right edge.
constexpr double kTipStep = 8;
constexpr double kRightControls = 110;

}  // namespace

SoldierButton::SoldierButton(int index) : index_(index) {
  SetSize(AddChild(LoadLayout("SoldierButton")).GetSize()).SetAnchor(anchor::kCenter);
  SetTouchEnabled(true);
  costLabel_ = &Find<Label>("Text_cost");
  Shut();
}

void SoldierButton::onExit() { qz::gdMng->focus.Forget(*this); }

void SoldierButton::UpdateSelf() {
  const std::optional<int> offer = qz::gdMng->seat.GetCampRole(index_);
  if (const qz::ActorInfo* row = offer ? qz::Tables().actors.GetSoldierInfo(*offer) : nullptr) {
    ShowUnit(*row);
  } else if (unit_) {
    Shut();
  }
}

void SoldierButton::Shut() {
  if (IsActive()) qz::gdMng->focus.SetFocusNode(nullptr);
  unit_ = nullptr;
  Find("Node_unit").SetVisible(false);
  Find("Node_price").SetVisible(false);
  door_.Remove();
  door_ = Find("Node_door").Add<SkeletonUnit>(qz::UIEffect(kDoorEffect));
}

void SoldierButton::ShowUnit(const qz::ActorInfo& unit) {
  if (!std::exchange(unit_, &unit)) door_->PlayAni("animation", false);
  Find("Node_unit").SetVisible(true);
  Find("Node_price").SetVisible(true);
  Find<Sprite>("Image_head").SetPicture(qz::Png(unit.head));
  Find<Sprite>("Image_career").SetPicture(qz::CAREER_ICON(unit.career));
  Find<Sprite>("Image_frame")
      .SetPicture(fmt::format("UI/battle/yingxiongkuang_{}.png", qz::ToInt(unit.career)));
  costLabel_->SetNumber(unit.cost);
  qz::CreateUIEffect(*this, qz::UIEffect(kArrivalEffect), {.zorder = kSparkleZ});
  Update();
  if (IsActive()) ShowDetail();
}

void SoldierButton::Update() {
  if (unit_) costLabel_->SetColor(unit_->cost > own::Purse().coinNum ? qz::RED : qz::YELLOW);
  if (pTip_) KeepTipOffTheField();
}

bool SoldierButton::IsActive() const { return qz::gdMng->focus.GetFocusNode() == this; }

void SoldierButton::onPress(PressPhase phase, const Touch& /*touch*/) {
  const bool released = phase == PressPhase::Ended || phase == PressPhase::Cancelled;
  if (!released || !unit_ || !g_MC->GetEnableUI()) return;
  if (IsActive()) {
    qz::gdMng->focus.SetFocusNode(nullptr);
  } else if (phase == PressPhase::Ended) {
    qz::gdMng->focus.SetFocusNode(this);
    qz::dispatchEvent(qz::GUIDE_FINISHED{qz::UIModule::BattleUI});
    G_SoundUtil->PlaySound(sound::kButton);
  }
}

void SoldierButton::ActiveFocus() {
  qz::gdMng->focus.SetActorCanTouch(false);
  own::ShowBuildTiles(true);
  Find("Image_selected").SetVisible(true);
  ShowDetail();
}

void SoldierButton::InactiveFocus() {
  qz::gdMng->focus.SetActorCanTouch(true);
  own::ShowBuildTiles(false);
  Find("Image_selected").SetVisible(false);
  pTip_.Remove();
}

void SoldierButton::DoFocus(qz::Point screenPoint) {
  AddSoldier(screenPoint);
  qz::gdMng->focus.SetFocusNode(nullptr);
}

void SoldierButton::ShowDetail() {
  pTip_.Remove();
  const std::optional<qz::ActorInfo> info = own::UnitInfo(unit_->id);
  if (!info) return;
  pTip_ = Find("Node_tip").AddChild(MakeActorInfoTip(*info));
  pTip_->SetAnchor(anchor::kBottom).SetPosition(0, 0).SetScale(kTipScale).SetOpacity(kTipOpacity);
  MoveTipOffTheField(*pTip_);
}

// A drag of the map, which places nothing, or a new shape of the window moves the field under the
// card; it is placed again once it rests, not while it moves.
void SoldierButton::KeepTipOffTheField() {
  const Sight sight{own::FieldOnScreen(), GetWorldPosition()};
  if (sight != sight_) {
    sight_ = sight;
    fieldMoving_ = true;
  } else if (std::exchange(fieldMoving_, false)) {
    MoveTipOffTheField(*pTip_);
  }
}

void SoldierButton::MoveTipOffTheField(Node& tip) {
  sight_ = {own::FieldOnScreen(), GetWorldPosition()};
  fieldMoving_ = false;
  const std::vector<std::vector<Rect>> field = own::FieldInSight();
  const double right = SceneSize().width - kRightControls * qz::GetAutoScale();
  const auto clear = [&](const Rect& box, size_t parts) {
    return std::ranges::none_of(std::span(field).first(parts), [&](const std::vector<Rect>& part) {
      return std::ranges::any_of(part, [&](const Rect& one) { return box.Intersects(one); });
    });
  };
  // Steps of the card's own scale, which is at most the screen's: these reach across the screen,
  // and up to its middle.
  const int across = static_cast<int>(SceneSize().width / kTipStep);
  const int up = static_cast<int>(SceneSize().height / 2 / kTipStep);
  for (size_t parts = field.size(); parts > 0; --parts) {
    for (int rise = 0; rise <= up; ++rise) {
      for (int step = 0; step <= across; ++step) {
        for (const int side : {-1, 1}) {
          tip.SetPosition(side * step * kTipStep, rise * kTipStep);
          const Rect box = tip.GetWorldBox();
          if (box.Left() >= 0 && box.Right() <= right && clear(box, parts)) return;
        }
      }
    }
  }
  tip.SetPosition(0, 0);
}

void SoldierButton::AddSoldier(qz::Point screenPoint) {
  if (!own::AllowsBuild({.coin = unit_->cost})) return;
  if (const std::optional<int> tile = own::PickBuildTile(screenPoint)) {
    own::Issue(qz::command::AddUnit{unit_->cost, unit_->id, *tile}, own::Mirrored::Yes);
  }
}

}  // namespace client
