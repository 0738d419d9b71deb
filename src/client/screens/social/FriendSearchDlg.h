// Asks for a player's name or number, and announces it as SEARCH_FRIEND.
#pragma once

#include <string>

#include "client/ui/BaseDlg.h"

namespace client {

class FriendSearchDlg final : public BaseDlg {
 public:
  explicit FriendSearchDlg(std::string startText = {}) : startText_(std::move(startText)) {}

 private:
  void onCreate() override;

  std::string startText_;
};

}  // namespace client
