// Shows on the screen what the link and the player's data ask for.
#pragma once

#include "client/app/Prompts.h"

namespace client {

class ScreenPrompts final : public Prompts {
 public:
  void Alert(const std::string& text, bool isError) override;
  void AlertErrorMsg(int code) override;
  void ShowMessage(const std::string& text, std::function<void()> onConfirm, bool pause) override;
  bool ShowWaiting(int zOrder) override;
  void ShowItems(const std::vector<qz::ItemAmount>& items) override;
  void ShowAchievement(int achievementId) override;
  void ShowRankReset() override;
  void ReturnToLogin() override;
};

}  // namespace client
