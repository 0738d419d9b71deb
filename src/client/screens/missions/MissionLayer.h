// The mission map: the four missions of one chapter and difficulty, each leading to its detail.
#pragma once

#include <array>

#include "client/ui/BaseDlg.h"
#include "engine/animation/SkeletonUnit.h"
#include "rules/tables/MissionInfoManager.h"

namespace client {

class MissionCard;
class MissionDetailLayer;
class TabButton;

class MissionLayer final : public BaseDlg {
 public:
  MissionLayer();
  ~MissionLayer() override;

 private:
  void onCreate() override;
  void PlayEnterAni() override;
  void ShowMap();
  // The cards are in: from now on the screen takes taps.
  void Activate();

  const qz::MissionInfoManager::Chapters& GetChapters() const;
  int GetInitialChapter() const;
  void BuildChapterList();
  void BuildTabs();
  void SelectChapter(int chapter);
  void OnChapterTapped(int chapter);
  void SwitchDifficulty(int difficulty);
  void PlayEmblem();

  void FillCard(int index);
  void FillCards();
  void TurnCards(double extraPause);
  void GrowCards(const std::function<void()>& then = {});

  void OpenDetail(MissionCard& chosen);
  void FlyToDetail(MissionCard& card);
  void OnDetailClosed();

  int difficulty_ = 1;
  int chapter_ = 0;
  bool cardsAnimating_ = false;
  bool detailOpening_ = false;  // or open
  std::array<MissionCard*, qz::kMissionsPerChapter> cards_{};
  TabButton* tabs_ = nullptr;
  SkeletonUnit* emblem_ = nullptr;
  Owned<MissionDetailLayer> detail_;  // until it is put up
  Token flyingPicture_;               // takes it off the scene
};

}  // namespace client
