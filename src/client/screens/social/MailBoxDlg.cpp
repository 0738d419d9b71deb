/*
 * Lists the mails that g_User holds and lets the player read them and claim their attachments.
 * Load makes the rows and clears the selection, Select opens one mail, and ShowStates redraws
 * whatever depends on a mail's state or on the selection. Reading and claiming only send requests;
 * OnReceived and OnAllReceived mark the mails done once the server reports success.
 */
#include "client/screens/social/MailBoxDlg.h"

#include <algorithm>

#include "client/player/UserDataManager.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/InformationManager.h"
#include "protocol/pb/MailProto.pb.h"

namespace client {
namespace {

using qz::RequestID;

// The values travel to the server as the request's type, and OnReceived compares them with the
// sent request, so they must not be renumbered.
enum class MailAction { Read = 0, Claim = 1 };

constexpr double kLightSeconds = 0.6;
constexpr Vec2 kLightDrop{0, -530};
// The list's fade ends at 0.4 + 0.2 = 0.6 seconds, just as the light comes to rest.
constexpr double kListDelaySeconds = 0.4;
constexpr double kListFadeSeconds = 0.2;
constexpr Vec2 kFirstAward{120, 40};
constexpr Vec2 kAwardStep{90, 0};

// A filled affix alone is not enough: once a mail is no longer new, its attachment counts as
// claimed.
bool IsClaimable(const MailData& mail) { return mail.isNew && !mail.affix.empty(); }
bool CanClaimAll() { return std::ranges::any_of(g_User->GetMailsData(), IsClaimable); }

const char* IconOf(const MailData& mail) {
  if (IsClaimable(mail)) return "UI/mailbox/fujian_icon.png";
  return mail.isNew ? "UI/mailbox/xinfeng1_icon.png" : "UI/mailbox/xinfeng2_icon.png";
}

std::string DateOf(const MailData& mail) {
  return qz::timeStampToStr(mail.time, qz::LocalTimeZone());
}

void Send(int mailId, MailAction action) {
  war::GetMailAwardRequest request;
  request.set_id(mailId);
  request.set_type(qz::ToInt(action));
  g_Net->Send<RequestID::ReceiveMail>(request);
}

// An item without an icon counts as unknown and is left out; if nothing remains, ShowReward opens
// no dialog.
std::vector<qz::ItemAmount> KnownItems(std::vector<qz::ItemAmount> items) {
  std::erase_if(items,
                [](const qz::ItemAmount& item) { return qz::GetItemIcon(item.itemId).empty(); });
  return items;
}

void ShowReward(const std::vector<qz::ItemAmount>& items) {
  ItemReward reward{KnownItems(items)};
  if (!reward.items.empty()) InformationManager::GetInstance().ShowInfoDlg(std::move(reward));
}

}  // namespace

void MailBoxDlg::onCreate() {
  LoadUI("MailBoxDlg", qz::UIPosHorizontal::Center, qz::UIPosVertical::Center, TopBar::Yes);
  Find<Label>("Text_2").SetText(qz::w("a00070") + ":");
  Find<Label>("Text_3").SetText(qz::w("a00071") + ":");
  Find<Label>("Text_4").SetText(qz::w("a00072") + ":");

  const auto claim = [this] {
    if (selectedId_) Send(*selectedId_, MailAction::Claim);
  };
  const auto claimAll = [] {
    if (CanClaimAll()) g_Net->Send<RequestID::ReceiveAllMail>();
  };
  qz::BtnAddTouch(Find<Button>("Button_get_4"), claim, qz::ButtonEffectType::Long);
  qz::BtnAddTouch(Find<Button>("Button_getAll_2"), claimAll, qz::ButtonEffectType::Long);
}

void MailBoxDlg::onEnter() {
  BaseDlg::onEnter();
  Hold(g_Net->Register<RequestID::ReceiveMail>(
      [this](const war::GetMailAwardResponse& reply, const war::GetMailAwardRequest* sent) {
        if (sent && qz::IsSuccess(reply.state())) OnReceived(*sent);
      }));
  Hold(
      g_Net->Register<RequestID::ReceiveAllMail>([this](const war::GetAllMailAwardResponse& reply) {
        if (qz::IsSuccess(reply.state())) OnAllReceived();
      }));
  AddCustomEvent<qz::MAIL_UPDATE>([this] { Load(); });
  Load();
}

void MailBoxDlg::PlayEnterAni() {
  BaseDlg::PlayEnterAni();
  Find("Image_btmLight").Run(Ease(MoveBy(kLightSeconds, kLightDrop), ease::BackOut));
  Find("Panel_bg").SetOpacity(0).Run(Sequence(Delay(kListDelaySeconds), FadeIn(kListFadeSeconds)));
}

void MailBoxDlg::Load() {
  g_User->SortMails();
  auto& list = Find<ListView>("List_mails");
  list.RemoveAllItems();
  for (const MailData& mail : g_User->GetMailsData()) {
    auto& row = list.PushItem(CloneLayout(list.Find("Row")));
    // The tag ties the row to its mail: ShowStates looks the mail up by it and compares it with
    // selectedId_.
    row.SetName(fmt::format("Mail_{}", mail.id)).SetTag(mail.id);
    row.Find<Label>("Text_title").SetText(qz::w("a00074") + ":" + mail.title);
    row.Find<Label>("Text_date").SetText(DateOf(mail));
    row.OnTap([this, id = mail.id] { Select(id); });
  }
  Find<Label>("Text_empty")
      .SetText(qz::w(list.GetItemCount() == 0 ? "pvp_no_mail" : "pvp_choose_mail"));
  // A reload closes the open mail, even when that mail is still in the list.
  selectedId_.reset();
  ShowStates();
}

void MailBoxDlg::ShowStates() {
  for (const Node* row : Find<ListView>("List_mails").GetItems()) {
    const MailData* mail = g_User->FindMail(row->GetTag());
    if (mail) row->Find<Sprite>("Image_icon").SetPicture(IconOf(*mail));
    row->Find("Image_selected").SetVisible(row->GetTag() == selectedId_);
  }
  qz::EnableButton(Find<Button>("Button_getAll_2"), CanClaimAll());
  Find("Panel_conBg").SetVisible(selectedId_.has_value());
  Find("Panel_empty").SetVisible(!selectedId_);
}

void MailBoxDlg::Select(int mailId) {
  const MailData* mail = g_User->FindMail(mailId);
  if (!mail) return;
  selectedId_ = mailId;
  ShowStates();
  Find<Label>("Text_subject").SetText(mail->title);
  Find<Label>("Text_time").SetText(DateOf(*mail));
  const Label& content = Find<Label>("Text_content").SetText(mail->content);
  Find<ScrollView>("ScrollView_1").SetContentSize(content.GetSize()).ScrollToStart();

  Find("Panel_affix").SetVisible(IsClaimable(*mail));
  if (IsClaimable(*mail)) {
    ShowAttachment(mail->affix);
  } else if (mail->isNew) {
    // Only a new mail without an attachment is reported as read. One with an attachment must stay
    // new until it is claimed, as IsClaimable would otherwise turn false and hide the attachment.
    Send(mailId, MailAction::Read);
  }
}

void MailBoxDlg::ShowAttachment(const std::vector<qz::ItemAmount>& items) {
  Node& holder = Find("Panel_award");
  holder.RemoveAllChildren();
  for (int place = 0; const qz::ItemAmount& item : KnownItems(items)) {
    Node& card = holder.AddChild(CloneLayout(Find("Award")));
    // Cards stand 90 apart: the first at x 120, the second at 210, the third at 300. Only known
    // items are counted, so those left out leave no gap.
    card.SetPosition(kFirstAward + kAwardStep * place++).SetVisible(true);
    card.Find<Sprite>("Image_item").SetPicture(qz::GetItemIcon(item.itemId));
    card.Find<Label>("Text_num").SetText(fmt::format("x{}", item.num));
  }
}

void MailBoxDlg::OnReceived(const war::GetMailAwardRequest& sent) {
  const MailData* mail = g_User->FindMail(sent.id());
  if (!mail) return;
  // The reward comes from the stored mail, not from the reply, and is read before the mail is
  // marked done.
  if (qz::Is(sent.type(), MailAction::Claim)) ShowReward(mail->affix);
  g_User->MarkMailDone(sent.id());
  ShowStates();
  // The player may have opened another mail before the reply came, and that one's attachment must
  // stay in view.
  if (selectedId_ == sent.id()) Find("Panel_affix").SetVisible(false);
}

void MailBoxDlg::OnAllReceived() {
  std::vector<qz::ItemAmount> items;
  for (const MailData& mail : g_User->GetMailsData()) {
    // Gathered before the mark, because isNew tells which attachments were still due.
    if (mail.isNew) items.insert(items.end(), mail.affix.begin(), mail.affix.end());
    g_User->MarkMailDone(mail.id);
  }
  ShowReward(items);
  Load();
}

// Unlike OnAllReceived, this leaves new mails without an attachment new and shows no reward.
void MailBoxDlg::MarkAttachmentsDone() {
  for (const MailData& mail : g_User->GetMailsData()) {
    if (IsClaimable(mail)) g_User->MarkMailDone(mail.id);
  }
  Load();
}

}  // namespace client
