/*
 * Animates one unit's gain after the battle. CreateRole staggers the rows; each slides in, shows
 * its old state and, half a second later, starts to roll. RollOn fills the bar towards the gain or
 * the level's end, and ShowLVUp carries the remainder into the next level and rolls again below
 * the cap. `level_` and `endExp_` change together, and GetNeedExp depends on `level_`.
 */
#include "client/battle/result/ExpRow.h"

#include "client/battle/result/Reveal.h"
#include "client/ui/Toolkit.h"
#include "rules/GameTables.h"
#include "rules/Growth.h"

namespace client {
namespace {

constexpr double kFirstRowDelay = 1.2;
constexpr double kNextInterval = 0.1;
constexpr double kRollDelay = 0.5;
constexpr double kShowExpSpeed = 20;  // percent a second
constexpr double kFull = 100;
constexpr double kSparkleScale = 0.5;

}  // namespace

// The plate has to be added first, as the bar and labels are looked up in it.
ExpRow::ExpRow(const UnitExpGain& gain)
    : plate_(AddChild(LoadLayout("RoleExpUpItem"))),
      bar_(Find<ProgressBar>("LoadingBar")),
      textAdd_(&MakeRolling(plate_, "text_add")),
      textNowExp_(&MakeRolling(plate_, "text_nowExp", gain.nowExp)),
      gain_(gain),
      level_(gain.level),
      endExp_(gain.nowExp + gain.change) {
  SetSize(plate_.GetSize());
  if (const qz::ActorInfo* unit = qz::Tables().actors.GetSoldierInfo(gain.id)) {
    Find<Sprite>("Image").SetPicture(qz::Png(unit->head));
  }
  ShowLevel();
}

void ExpRow::CreateRole(ListView& list, const std::vector<UnitExpGain>& gains,
                        const std::function<void()>& onAllIn) {
  double delay = kFirstRowDelay;
  for (const UnitExpGain& gain : gains) {
    // Comparing addresses finds the last row even if two gains are equal. Three rows start at 1.2,
    // 1.3 and 1.4 seconds.
    list.AddItem<ExpRow>(gain).SlideIn(delay, &gain == &gains.back() ? onAllIn : nullptr);
    delay += kNextInterval;
  }
  // With no row to arrive, the callback runs at once, so whoever waits for it is not left hanging.
  if (gains.empty() && onAllIn) onAllIn();
}

void ExpRow::SlideIn(double delay, std::function<void()> onArrival) {
  const Action arrive = Call([this, onArrival = std::move(onArrival)] {
    // Sets the bar to the state before the battle. The test also keeps a needed amount of zero out
    // of the division.
    if (gain_.nowExp < GetNeedExp()) qz::ProgressTo(bar_, kFull * gain_.nowExp / GetNeedExp());
    if (onArrival) onArrival();
    After(kRollDelay, [this] { ShowExpUp(); });
  });
  plate_.Run(Sequence(SlideFromRight(plate_, delay, ease::SineIn), arrive));
}

void ExpRow::ShowExpUp() {
  textAdd_->SetNumber(gain_.change);
  RollOn();
}

void ExpRow::RollOn() {
  const int need = GetNeedExp();
  // One level at a time: with 250 to reach and 100 needed, the goal is 100. The next pass has 150
  // left, which fills 75 percent of a level that needs 200.
  const int goal = std::min(endExp_, need);
  textNowExp_->SetNumber(goal);
  qz::ProgressTo(
      bar_, kFull * goal / need, {}, [this] { ShowLVUp(); }, kShowExpSpeed);
}

void ExpRow::ShowLVUp() {
  // Must come before the level rises, since it takes off what the level just filled has needed.
  endExp_ -= GetNeedExp();
  ++level_;
  ShowLevel();
  qz::CreateUIEffect(Find("Image_LV"), qz::UIEffect("UI_zuanshishanguang_01"),
                     {.scale = kSparkleScale});
  // Made anew without a start value, because the count in the new level no longer begins at the
  // unit's old experience.
  textNowExp_ = &MakeRolling(plate_, "text_nowExp");
  if (level_ < qz::Rules().ROLE_MAX_LEVEL) RollOn();
}

void ExpRow::ShowLevel() {
  const bool capped = level_ >= qz::Rules().ROLE_MAX_LEVEL;
  Find<Label>("Text_LV").SetText(capped ? "Max" : "LV" + std::to_string(level_));
  Find<Label>("text_needExp").SetNumber(capped ? 0 : GetNeedExp());
}

// Uses the level being shown, not the one the unit came with. A unit without a row counts as
// quality 0.
int ExpRow::GetNeedExp() const {
  const qz::SoldierStrongInfo* row = qz::Tables().strong.GetSoldierStrongInfo(gain_.id);
  return qz::CalSoldierExp(level_, row ? row->quality : 0);
}

}  // namespace client
