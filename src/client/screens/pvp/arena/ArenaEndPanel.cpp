#include "client/screens/pvp/arena/ArenaEndPanel.h"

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
constexpr int kWhiteZ = 100;

}  // namespace

void ArenaEndPanel::onCreate() {
  LoadUI("EmptyDlg");
  bg = &Find("Image_bg");
  if (const qz::ArenaInfo* tier = qz::Tables().common.GetArenaInfoByWins(wins_)) {
    Find<Sprite>("Image_boxName").SetPicture(qz::Png(tier->name));
    Find<Sprite>("Image_chest").SetPicture(qz::GetItemIcon(tier->item_id));
  }
  finger_ = PointAt(Find("Node_chest"));
  SetTouchListener({.began = [this](const Touch&) {
    if (finger_) PlayAniEnd();
    return true;
  }});
}

void ArenaEndPanel::PlayAniEnd() {
  finger_.Remove();
  Find("Image_frame").SetVisible(false);
  auto& chest = Find("Node_chest").Add<SkeletonUnit>(qz::UIEffect("UI_choujiang_01"));
  chest.SetScale(kChestScale);
  chest.PlayAni("animation_02", false).OnComplete([&chest](const std::string& clip) {
    if (clip == "animation_02") chest.PlayAni("animation_01", true);
  });
  After(kShineSeconds, [this] { FadeToWhite(); });
}

void ArenaEndPanel::FadeToWhite() {
  Find("Node_chest").AddChild(ParticleManager::CreateParticle("Effect/baiping_01.plist"));
  AddChild(Make<Panel>(GetSize(), qz::WHITE), kWhiteZ)
      .SetOpacity(0)
      .Run(Sequence(FadeIn(kWhiteSeconds), Call(onOpened_)));
}

}  // namespace client
