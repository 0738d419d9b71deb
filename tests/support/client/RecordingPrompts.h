// Stands in for the interface, and notes what the link and the player's data ask of it.
#pragma once

#include <fmt/format.h>

#include "client/app/Prompts.h"
#include "rules/Items.h"

namespace test {

class RecordingPrompts final : public client::Prompts {
 public:
  void Alert(const std::string& text, bool /*isError*/) override { Note("toast {}", text); }
  void AlertErrorMsg(int code) override { Note("error {}", code); }
  void ShowMessage(const std::string& text, std::function<void()> onConfirm,
                   bool /*pause*/) override {
    Note("box {}", text);
    onConfirm_ = std::move(onConfirm);
  }
  bool ShowWaiting(int /*zOrder*/) override {
    Note("spinner");
    return true;
  }
  void ShowItems(const std::vector<qz::ItemAmount>& items) override {
    Note("items {}", qz::MakeItemStr(items));
  }
  void ShowAchievement(int achievementId) override { Note("achievement {}", achievementId); }
  void ShowRankReset() override { Note("rank reset"); }
  void ReturnToLogin() override { Note("logout"); }

  // Presses the button of the latest box.
  void Confirm() { std::exchange(onConfirm_, nullptr)(); }
  bool HasShown() const { return !shown_.empty(); }
  // What was shown since the last call.
  std::vector<std::string> Take() { return std::exchange(shown_, {}); }

 private:
  template <class... Args>
  void Note(fmt::format_string<Args...> format, Args&&... args) {
    shown_.push_back(fmt::format(format, std::forward<Args>(args)...));
  }

  std::vector<std::string> shown_;
  std::function<void()> onConfirm_;
};

}  // namespace test
