// Runs the tutorial: presents the steps of one group after another, remembers on the device what is
// finished, and tells the triggers of every beginning and end. Every change of scene resets it.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "client/app/GameControl.h"
#include "client/app/Global.h"
#include "client/app/Prelude.h"
#include "client/guide/GuideGroupId.h"
#include "engine/audio/Audio.h"
#include "engine/scene/NodeRef.h"
#include "rules/enums/TriggerEnums.h"

namespace client {

struct ConditionRow;
struct GuideGroup;
struct GuideStep;
struct GuideTarget;

// How much teaching the player has asked for.
enum class GuideMode { NotChosen = 0, NewPlayer = 1, MidPlayer = 2, OldPlayer = 3 };

class GuideManager final : public GameControl {
 public:
  static constexpr GuideGroupId LastForceGuide = guide::kNewPlayerFarewell;
  static constexpr int kUsualPriority = 2;

  GuideManager();
  ~GuideManager() override;
  static GuideManager& GetInstance();

  // ---- Starting ----

  // Opens the mode choice, or starts the mode's next group. False when the player is free.
  bool CheckForceGuide();
  // Starts the first group that is not over, unless one of this priority or a higher one runs.
  static void H_StartGuideGroup(const std::vector<GuideGroupId>& groups,
                                int priority = kUsualPriority);
  static void H_StartGuideGroup(GuideGroupId group, int priority = kUsualPriority);
  // Replaces any running group.
  void StartGuideGroup(GuideGroupId group, int priority = kUsualPriority);
  // The same for steps that are not in the table.
  void RunGroup(GuideGroupId id, GuideGroup group, int priority = kUsualPriority);

  // ---- For the screens ----

  // A screen offers itself to the current step: when it opens, and on CHECK_GUIDE.
  void GuideUI(qz::UIModule uiId, Node& root);

  // ---- For the layers that show a step ----

  void OnGuideStepEnd();
  // Moves on, once the layer has gone.
  void UpdateGuide();
  void UpdateGuideAfter(double seconds);

  // ---- Progress ----

  // An unknown group counts as over.
  bool IsGuideGroupOver(GuideGroupId group) const;
  bool IsForceGuideOver() const { return IsGuideGroupOver(LastForceGuide); }
  void SaveGuideGroup(GuideGroupId group);
  static std::set<GuideGroupId> GetSavedGroup();
  void SetGuideMode(GuideMode mode);
  static std::vector<GuideGroupId> GetGuideGroups(GuideMode mode);

  bool IsGuiding() const { return curGuideInfo_ != nullptr; }
  bool ShouldWeakGuide() const { return true; }
  int GetCurGuidePriority() const { return curGuidePriority_; }
  // The running group or else the last one, and its step, from 1.
  std::optional<GuideGroupId> GetCurGuideGroup() const { return curGuideGroup_; }
  int GetCurGuideIdx() const { return curGuideIdx_; }
  // The step that follows the current one in its group; null at the last, or while idle.
  const GuideStep* GetNextStep() const;
  // What the current pointer lets the player touch on that screen, while it holds the screen; a
  // screen keeps its other controls from looking live meanwhile.
  const GuideTarget* GetPointedTarget(qz::UIModule screen) const;

  void ClearValue(qz::GameControlType /*level*/) override { Init(); }

 private:
  void Init();
  bool Holds(const ConditionRow& condition, GuideGroupId group) const;
  std::optional<GuideGroupId> FirstOpen(const std::vector<GuideGroupId>& groups) const;
  const GuideStep& GetCurStep() const;

  void DoNextGuide();
  void PlayGuideSound(int id);
  void UpdateShield();
  void OnContinue();
  void FinishGroup();
  void StopGuide();
  void SendStepEvent(qz::ConditionType type) const;

  GuideMode forceGuideMode_ = GuideMode::NotChosen;
  std::set<GuideGroupId> savedGroup_;

  std::optional<GuideGroupId> curGuideGroup_;
  std::unique_ptr<const GuideGroup> curGuideInfo_;  // null while idle
  int curGuideIdx_ = 0;
  int curGuidePriority_ = 0;
  bool didGuide_ = false;  // a screen has shown the current step
  bool bIsPause_ = false;  // the current step waits for GUIDE_CONTINUE
  std::optional<SoundHandle> soundHandler_;

  NodeRef<> shield_;
  Token pendingUpdate_;
  Token continueListener_;
};

inline constexpr Global<GuideManager> g_Guide;

}  // namespace client
