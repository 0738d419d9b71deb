/*
 * Builds the three pages of the season report up front and brings them in one after the other.
 * shownSteps_ counts the pages brought in so far, and allShown_ turns true when the last one has
 * slid into place. The next tap then sends the new 1v1 stars with UPDATE_RANK and closes the
 * screen.
 */
#include "client/screens/pvp/rank/RankResetLayer.h"

#include "client/player/UserDataManager.h"
#include "client/screens/pvp/Modes.h"
#include "client/ui/Toolkit.h"
#include "rules/GameTables.h"

namespace client {
namespace {

// These index steps_, so their order must match that of the titles in onCreate.
enum StepIndex { kOldRanks, kNewRanks, kRewards };

constexpr Vec2 kSlide{1000, 0};
constexpr double kSlideSeconds = 0.3;
constexpr double kFadeSeconds = 0.5;

Action SlideLeft() { return Ease(MoveBy(kSlideSeconds, kSlide * -1), ease::SineIn); }

}  // namespace

void RankResetLayer::onCreate() {
  SetBg("UI/common/kuanghongluanzha_bg.jpg");
  LoadUI("EmptyLayer");
  for (const char* title : {"a00226", "a00227", "a00228"}) {
    auto& step = uiRoot->AddChild(LoadLayout("RankResetStep"));
    step.SetVisible(false).Find<Label>("Text_title").SetText(qz::w(title));
    steps_.push_back(&step);
  }
  // Needs steps_ filled, and reads the stored stars before the request for battle data goes out.
  for (const qz::BattleKind kind : kRankedModes) FillStands(kind);
  g_User->RequestBattleData(g_User->GetUserData().id);
  SetTouchListener(
      {.began = [](const Touch&) { return true; }, .ended = [this](const Touch&) { OnTouch(); }});
}

void RankResetLayer::FillStands(qz::BattleKind kind) {
  const int oldStar = g_User->GetBattleData(kind).star;
  const qz::RankInfo* rank = qz::Tables().commanders.GetRankInfoByStar(oldStar).rank;
  if (!rank) return;
  if (kind == qz::BattleKind::Single) newStar_ = rank->new_star;

  const auto put = [this, kind](StepIndex step, Owned<Sprite> icon) -> Node& {
    Node& stand = steps_[step]->Find(fmt::format("Panel_{}", qz::ToInt(kind)));
    stand.Find<Label>("Text_mode").SetText(GetModeTitle(kind));
    if (icon) stand.Find("Node_icon").AddChild(std::move(icon));
    return stand;
  };
  put(kOldRanks, CreateCentredRankIcon(oldStar, std::nullopt, kind));
  put(kNewRanks, CreateCentredRankIcon(rank->new_star, std::nullopt, kind));
  Owned<Sprite> reward = qz::CreateItemIcon(rank->reward.itemId, true);
  // Must be made before the reward is moved away below. A reward without an icon gets no count
  // either.
  const std::string count = reward ? fmt::format("X{}", rank->reward.num) : "";
  put(kRewards, std::move(reward)).Find<Label>("Text_num").SetText(count);
}

void RankResetLayer::DidEnter() {
  // Entering again does not bring in another page.
  if (shownSteps_ == 0) ShowNextStep();
}

void RankResetLayer::ShowNextStep() {
  // Taps while the last page is still sliding in end here.
  if (shownSteps_ == steps_.size()) return;
  if (shownSteps_ > 0) {
    steps_[shownSteps_ - 1]->Run(Sequence(Parallel(SlideLeft(), FadeOut(kFadeSeconds)), Hide()));
  }
  Node& step = *steps_[shownSteps_++];
  const bool isLast = shownSteps_ == steps_.size();
  // The page starts 1000 to the right, so that the slide by -1000 ends at its place in the layout.
  step.SetVisible(true).SetOpacity(0).SetPosition(step.GetPosition() + kSlide);
  step.Run(FadeIn(kFadeSeconds));
  step.Run(Sequence(SlideLeft(), Call([this, isLast] { allShown_ = isLast; })));
}

void RankResetLayer::OnTouch() {
  if (!allShown_) return ShowNextStep();
  // A further tap after the close must not send the event twice.
  if (IsClosed()) return;
  qz::dispatchEvent(qz::UPDATE_RANK{newStar_});
  close();
}

}  // namespace client
