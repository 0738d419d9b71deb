/*
 * Sends a gift code, signed with the account's key, to the account service. The host sets the
 * message on success, the button's effect and, in the dialog, the size of the code box.
 */
#include "client/screens/activity/RedeemActivity.h"

#include "client/net/Servlets.h"
#include "client/player/UserDataManager.h"
#include "client/ui/Toolkit.h"
#include "protocol/PulibcFunc.h"

namespace client {
namespace {

constexpr Size kDialogCodeBox{420, 40};
constexpr double kDialogCodeFontSize = 24;

}  // namespace

RedeemActivity::RedeemActivity(Host host)
    : ActivityPage("Redeem"), successKey_(host == Host::Centre ? "a00210" : "a00060") {
  std::optional<qz::ButtonEffectType> effect;
  if (host == Host::Centre) {
    effect = qz::ButtonEffectType::Long;
  } else {
    Find<EditBox>("Edit_code").SetFontSize(kDialogCodeFontSize).SetSize(kDialogCodeBox);
  }
  qz::BtnAddTouch(
      Find<Button>("Button_get"), [this] { SendCode(); }, sound::kButton, effect);
}

void RedeemActivity::SendCode() {
  const std::string code = Find<EditBox>("Edit_code").GetText();
  const auto& server = g_User->GetServerData();
  // A tap does nothing while an answer is awaited, without a code, or before a server is chosen.
  if (pending_ || code.empty() || !server) return;

  pending_ = true;
  const auto onRedeemed = [this] {
    pending_ = false;
    qz::alert(qz::w(successKey_));
  };
  const std::string account = g_User->GetUId();
  const std::string serverId = std::to_string(server->id);
  // The signature covers the same code, account and server id that are sent with it, so all three
  // are fixed beforehand.
  const std::string sign =
      g_User->SignWithAccountKey(protocol::RedeemCodeText(code, account, serverId));
  // Both callbacks clear pending_, so the button works again after a failure too.
  Hold(servlets::RedeemCode(code, account, serverId, sign, onRedeemed,
                            [this] { pending_ = false; }));
}

}  // namespace client
