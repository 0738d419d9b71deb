/*
 * Lets the player share a picture or name an inviter. SendInviter checks the number and sends it,
 * the handler from onEnter takes the reply, and OnAccepted writes the inviter into the player's
 * record, from which Refresh draws the page. While pending_ is set, no second request goes out.
 */
#include "client/screens/activity/InviteActivity.h"

#include <charconv>

#include "client/app/PlatformUtils.h"
#include "client/player/Replies.h"
#include "client/player/UserDataManager.h"
#include "client/ui/Toolkit.h"
#include "client/ui/toolkit/Share.h"
#include "protocol/pb/ActivityProto.pb.h"
#include "protocol/pb/UserProto.pb.h"

namespace client {
namespace {

// Decimal digits only, and no more than a player's number can hold.
std::optional<int> ReadPlayerId(std::string_view text) {
  int id = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), id);
  // An empty text and a number too large for an int end in an error, "12a" stops before the end,
  // and "-5" would parse but for the last test.
  if (error != std::errc() || end != text.end() || text.starts_with('-')) return std::nullopt;
  return id;
}

void Share(qz::ShareType type) {
  // Without a picture nothing is shared.
  if (const auto picture = qz::CreateSharePic()) pu->Share(type, picture->string());
}

}  // namespace

InviteActivity::InviteActivity() : ActivityPage("InviteFriend") {
  qz::BtnAddTouch(Find<Button>("Button_share1"), [] { Share(qz::ShareType::FB); });
  qz::BtnAddTouch(Find<Button>("Button_share2"), [] { Share(qz::ShareType::Wechat); });
  qz::BtnAddTouch(
      Find<Button>("Button_get"), [this] { SendInviter(); }, qz::ButtonEffectType::Long);
  Refresh();
}

void InviteActivity::onEnter() {
  Hold(g_Net->Register<qz::RequestID::InviteFriend>(
      [this](const war::GetInviteWardResponse& reply, const war::GetInviteWardRequest* sent) {
        // Cleared whatever the state, so that the player can try again after a refusal. The reply
        // is matched with its request, since the inviter's number is taken from there.
        pending_ = false;
        if (sent && CheckSuccess(reply.state())) OnAccepted(sent->invited());
      }));
  // An answer that went down with the link never comes.
  AddCustomEvent<qz::JOIN_GAME>([this] {
    pending_ = false;
    Refresh();
  });
}

void InviteActivity::Refresh() {
  const UserData& user = g_User->GetUserData();
  // An invite of 0 means that no inviter is named yet, and shows the first panel; any other number
  // shows the second.
  Find("Panel_1").SetVisible(user.invite == 0);
  Find("Panel_2").SetVisible(user.invite != 0);
  Find<Label>("Text_invited").SetText(qz::w("a00216") + std::to_string(user.invite));
  Find<Label>("Text_num").SetText(fmt::format("{}/10", user.invited_num));
}

void InviteActivity::SendInviter() {
  if (pending_) return;
  const std::optional<int> inviter = ReadPlayerId(Find<EditBox>("Edit_inviter").GetText());
  if (!inviter) {
    // Both refusals here are decided without the server and leave pending_ unset, so a corrected
    // number can be sent at once.
    qz::alertErrorMsg(qz::ErrorCode::INVITE_ID_INVALID);
  } else if (inviter == g_User->GetUserData().id) {
    qz::alertErrorMsg(qz::ErrorCode::INVITE_SELF);
  } else {
    pending_ = true;
    war::GetInviteWardRequest request;
    request.set_invited(*inviter);
    g_Net->Send<qz::RequestID::InviteFriend>(request);
  }
}

void InviteActivity::OnAccepted(int inviter) {
  qz::alert(qz::w("a00210"));
  war::UserProto fields;
  fields.set_invite(inviter);
  // Only the invite field is set here. The record must change before Refresh, which reads it to
  // switch the panels.
  g_User->UpdateUserData(fields);
  Refresh();
}

}  // namespace client
