// The training dungeon: three training battles, and the door to the mirror trials.
#pragma once

#include "client/ui/BaseDlg.h"

namespace client {

class DungeonLayer final : public BaseDlg {
 public:
  DungeonLayer() : BaseDlg(qz::UIModule::Dungeon, Backdrop::Picture) {}

 private:
  void onCreate() override;
  void DidEnter() override;
  void DrawEntries();
  // A reward waiting to be claimed glows, unless the guide's finger holds the screen on another
  // entry: that claim cannot be touched then, and looks it.
  void ShowClaims();
  // A reward on show lies over the entries: the guide points at the next one once it has gone.
  void CheckGuide() override;
  // Also for a claim in the mirror trials, which lie on top of this screen.
  void OnClaimed(int achievementId);
};

}  // namespace client
