// The player's mail.
#pragma once

#include <string>
#include <vector>

#include "client/player/Subscriptions.h"
#include "rules/Calendar.h"
#include "rules/Items.h"

namespace client {

struct MailData {
  int id = 0;
  bool isNew = false;  // not yet read, or its attachment not yet claimed
  std::string title;
  qz::TimeStamp time = 0;
  std::string content;  // decoded
  std::vector<qz::ItemAmount> affix;
};

class Mailbox {
 public:
  Mailbox();

  const std::vector<MailData>& GetMailsData() const { return mails_; }
  const MailData* FindMail(int id) const;
  bool HasNewMail() const;

  // Neither announces MAIL_UPDATE.
  void MarkMailDone(int id);
  // New mails first, and among equals the latest.
  void SortMails();

 protected:
  void Reset() { mails_.clear(); }

 private:
  void OnGetMailList(const war::GetMailResponse& reply, const MailCall* call);

  std::vector<MailData> mails_;
  Subscriptions handlers_;
};

}  // namespace client
