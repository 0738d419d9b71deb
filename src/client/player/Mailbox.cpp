/*
 * Converts mail messages to MailData and keeps them in one vector, which a fetch of the whole
 * mailbox replaces and other messages extend at the front. MAIL_UPDATE goes out once the vector is
 * complete.
 */
#include "client/player/Mailbox.h"

#include <algorithm>

#include "client/app/Events.h"
#include "protocol/Form.h"
#include "protocol/pb/MailProto.pb.h"
#include "rules/enums/SocialEnums.h"

namespace client {
namespace {

MailData ReadMail(const war::MailProto& mail) {
  return {.id = mail.id(),
          .isNew = mail.type() == qz::kNewMail,
          .title = mail.title(),
          .time = mail.time(),
          .content = protocol::UrlDecode(mail.content()),
          .affix = qz::ParserItemStr(mail.affix())};
}

}  // namespace

Mailbox::Mailbox() { handlers_.Add<qz::RequestID::GetMail>(this, &Mailbox::OnGetMailList); }

const MailData* Mailbox::FindMail(int id) const {
  const auto found = std::ranges::find(mails_, id, &MailData::id);
  // The pointer leads into mails_, so the next mail message or sort can make it invalid.
  return found == mails_.end() ? nullptr : &*found;
}

bool Mailbox::HasNewMail() const { return std::ranges::any_of(mails_, &MailData::isNew); }

void Mailbox::MarkMailDone(int id) {
  for (MailData& mail : mails_) {
    // The loop runs on after a match, so all entries sharing the id are marked.
    if (mail.id == id) mail.isNew = false;
  }
}

void Mailbox::SortMails() {
  // With the greater order true precedes false, so (true, 100) comes before (false, 900). Equal
  // pairs keep their order.
  std::ranges::stable_sort(mails_, std::greater{},
                           [](const MailData& mail) { return std::pair(mail.isNew, mail.time); });
}

void Mailbox::OnGetMailList(const war::GetMailResponse& reply, const MailCall* call) {
  // A null call, or one without bGetAll, makes the message an addition to the mails held.
  const bool isWholeMailbox = call && call->bGetAll;
  if (isWholeMailbox) mails_.clear();
  std::vector<MailData> arrived;
  arrived.reserve(reply.mailproto_size());
  for (const war::MailProto& mail : reply.mailproto()) arrived.push_back(ReadMail(mail));
  // Pushed mails go in front, the last one first, in one move however many there are.
  if (isWholeMailbox) {
    mails_ = std::move(arrived);
  } else {
    // With X held, a message listing A and B leaves B, A, X.
    mails_.insert(mails_.begin(), std::make_move_iterator(arrived.rbegin()),
                  std::make_move_iterator(arrived.rend()));
  }
  qz::dispatchEvent(qz::MAIL_UPDATE{});
}

}  // namespace client
