// One battle of the history: a summary, which opens into every player's army and the replay.
#pragma once

#include "client/app/Prelude.h"
#include "client/screens/collection/profile/BattleHistory.h"
#include "engine/widget/Widget.h"

namespace client {

class HistoryRow final : public Widget {
 public:
  explicit HistoryRow(PastBattle battle);

  bool IsOpen() const { return static_cast<bool>(details_); }
  void SetOpen(bool open);

 private:
  Owned<Widget> CreateDetails() const;
  void ShowSide(Node& side, int stand, const std::string& tag) const;

  PastBattle battle_;
  Node& summary_;
  NodeRef<> details_;
};

}  // namespace client
