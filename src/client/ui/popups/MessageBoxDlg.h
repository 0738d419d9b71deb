// The modal box with a text and up to two buttons, above everything else.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/ui/BaseDlg.h"

namespace client {

class GameSceneBase;

struct MessageBoxButton {
  std::string text;
  std::function<void()> callFunc;  // runs before the box goes away
};

struct MessageBoxOptions {
  Size size{454, 292};
  std::string title;
  std::string content;
  Owned<Node> contentNode;                // shown in place of the text
  std::vector<MessageBoxButton> buttons;  // the first is green, a second blue
  bool pause = false;                     // stops a battle and all sound while it shows
  bool noModal = false;                   // a touch outside closes it
};

class MessageBoxDlg final : public BaseDlg {
 public:
  static constexpr Size kUsualSize{454, 300};

  explicit MessageBoxDlg(MessageBoxOptions options);

  // Puts a box on the running scene.
  static MessageBoxDlg& Show(MessageBoxOptions options);
  // A box of the usual size with the confirm button alone.
  static MessageBoxDlg& Tell(std::string text, std::function<void()> onConfirm = {},
                             bool pause = false);

  // Takes the box down when `owner` leaves the screen, so its buttons may safely call into it.
  void BelongTo(Node& owner);

 private:
  void onEnter() override;
  void onExit() override;
  void AddTexts(MessageBoxOptions& options);
  void AddButtons(std::vector<MessageBoxButton> buttons);

  bool pause_;
  NodeRef<GameSceneBase> pausedScene_;
};

}  // namespace client
