/*
 * Decodes the URL-encoded notice when the dialog is created, and closes it on the button.
 */
#include "client/screens/login/NoticeDlg.h"

#include "client/ui/Toolkit.h"
#include "protocol/Form.h"

namespace client {

void NoticeDlg::onCreate() {
  LoadUI("NoticeDlg");
  Find<Label>("Text_notice").SetText(protocol::UrlDecode(encodedText_));
  qz::BtnAddTouch(Find<Button>("Button_yes"), [this] { close(); });
}

}  // namespace client
