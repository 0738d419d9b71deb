// The screen router: opens screens, knows which are showing, answers the back key, and holds the
// switches for toasts and for input.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "client/app/GameControl.h"
#include "client/app/Global.h"
#include "client/app/NodePath.h"
#include "client/app/ScreenTable.h"
#include "client/app/Screens.h"

namespace client {

class BaseDlg;
class GameSceneBase;

class ModuleControl final : public GameControl {
 public:
  struct Chapter {
    int difficulty = 0;
    int chapter = 0;
  };

  explicit ModuleControl(ScreenTable screens);
  static ModuleControl& GetInstance();
  void ClearValue(qz::GameControlType level) override;

  // The new screen; null when it is showing already or cannot be shown.
  template <class Request>
  BaseDlg* OpenModule(const Request& request, NodePath guidePath = {}) {
    constexpr qz::UIModule id = Request::kId;
    if (!IsModuleShowing(id)) {
      Owned<Node> view = screens_.Build(request);
      return Show(id, std::move(view), std::move(guidePath));
    }
    if constexpr (std::is_same_v<Request, screen::StoreDiamonds>) SwitchCurrencyTab(request);
    return nullptr;
  }
  // Puts a view on the running scene without listing it.
  template <class Request>
  Node* PopUp(const Request& request) {
    return ShowUnlisted(screens_.Build(request));
  }
  // Replaces the running scene at the end of the frame.
  template <class Request>
  GameSceneBase* RunScene(const Request& request) {
    return Replace(screens_.Build(request));
  }

  // A screen reports its own closing; a dialog without an id does so too.
  void CloseModule(std::optional<qz::UIModule> id);
  // The back key.
  void CloseTopModule();
  // Lists a view that was made without the router.
  void AddShowingModule(qz::UIModule id) { showing_.push_back(id); }
  bool IsModuleShowing(qz::UIModule id) const;
  bool IsAllModuleClose() const { return showing_.empty(); }

  void UpdateHistory(qz::UIModule id) { ++history_[id]; }
  // Whether the screen has not been opened since the login.
  bool IsFirstEnter(qz::UIModule id) const { return !history_.contains(id); }
  bool IsModuleUnlock(qz::UIModule /*id*/) const { return true; }

  // Whether buttons and the battle map take input.
  bool GetEnableUI() const { return enableUI_; }
  void SetEnableUI(bool enable) { enableUI_ = enable; }
  bool GetShowAlert() const { return showAlert_; }
  void SetShowAlert(bool show) { showAlert_ = show; }

  // Where the mission screen was left; it lasts across logouts.
  std::optional<Chapter> GetRecentOpenChapter() const { return recentChapter_; }
  void SetRecentOpenChapter(Chapter chapter) { recentChapter_ = chapter; }

  // A throttle: permission is given once more than `interval` seconds have passed since the update.
  void UpdateOpTime();
  bool GetOpTimePermission(double interval) const;

  ScreenTable& GetScreens() { return screens_; }

 private:
  BaseDlg* Show(qz::UIModule id, Owned<Node> view, NodePath guidePath);
  static Node* ShowUnlisted(Owned<Node> view);
  static GameSceneBase* Replace(Owned<Node> scene);
  static void SwitchCurrencyTab(const screen::StoreDiamonds& request);

  ScreenTable screens_;
  std::vector<qz::UIModule> showing_;  // the topmost last
  std::map<qz::UIModule, int> history_;
  std::optional<Chapter> recentChapter_;
  double lastOpTime_ = 0;
  bool enableUI_ = true;
  bool showAlert_ = true;
};

inline constexpr Global<ModuleControl> g_MC;

}  // namespace client
