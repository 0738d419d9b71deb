/*
 * Floats a box beside a point on the screen and offers one item. A touch inside the box picks the
 * item, a touch elsewhere dismisses it. Picking announces the choice if the player owns the item,
 * and otherwise points to its sources.
 */
#include "client/dormant/backpack/PickItemUI.h"

#include "client/player/UserDataManager.h"
#include "client/ui/Toolkit.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr double kDistance = 120;
constexpr double kLeaveSeconds = 0.1;
constexpr double kHintScale = 0.86;

}  // namespace

PickItemUI::PickItemUI(int itemId, Vec2 screenPoint, std::function<void(int)> showSources)
    : itemId_(itemId), showSources_(std::move(showSources)) {
  const double scale = qz::GetAutoScale();
  Node& box = AddChild(LoadLayout("dormant/PickItemUI"));
  // The gap shrinks and grows with the box: at a scale of 0.5 it is 60 instead of 120.
  box.SetAnchor(anchor::kCenter)
      .SetPosition(screenPoint + Vec2{kDistance * scale, 0})
      .SetScale(scale);

  if (const qz::ItemInfo* item = qz::Tables().items.GetItemInfo(itemId)) {
    auto& icon = Find<Sprite>("Image_icon").SetPicture(qz::Png(item->icon));
    qz::CreateUIEffect(icon, qz::UIEffect("UI_tishikeyong_01"),
                       {.scale = kHintScale, .loop = true});
    const bool owned = g_User->GetItemNum(itemId) > 0;
    Find<Label>("Text_name").SetText(item->name).SetColor(owned ? qz::WHITE : qz::RED);
  }
  SetTouchListener({.began = [this, &box](const Touch& touch) {
    box.HitTest(touch.position) ? Pick() : Leave();
    return true;
  }});
}

void PickItemUI::Pick() {
  // Counted anew, as the amount may have changed since the box was drawn.
  if (g_User->GetItemNum(itemId_) > 0) {
    qz::dispatchEvent(qz::HERO_SKILL_HOLE{});
    Leave();
  } else {
    // The box stays open here, so the player can still dismiss it or try again.
    showSources_(itemId_);
    qz::alertErrorMsg(qz::ErrorCode::MATERIAL_NOT_ENOUGH);
  }
}

void PickItemUI::Leave() {
  After(kLeaveSeconds, [this] { RemoveFromParent(); });
}

}  // namespace client
