#include "client/screens/pvp/arena/ArenaEndPanel.h"

#include "client/screens/menu/Chest.h"
#include "client/screens/pvp/Ornaments.h"
#include "client/ui/Toolkit.h"
#include "engine/animation/ParticleManager.h"
#include "engine/animation/ParticleSystem.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr double kChestScale = 0.75;
constexpr double kShineSeconds = 2;
constexpr double kWhiteSeconds = 0.6;
constexpr double kClearSeconds = 0.5;
constexpr int kWhiteZ = 100;

}  // namespace

void ArenaEndPanel::onCreate() {
  LoadUI("EmptyDlg");
  bg = &Find("Image_bg");
  if (const qz::ArenaInfo* tier = qz::Tables().common.GetArenaInfoByWins(wins_)) {
    Find<Sprite>("Image_boxName").SetPicture(qz::Png(tier->name));
    Find<Sprite>("Image_chest").SetPicture(qz::GetItemIcon(tier->item_id));
  }
  finger_ = PointAt(Find("Image_frame"));
  SetTouchListener({.began = [this](const Touch&) {
    if (finger_) PlayAniEnd();
    return true;
  }});
}

// The chest keeps its own picture; the opening's light bursts out behind it.
void ArenaEndPanel::PlayAniEnd() {
  finger_.Remove();
  Find("Image_frame").SetVisible(false);
  Node& picture = Find("Image_chest");
  picture.Run(BurstChest(picture.GetScale()));
  auto& light = Find("Node_chest").Add<SkeletonUnit>(qz::UIEffect("UI_choujiang_01"));
  light.SetScale(kChestScale);
  light.PlayAni("animation_02", false).OnComplete([&light](const std::string& clip) {
    if (clip == "animation_02") light.PlayAni("animation_01", true);
  });
  After(kShineSeconds, [this] { FadeToWhite(); });
}

// The white stays over the reveal, which comes in beneath it, and clears from it: it does not give
// way to the screen below in one frame.
void ArenaEndPanel::FadeToWhite() {
  Find("Node_chest").AddChild(ParticleManager::CreateParticle("Effect/baiping_01.plist"));
  AddChild(Make<Panel>(GetSize(), qz::WHITE), kWhiteZ)
      .SetOpacity(0)
      .Run(Sequence(FadeIn(kWhiteSeconds),
                    CallWith([size = GetSize(), opened = onOpened_](Node& white) {
                      opened();
                      white.SetVisible(false);  // the veil takes its place while this screen goes
                      Owned<Panel> veil = Make<Panel>(size, qz::WHITE);
                      veil->Run(Sequence(FadeOut(kClearSeconds), RemoveSelf()));
                      qz::AddToRunningScene(std::move(veil), qz::ZORDER::Pause);
                    })));
}

}  // namespace client
