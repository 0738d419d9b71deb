// Shows rewards and achievements one at a time, from two queues that run side by side.
#pragma once

#include <deque>
#include <variant>
#include <vector>

#include "client/app/GameControl.h"
#include "client/app/Prelude.h"
#include "client/ui/popups/ShownWallet.h"
#include "rules/Items.h"

namespace client {

struct ItemReward {
  std::vector<qz::ItemAmount> items;
};
struct SkillReward {
  int id = 0;
};
using ShowInfoParams = std::variant<ItemReward, SkillReward>;

class InformationManager final : public GameControl {
 public:
  InformationManager();
  static InformationManager& GetInstance();
  void ClearValue(qz::GameControlType level) override;

  // A reward that names an unknown item or skill is dropped.
  void ShowInfoDlg(ShowInfoParams reward);
  void addAchievementText(int achievementId);
  // Reveals a chest's contents at once, whatever else is showing.
  void ShowOpenBox(std::vector<qz::ItemAmount> items);
  // What the purses' counters show while reveals are pending or showing.
  ShownWallet& GetWallet() { return wallet_; }
  // Plays the flourish of a finished task, after a rise in power that is showing.
  void ShowTaskComplete();

  // A pop-up has left the screen (Item), or a toast's time is up (Achieve).
  void OnShowDone(qz::ShowInfo kind);
  // Rewards wait between two lasting scenes; each of those calls this as it enters.
  void ShowRewardsSoon();
  // A reward is on show, or waits for its turn.
  bool IsShowingReward() const { return showingReward_ || !rewards_.empty(); }

 private:
  void ShowNextReward();
  void ShowNextAchievement();
  // True once this look and the last, a moment before, found no speech of the guide; otherwise
  // looks again soon.
  bool IsGuideQuiet();

  ShownWallet wallet_;
  std::deque<ShowInfoParams> rewards_;
  std::deque<int> achievements_;
  bool showingReward_ = false;
  bool showingAchievement_ = false;
  Token rewardTimer_;
  Token achievementTimer_;
  Token taskTimer_;
  Token quietTimer_;
  bool heardQuiet_ = false;  // at the last look, with achievements waiting
};

}  // namespace client
