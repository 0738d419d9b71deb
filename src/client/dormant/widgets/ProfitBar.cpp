/*
 * Shows one resource's stock as a liquid bar and turns taps into a two-step collection. Update
 * pulls the stock from the ProfitSource and passes a percentage through SetPercent, which drives
 * both the liquid and the effect of a full bar. Bars that share a source also share its shownBar,
 * so opening one count closes the one opened before it.
 */
#include "client/dormant/widgets/ProfitBar.h"

#include "client/dormant/widgets/FlyIcon.h"
#include "client/dormant/widgets/ProgressBars.h"
#include "client/ui/Toolkit.h"

namespace client {
namespace {

struct Resource {
  int itemId;
  const char* fill;
};
constexpr Resource kResources[] = {{20001, "EFT_shuihuang_01"},
                                   {20132, "EFT_shuifen_01"},
                                   {20003, "EFT_shuizi_01"},
                                   {20006, "EFT_shuilv_01"},
                                   {20007, "EFT_shuibai_01"}};

constexpr int kFlyingIcons = 6;
constexpr double kFlyingScale = 0.4;
constexpr int kBurstZ = 5000;
constexpr double kNarrowestCount = 80;
constexpr double kCountPadding = 20;
constexpr Vec2 kFullEffectPlace{0.15, 0.5};

// Out-of-range indexes fall to the nearest end: 0 gives the first entry and 9 the fifth.
const Resource& ResourceAt(int index) {
  return kResources[std::clamp<int>(index, 1, std::ssize(kResources)) - 1];
}

}  // namespace

ProfitBar::ProfitBar(int index, ProfitSource& source)
    : source_(source), itemId_(ResourceAt(index).itemId) {
  SetSize(AddChild(LoadLayout("dormant/ProfitBar")).GetSize());
  Find<Sprite>("Image_icon").SetPicture(qz::GetItemIcon(itemId_));
  Node& channel = Find("Node_bar");
  bar_ = &channel.Add<SkeletonProgressBar>(ResourceAt(index).fill, channel.GetSize());
  OnTap([this] { OnTapped(); });
}

void ProfitBar::Update() {
  const auto [current, capacity] = source_.GetStock(itemId_);
  // Without a capacity the bar reads empty instead of dividing by zero; 30 of 120 gives 25.
  SetPercent(capacity > 0 ? current / capacity * 100 : 0);
  auto& label = Find<Label>("Text_count");
  label.SetText(fmt::format("{}/{}", static_cast<int>(current), static_cast<int>(capacity)));
  // A label 50 wide gives max(80, 70) + 20 = 100, and one 100 wide gives 140.
  const double width = std::max(kNarrowestCount, label.GetWidth() + kCountPadding) + kCountPadding;
  GetCount().SetSize({width, GetCount().GetHeight()});
  label.SetX(label.GetWidth() / 2 + kCountPadding / 2);
}

void ProfitBar::SetPercent(double percent) {
  bar_->SetPercent(percent);
  SetFull(percent >= 100);
}

double ProfitBar::GetPercent() const { return bar_->GetPercent(); }

void ProfitBar::SetLocked(bool locked) {
  // The reference itself is the locked state. A repeated call must stop here: it would add a
  // second lock, or play on a null one.
  if (locked == static_cast<bool>(lock_)) return;
  if (locked) {
    SkeletonUnit& lock =
        qz::AddRelaPos(*this, Make<SkeletonUnit>(qz::UIEffect("UI_ziyuansuoding_01")));
    // The closing clip started by SetLocked(false) ends in this same handler, which then removes
    // the lock.
    lock.PlayAni("animation_01", false).OnComplete([&lock](const std::string& clip) {
      if (clip == "animation_01") lock.PlayAni("animation_02", true);
      if (clip == "animation_03") lock.RemoveFromParent();
    });
    lock_ = lock;
  } else {
    // Clearing lock_ first lets taps through while the closing clip still plays.
    std::exchange(lock_, nullptr)->PlayAni("animation_03", false);
  }
}

void ProfitBar::SetFull(bool full) {
  if (!full) return fullEffect_.Remove();
  // Repeated updates of a full bar keep the running effect instead of stacking another.
  if (fullEffect_) return;
  auto& effect =
      qz::CreateUIEffect(*this, qz::UIEffect("UI_huoyuedu_01"),
                         {.pos = GetSize().At(kFullEffectPlace), .scale = 0.5, .loop = true});
  effect.setTimeScale(qz::MenuRandom(6, 10) / 10.0);
  fullEffect_ = effect;
}

void ProfitBar::OnTapped() {
  if (lock_) return;
  // Must be read before shownBar changes below; the count hidden next may be this bar's own.
  const bool second = source_.shownBar.Get() == this;
  if (source_.shownBar) source_.shownBar->GetCount().SetVisible(false);
  source_.shownBar = second ? nullptr : this;

  if (!second) {
    GetCount().SetVisible(true);
    qz::dispatchEvent(qz::GUIDE_FINISHED{qz::UIModule::MainMenu});
  } else if (const int waiting = static_cast<int>(source_.GetStock(itemId_).current);
             waiting >= 1) {
    Collect(waiting);
  } else {
    // A stock of 0.9 truncates to 0, so the second tap just hides the count and clicks.
    G_SoundUtil->PlaySound(sound::kButton);
  }
}

void ProfitBar::Collect(int amount) {
  // The amount was read before this call, so the icons carry what was waiting then.
  source_.Collect(itemId_);
  qz::dispatchEvent(qz::GUIDE_FINISHED{qz::UIModule::MainMenu});

  const Vec2 start = Find("Image_icon").GetWorldPosition();
  for (int count = 0; count < kFlyingIcons; ++count) {
    auto icon = Make<FlyIcon>(itemId_, "", count == 0, amount);
    icon->SetPosition(start).SetScale(kFlyingScale * qz::GetAutoScale());
    FlyIcon::Fly(std::move(icon));
  }
  // Placed in the scene, not in the bar, because start is a world position.
  qz::CreateUIEffect(*Director::Get().GetRunningScene(), qz::UIEffect("EFT_shoujiguang_02"),
                     {.pos = start, .zorder = kBurstZ});
}

}  // namespace client
