// What the link and the player's data may ask of the interface, which they do not know.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qz {
struct ItemAmount;
}  // namespace qz

namespace client {

class Prompts {
 public:
  static Prompts& GetInstance();
  virtual ~Prompts() = default;

  virtual void Alert(const std::string& text, bool isError) = 0;
  virtual void AlertErrorMsg(int code) = 0;
  // A message box with a confirm button alone; `pause` stops a battle and all sound meanwhile.
  virtual void ShowMessage(const std::string& text, std::function<void()> onConfirm,
                           bool pause) = 0;
  // A spinner, until STOP_WAITING, unless one is up already. Whether this call put one up. See
  // DelayedSpinner.
  virtual bool ShowWaiting(int zOrder) = 0;
  virtual void ShowItems(const std::vector<qz::ItemAmount>& items) = 0;
  virtual void ShowAchievement(int achievementId) = 0;
  virtual void ShowRankReset() = 0;
  virtual void ReturnToLogin() = 0;
};

}  // namespace client
