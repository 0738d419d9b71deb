/*
 * Lists the trials of kTrials, each in the layout's item of the same number, counted from 1.
 * onCreate writes the texts and handlers once; DrawEntries sets what can change, the award and the
 * button, and runs again after each claim.
 */
#include "client/screens/missions/MirrorDlg.h"

#include "client/screens/missions/TrainingEntry.h"
#include "client/ui/Toolkit.h"

namespace client {
namespace {

struct Trial {
  TrainingEntry entry;
  const char* titleKey;
  const char* textKey;
};

constexpr Trial kTrials[] = {{{142, 104, 3}, "a00125", "a00128"},
                             {{143, 105, 4}, "a00126", "a00129"},
                             {{144, 106, 5}, "a00127", "a00130"}};
constexpr double kStampStagger = 0.2;
constexpr int kClaimEffectTag = 233;
constexpr double kClaimEffectStretch = 1.2;

void DrawButton(Button& button, TrainingEntry::State state) {
  const bool claimable = state == TrainingEntry::State::Complete;
  button.SetDimmed(state == TrainingEntry::State::Forbidden);
  button.SetTitle(qz::w(claimable ? "a00058" : "a00255"));
  // DrawButton runs again on the same button, so the old effect has to go first: it would pile up,
  // or glow on after the claim.
  if (Node* effect = button.GetChildByTag(kClaimEffectTag)) effect->RemoveFromParent();
  if (!claimable) return;
  qz::CreateUIEffect(button, qz::UIEffect("UI_shengjitishi_02"), {.loop = true})
      .SetScaleX(kClaimEffectStretch)
      .SetTag(kClaimEffectTag);
}

}  // namespace

void MirrorDlg::onCreate() {
  LoadUI("MirrorLayer");
  for (int number = 1; const Trial& trial : kTrials) {
    Node& item = FindItem(number++);
    item.Find<Label>("Title").SetText(qz::w(trial.titleKey));
    item.Find<Label>("Text").SetText(qz::w(trial.textKey));
    // The handler may keep a reference to the trial because kTrials lasts as long as the program.
    qz::BtnAddTouch(item.Find<Button>("Button"), [&trial] { trial.entry.OnTapped(); });
  }
  DrawEntries();
  qz::BtnAddTouch(Find<Button>("Button_close"), [this] { close(); });
  Hold(OnAchievementClaimed([this](int) { DrawEntries(); }));
}

void MirrorDlg::DrawEntries() {
  for (int number = 1; const Trial& trial : kTrials) {
    Node& item = FindItem(number);
    // The delays handed over are 0.2, 0.4 and 0.6 seconds, from the first item to the third.
    trial.entry.ShowAward(item.Find("Panel_award"), kStampStagger * number++);
    DrawButton(item.Find<Button>("Button"), trial.entry.GetState());
  }
}

Node& MirrorDlg::FindItem(int number) const { return Find(fmt::format("Item_{}", number)); }

}  // namespace client
