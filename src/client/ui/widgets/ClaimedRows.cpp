#include "client/ui/widgets/ClaimedRows.h"

#include "client/ui/Toolkit.h"
#include "client/ui/popups/InformationManager.h"

namespace client {
namespace {

constexpr double kSlideSeconds = 0.5;
constexpr Vec2 kSlide{2000, 0};
// The light fits a plate of 1008x100 when it is stretched 1.52 wide and 1.2 high.
constexpr Size kLitPlate{1008 / 1.52, 100 / 1.2};

}  // namespace

void ClaimedRows::SeeOff(Node* row, std::vector<qz::ItemAmount> reward) {
  if (row) {
    qz::AfterReceive(row->Find("Button"));
    // The list keeps placing the row itself, so its plate is what moves.
    row->Find("Image_bg")
        .Run(Sequence(Delay(stampSeconds_), Ease(MoveBy(kSlideSeconds, kSlide), ease::SineIn)));
  }
  rewards_.push_back(std::move(reward));
  After(stampSeconds_ + kSlideSeconds, [this] {
    if (rewards_.empty()) return;
    redraw_();
    ShowOldestReward();
  });
}

void ClaimedRows::ShowRewardsNow() {
  while (!rewards_.empty()) ShowOldestReward();
}

void ClaimedRows::ShowOldestReward() {
  InformationManager::GetInstance().ShowInfoDlg(ItemReward{std::move(rewards_.front())});
  rewards_.pop_front();
}

void LightUpRow(Node& place) {
  qz::CreateUIEffect(place, qz::UIEffect("EFT_renwuwancheng_01"), {.loop = true})
      .SetScale(place.GetWidth() / kLitPlate.width, place.GetHeight() / kLitPlate.height)
      .SetName("Effect_claimable");
}

}  // namespace client
