// Shows what a chest holds. For one in a slot it also starts the opening, and shortens it for
// diamonds or an advert; the main menu's ChestShelf takes the server's answers.
#pragma once

#include "client/app/Screens.h"
#include "client/ui/BaseDlg.h"

namespace qz {
struct ChestInfo;
}  // namespace qz

namespace client {

class OpenBoxDlg final : public BaseDlg {
 public:
  // Null for an item that is not a chest.
  static Owned<Node> Create(const screen::OpenBox& request);
  OpenBoxDlg(const qz::ChestInfo& chest, std::optional<int> position);

 private:
  void onCreate() override;
  void onEnter() override;
  void PlayEnterAni() override;

  void ShowContents();
  void ShowSlot();
  void ShowOpening();
  void CountDown(double dt);
  int GetInstantPrice() const;

  void Start();
  void OpenInstantly();
  void WatchAdvert();

  const qz::ChestInfo& chest_;
  std::optional<int> position_;  // none for a preview
  double cdTime_ = 0;
  Token advert_;
};

}  // namespace client
