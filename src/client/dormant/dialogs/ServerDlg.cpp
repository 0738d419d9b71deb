/*
 * Lists the game servers in rows of three and offers the last one used on a button of its own.
 * Every usable button is set up by Offer, which reports the choice to the callback and closes the
 * dialog.
 */
#include "client/dormant/dialogs/ServerDlg.h"

#include "client/app/LocalDataUtil.h"
#include "client/ui/Toolkit.h"
#include "engine/render/PictureCache.h"

namespace client {
namespace {

constexpr std::size_t kPerRow = 3;

std::string StateIcon(int state) {
  // A state without a picture falls back to the first icon.
  std::string icon = fmt::format("UI/login/state_icon{}.png", state);
  return Director::Get().GetPictures().TryGet(icon) ? icon : "UI/login/state_icon1.png";
}

}  // namespace

void ServerDlg::onCreate() {
  LoadUI("dormant/ServerLayer");
  ShowLastServer();
  ListServers();
}

void ServerDlg::ShowLastServer() {
  const int last = g_LD->GetServer();
  // Zero means no server is remembered, and the button is left as the layout has it.
  if (last == 0) return;
  auto& button = Find<Button>("Button_last");
  const auto found = std::ranges::find(vServers_, last, &ServerInfo::id);
  if (found != vServers_.end()) {
    Offer(button, *found);
  } else {
    button.Find<Label>("Text_server").SetText(qz::w("a00016"));
  }
}

void ServerDlg::ListServers() {
  // Seven servers make rows starting at 0, 3 and 6; the last shows one button and hides two.
  for (std::size_t first = 0; first < vServers_.size(); first += kPerRow) {
    Node& row = Find<ListView>("ListView").PushItem(LoadLayout("dormant/ServerItem"));
    row.Find("Text_recommended").SetVisible(first == 0);
    for (std::size_t column = 0; column < kPerRow; ++column) {
      auto& button = row.Find<Button>(fmt::format("Button_{}", column + 1));
      button.SetVisible(first + column < vServers_.size());
      if (button.IsVisible()) Offer(button, vServers_[first + column]);
    }
  }
}

void ServerDlg::Offer(Widget& button, const ServerInfo& server) {
  button.Find<Label>("Text_server").SetText(server.name);
  button.Find<Sprite>("Image_state").SetPicture(StateIcon(server.open));
  // The handler refers to an element of vServers_, so that vector must not change once buttons
  // exist. The callback runs before closing for the same reason.
  qz::BtnAddTouch(button, [this, &server] {
    updateServer_(server);
    close();
  });
}

}  // namespace client
