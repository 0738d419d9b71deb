// The mail box.
#include <algorithm>

#include "server/Lists.h"
#include "server/handlers/Handlers.h"

namespace server {
namespace {

using qz::ErrorCode;
using qz::RequestID;

constexpr int kClaim = 1;  // as against marking a mail read
constexpr int kMailsListed = 100;

// Shared by the single and the collective claim. The mail stays in the record and only its type
// changes, which is what keeps it from paying out twice.
void Open(Player& player, war::MailProto& mail) {
  mail.set_type(qz::kDoneMail);
  player.Grant(qz::ParserItemStr(mail.affix()));
}

war::GetMailResponse GetMail(const Call& call, const war::NoBody&) {
  const auto& mails = call.Record().mails();
  war::GetMailResponse response;
  // Reads from the end of the list, so the mails added last come first. Of 130 mails it sends the
  // 130th down to the 31st; with only 5, min keeps the range inside the list.
  response.mutable_mailproto()->Add(mails.rbegin(),
                                    mails.rbegin() + std::min(mails.size(), kMailsListed));
  return response;
}

ErrorCode ReceiveMail(const Call& call, const war::GetMailAwardRequest& request) {
  Player player = call.Edit();
  war::MailProto* mail = FindBy(*player.record.mutable_mails(), &war::MailProto::id, request.id());
  // A mail with an attachment cannot merely be marked read, since that would close it without the
  // player having asked for the items.
  if (!mail || (request.type() != kClaim && !mail->affix().empty())) return ErrorCode::FAIL;
  if (mail->type() != qz::kNewMail) return ErrorCode::RECEIVED_ALREADY;
  Open(player, *mail);
  return ErrorCode::SUCCESS;
}

ErrorCode ReceiveAllMail(const Call& call, const war::NoBody&) {
  Player player = call.Edit();
  auto& mails = *player.record.mutable_mails();
  // Answers before the loop if no new mail is left, an empty box included.
  if (!FindBy(mails, &war::MailProto::type, qz::kNewMail)) return ErrorCode::RECEIVED_ALREADY;
  for (war::MailProto& mail : mails) {
    if (mail.type() == qz::kNewMail) Open(player, mail);
  }
  return ErrorCode::SUCCESS;
}

}  // namespace

void AddMailRoutes(Router& router) {
  router.Add<RequestID::GetMail>(GetMail);
  router.Add<RequestID::ReceiveMail>(ReceiveMail);
  router.Add<RequestID::ReceiveAllMail>(ReceiveAllMail);
}

}  // namespace server
