/*
 * Opens a message box with two buttons, of which only the first carries the caller's action; the
 * second is given none.
 */
#include "client/battle/result/Surrender.h"

#include "client/app/Services.h"
#include "client/ui/popups/MessageBoxDlg.h"

namespace client {

void ConfirmSurrender(std::function<void()> onConfirm) {
  MessageBoxDlg::Show({.size = MessageBoxDlg::kUsualSize,
                       .title = qz::w("a00006"),
                       .content = qz::w("a00003"),
                       .buttons = {{qz::w("a00004"), std::move(onConfirm)}, {qz::w("a00005")}}});
}

}  // namespace client
