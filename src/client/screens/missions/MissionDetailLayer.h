// One mission: its goal, handicaps, units and rewards, and the button that starts it.
#pragma once

#include "client/ui/BaseDlg.h"

namespace qz {
struct MissionInfo;
}  // namespace qz

namespace client {

class MissionDetailLayer final : public BaseDlg {
 public:
  static constexpr int kSlideSound = 67;

  explicit MissionDetailLayer(const qz::MissionInfo& mission)
      : BaseDlg(qz::UIModule::MissionDetail, Backdrop::Picture), mission_(mission) {}

  // In the world: where the map's card flies to.
  Vec2 GetImageMapPos() const { return Find("Image_map").GetWorldPosition(); }

 private:
  void onCreate() override;
  void onExit() override;
  void PrepareEnterAni() override;
  void PlayEnterAni() override;

  void ShowOverview();
  void ShowHandicaps();
  void ShowUnits();
  void ShowAwards();

  void Start();
  // The position counts from 1.
  void PointAtUnit(int position);
  void TellPrerequisite();

  const qz::MissionInfo& mission_;
};

}  // namespace client
