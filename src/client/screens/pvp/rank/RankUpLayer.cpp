/*
 * Shows the old and the new rank side by side with a burst that plays one clip once and then loops
 * another. The screen can be tapped away only after the first clip, since AwaitTouch sets up the
 * listener.
 */
#include "client/screens/pvp/rank/RankUpLayer.h"

#include "client/screens/pvp/Ornaments.h"
#include "client/ui/Toolkit.h"

namespace client {
namespace {

constexpr double kBadgeScale = 1.2;
constexpr double kNameScale = 0.7;
constexpr double kSpread = 55;
constexpr double kBurstSpeed = 0.75;

// The icon and the name are separate nodes, set 55 to the left and to the right of the holder's
// origin.
void ShowRank(Node& holder, int stars) {
  qz::RankIconParts parts = qz::CreateRankIcon2(stars);
  holder.AddChild(std::move(parts.icon)).SetScale(kBadgeScale).SetX(-kSpread);
  holder.AddChild(std::move(parts.text)).SetScale(kNameScale).SetX(kSpread);
}

}  // namespace

void RankUpLayer::onCreate() {
  LoadUI("RankUpLayer");
  Find<Sprite>("head_image").SetPicture(qz::GetPortrait(info_.id));
  ShowRank(Find("Node_left"), info_.last_star);
  ShowRank(Find("Node_right"), info_.now_star);

  auto& burst = Find("Node_EFT").Add<SkeletonUnit>(qz::UIEffect("UI_shilianshengli_3"));
  burst.setTimeScale(kBurstSpeed);
  burst.PlayAni("animation_01", false).OnComplete([this, &burst](const std::string& clip) {
    // Keeps a finished lap of animation_02 from calling AwaitTouch again.
    if (clip != "animation_01") return;
    burst.PlayAni("animation_02", true);
    AwaitTouch();
  });
}

void RankUpLayer::AwaitTouch() {
  TurnSlowly(Find("Image_guang"));
  Find("Text_continue").SetVisible(true);
  SetTouchListener({.began = [this](const Touch&) {
    close();
    return true;
  }});
}

}  // namespace client
