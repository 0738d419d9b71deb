// The player's mail: a list with the new ones first, and the chosen one with its attachment.
#pragma once

#include <optional>
#include <vector>

#include "client/ui/BaseDlg.h"
#include "rules/Items.h"

namespace war {
class GetMailAwardRequest;
}

namespace client {

class MailBoxDlg final : public BaseDlg {
 public:
  MailBoxDlg() : BaseDlg(qz::UIModule::Mail, Backdrop::Picture) {}

  // Counts every attachment as claimed, on this device only.
  void MarkAttachmentsDone();

 private:
  void onCreate() override;
  void onEnter() override;
  void PlayEnterAni() override;

  void Load();
  // Brings the rows' icons, the highlight and the claim-all button up to date.
  void ShowStates();
  void Select(int mailId);
  void ShowAttachment(const std::vector<qz::ItemAmount>& items);

  void OnReceived(const war::GetMailAwardRequest& sent);
  void OnAllReceived();

  std::optional<int> selectedId_;
};

}  // namespace client
