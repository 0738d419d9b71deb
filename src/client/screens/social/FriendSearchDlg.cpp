/*
 * Sends the typed text out as a SEARCH_FRIEND event and closes; the friends screen turns that
 * event into a request to the server.
 */
#include "client/screens/social/FriendSearchDlg.h"

#include "client/ui/Toolkit.h"

namespace client {

void FriendSearchDlg::onCreate() {
  LoadUI("FriendSearch");
  bg = &Find("Image_bg");
  CloseOnTouchOutside(*bg);
  qz::BtnAddTouch(Find<Button>("Button_close"), [this] { close(); });

  auto& field = Find<EditBox>("Edit_search").SetText(startText_);
  // Shared by the button and by submitting the field.
  const auto search = [this, &field] {
    qz::dispatchEvent(qz::SEARCH_FRIEND{field.GetText()});
    close();
  };
  Find<Button>("Button_search").OnTap(search);
  field.OnEdit([search](EditEvent event) {
    if (event == EditEvent::Submitted) search();
  });
}

}  // namespace client
