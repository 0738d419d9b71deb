/*
 * Ties a pop-up's life to its owner through a Token that the owner holds: when the Token goes, it
 * removes the pop-up.
 */
#include "client/ui/popups/OwnedPopUps.h"

#include "client/app/Services.h"
#include "client/ui/popups/MessageBoxDlg.h"
#include "client/ui/toolkit/Nodes.h"

namespace client {

void PopUpFor(Node& owner, Owned<Node> view) {
  owner.Hold(Token([shown = NodeRef<>(qz::popView(std::move(view)))] { shown.Remove(); }));
}

void AskToConfirm(Node& owner, std::string question, std::function<void()> onConfirm) {
  // The second button has no action, so it only closes the box.
  MessageBoxDlg::Show({.size = MessageBoxDlg::kUsualSize,
                       .content = std::move(question),
                       .buttons = {{qz::w("a00004"), std::move(onConfirm)}, {qz::w("a00005"), {}}}})
      .BelongTo(owner);
}

}  // namespace client
