/*
 * Shows the private conversations that g_User holds, with openFid_ naming the one that is open.
 * Refresh redraws both lists from these two. Messages are fetched on entry if new ones are marked,
 * and again when an event tells of unread ones; the reply leads to Refresh. A typed line is filed
 * and shown at once, without waiting for an answer.
 */
#include "client/screens/social/FriendChatDlg.h"

#include <algorithm>

#include "client/player/UserDataManager.h"
#include "client/ui/Toolkit.h"
#include "protocol/pb/MessageProto.pb.h"
#include "rules/GameTables.h"

namespace client {
namespace {

using qz::RequestID;

constexpr int kPrivateChat = 1;
constexpr Vec2 kRedPointPlace{0.75, 0.8};
// A bubble is at most the message list's width less these; a line that would fill it wraps.
constexpr double kBubbleMargin = 110;
constexpr double kOneLineMargin = 50;
constexpr double kWrapMargin = 40;
constexpr Size kBubblePadding{30, 20};
constexpr double kRowPadding = 20;

void FetchMessages() {
  war::getChatWithFriendRequest request;
  request.set_type(kPrivateChat);
  g_Net->Send<RequestID::GetChatWithFriend>(request);
}

void MirrorInParent(Node& node) {
  // Flips both the place and the anchor: in a parent 600 wide, a node at 40 with anchor 0 goes to
  // 560 with anchor 1, as far from the right edge as it was from the left.
  node.SetX(node.GetParent()->GetWidth() - node.GetPosition().x);
  node.SetAnchor({1 - node.GetAnchor().x, node.GetAnchor().y});
}

}  // namespace

FriendChatDlg::FriendChatDlg(const screen::ChatDlg& request) : BaseDlg(request.kId) {
  if (!request.fid) return;
  const FriendData* entry = g_User->GetFriendForId(*request.fid);
  // Someone who is not in the friend data gets a record with nothing but the id. This does not set
  // openFid_; Refresh opens the first conversation listed while none is open.
  if (g_User->AddConversation(entry ? *entry : FriendData{.fid = *request.fid}, false)) {
    qz::alertErrorMsg(qz::ErrorCode::NO_FRIEND);
  }
}

void FriendChatDlg::onCreate() {
  LoadUI("FriendChatDlg");
  qz::BtnAddTouch(Find<Button>("send_btn"), [this] { SendTypedLine(); });
  auto& input = Find<EditBox>("Edit_message");
  input.OnEdit(qz::SayWhenFull(input, [this, &input](EditEvent event) {
    if (event != EditEvent::Submitted) return;
    SendTypedLine();
    // Takes the focus back, so that the player can go on typing after a line is submitted.
    input.Focus();
  }));
  const auto leave = [this] {
    // A conversation opened but never written in would otherwise stay in the player's data after
    // the dialog is left.
    g_User->DropEmptyConversations();
    close();
  };
  qz::BtnAddTouch(Find<Button>("Button_close"), leave);
  SetTouchListener({.began = [this, leave](const Touch& touch) {
    if (qz::isTouchInNode(Find("Image_bg"), touch.position)) return true;
    leave();
    return false;
  }});
}

void FriendChatDlg::onEnter() {
  BaseDlg::onEnter();
  // The player's data has filed the messages by the time that this handler runs.
  Hold(g_Net->Register<RequestID::GetChatWithFriend>([this] {
    // A reply may come after the dialog has closed, and Refresh would then mark messages read that
    // the player has not seen.
    if (!IsClosed()) Refresh();
  }));
  if (g_User->IsNewChat()) {
    FetchMessages();
    g_User->SetNewChat(false);
    // Sent with unread false, which the handler below does not answer with another fetch.
    qz::dispatchEvent(qz::RECEIVED_CHAT{false});
  }
  Refresh();
  AddCustomEvent<qz::RECEIVED_CHAT>([](const qz::RECEIVED_CHAT& event) {
    if (event.unread) FetchMessages();
  });
}

void FriendChatDlg::Refresh() {
  for (const Conversation& conversation : g_User->GetDialog()) {
    // Runs only while nothing is open, so the first conversation is taken once and later refreshes
    // keep the player's choice.
    if (!openFid_) openFid_ = conversation.partner.fid;
    if (conversation.partner.fid != openFid_) continue;
    g_User->MarkConversationRead(*openFid_);
    ShowMessages(conversation.partner);
  }
  // Drawn after the loop, so that the open conversation has already lost its unread mark.
  ShowConversations();
  Find("Panel_empty").SetVisible(!openFid_);
  // Messages read as they come leave nothing to mark; one left unread keeps the chat button's mark.
  if (std::ranges::none_of(g_User->GetDialog(), &Conversation::RP)) g_User->SetNewChat(false);
}

void FriendChatDlg::ShowConversations() {
  auto& list = Find<ListView>("List_sessions");
  list.RemoveAllItems();
  for (const auto& [partner, unread] : g_User->GetDialog()) {
    auto& cell = list.PushItem(CloneLayout(list.Find("Session")));
    cell.SetName(partner.fid);
    cell.Find<Sprite>("Image_head").SetPicture(qz::GetPortrait(partner.image_id));
    cell.Find("Image_open").SetVisible(partner.fid == openFid_);
    qz::ShowRP(cell, unread, kRedPointPlace);
    cell.OnTap([this, fid = partner.fid] {
      // A tap on the conversation that is already open changes nothing and redraws nothing. The id
      // is copied into the handler because the loop's partner does not outlast its turn.
      if (std::exchange(openFid_, fid) != fid) Refresh();
    });
  }
}

void FriendChatDlg::ShowMessages(const FriendData& partner) {
  // A partner known only by id has no name, and gets a general text instead.
  Find<Label>("text_uname").SetText(partner.uname.empty() ? qz::w("a00082") : partner.uname);
  Node& status = Find("text_status");
  status.RemoveAllChildren();
  status.AddChild(qz::CreateStatusLabel(partner.status));

  Find<ListView>("List_messages").RemoveAllItems();
  for (const ChatMessage& message : g_User->GetChat(partner.fid)) {
    // What the partner did not write is the player's own, and takes the player's portrait.
    AddRow(message, message.fid == partner.fid ? partner.image_id : g_User->GetPortrait());
  }
}

void FriendChatDlg::AddRow(const ChatMessage& message, int portraitId) {
  Owned<Widget> row = LoadLayout("FriendChatRow");
  auto& text = row->Find<Label>("Text_message").SetText(message.text);
  const double bubbleWidth = Find("chat_bg").GetWidth() - kBubbleMargin;
  // With a background 600 wide the bubble may take 490: a text wider than 440 is wrapped at 450,
  // which with the padding of 30 makes 480. Shorter texts keep their own width.
  if (text.GetWidth() > bubbleWidth - kOneLineMargin) text.SetWrapWidth(bubbleWidth - kWrapMargin);
  auto& bubble = row->Find<Sprite>("Image_bubble");
  // Measured after the wrapping, which changes both width and height. The row takes its height
  // from the text too, so that long messages do not overlap.
  bubble.SetSize(
      {text.GetWidth() + kBubblePadding.width, text.GetHeight() + kBubblePadding.height});
  row->SetSize({row->GetWidth(), text.GetHeight() + kRowPadding});

  auto& head = row->Find<Sprite>("Image_head").SetPicture(qz::GetPortrait(portraitId));
  // The player's own messages are turned to the other side, with a picture of their own.
  if (message.fid == g_User->GetUId()) {
    MirrorInParent(head);
    MirrorInParent(bubble.SetPicture("UI/kit/row_own.png"));
  }
  auto& list = Find<ListView>("List_messages");
  list.PushItem(std::move(row));
  list.ScrollToEnd();
}

void FriendChatDlg::SendTypedLine() {
  auto& input = Find<EditBox>("Edit_message");
  if (!openFid_ || input.GetText().empty()) return;
  // Returns before the input is cleared, so the line is still there to send once the link is back.
  if (!g_Net->IsConnected()) return qz::alert(qz::w("a00253"), true);

  // Sensitive words are replaced once, before sending, so the player sees the same text that goes
  // out.
  const ChatMessage message{g_User->GetUId(), qz::Tables().words.ReplaceSensitive(input.GetText())};
  if (g_User->GetFriendForId(*openFid_)) {
    war::sendMessageRequest request;
    request.set_type(kPrivateChat);
    request.set_messages(message.text);
    request.set_fid(*openFid_);
    g_Net->Send<RequestID::SendMessage>(request);
  }
  g_User->AddChatMessage(*openFid_, message);
  // Adds just the new row; the rest of the conversation is already on show.
  AddRow(message, g_User->GetPortrait());
  input.SetText("");
}

}  // namespace client
