#include "client/screens/shop/TaskRow.h"

#include "client/player/Milestones.h"
#include "client/ui/Toolkit.h"
#include "client/ui/widgets/ClaimedRows.h"
#include "rules/tables/TaskInfoManager.h"

namespace client {
namespace {

constexpr double kAwardScale = 0.8;
// Our framed icons fill a 100 px well; drawn a little smaller inside their place, the second award
// stays clear of the claim button beside it.
constexpr Size kAwardWell{100, 100};
constexpr double kAwardArtScale = 0.85;
constexpr Vec2 kFirstAward{700, 50};
constexpr Vec2 kFirstCount{735, 25};
constexpr double kAwardPitch = 100;
constexpr double kCountSize = 16;
constexpr int kLightZ = 10;
constexpr Vec2 kLightScale{1.52, 1.2};

void ShowAwards(Node& holder, const std::vector<qz::ItemAmount>& awards) {
  for (int k = 0; const qz::ItemAmount& award : awards) {
    auto icon = qz::CreateItemIcon(award.itemId);
    if (!icon) continue;
    const Vec2 shift{kAwardPitch * k++, 0};
    Node& place = holder.AddChild(Make<Node>());
    place.SetSize(kAwardWell).SetAnchor(anchor::kCenter).SetScale(kAwardScale);
    place.SetPosition(kFirstAward + shift).SetName("Award");
    place.AddChild(std::move(icon)).SetScale(kAwardArtScale).SetPosition(kAwardWell.Center());
    holder.AddChild(MakeStyled<Label>("text.outlined"))
        .SetFontSize(kCountSize)
        .SetText(fmt::format("x{}", award.num))
        .SetAnchor(anchor::kRight)
        .SetPosition(kFirstCount + shift)
        .SetZOrder(1);
  }
}

}  // namespace

TaskRow::TaskRow(const qz::TaskInfo& info, const TaskData& task, std::function<void()> onClaim) {
  SetSize(AddChild(LoadLayout("TaskItem")).GetSize());
  SetTag(info.id);
  Find<Sprite>("Image_task").SetPicture(qz::Png(info.image));
  Find<Label>("Text_desc").SetText(info.target_text);
  Find<Label>("Text_progress").SetText(fmt::format("{}/{}", task.num, info.target.count));
  ShowAwards(Find("Panel_awards"), info.award);

  const bool received = task.receive == qz::TaskState::Received;
  Find("Image_received").SetVisible(received);
  auto& button = Find<Button>("Button");
  button.SetEnabled(task.receive != qz::TaskState::UnReceive).SetVisible(!received);
  if (task.receive != qz::TaskState::Receiveing) return;
  qz::BtnAddTouch(button, std::move(onClaim));
  qz::CreateUIEffect(Find("Image_bg"), qz::UIEffect("EFT_renwuwancheng_01"),
                     {.zorder = kLightZ, .loop = true})
      .SetScale(kLightScale.x, kLightScale.y)
      .SetName("Effect_claimable");
}

}  // namespace client
