/*
 * Takes a group through a cycle: DoNextGuide presents the current step, GuideUI hands it to the
 * screen that holds its target, and its end comes back through OnGuideStepEnd and then
 * UpdateGuide, which saves, advances, pauses or finishes. A group runs exactly while curGuideInfo_
 * is set, and curGuideIdx_ counts its steps from 1. Two flags guard the cycle: didGuide_ keeps
 * screens from showing a step twice, and bIsPause_ holds the next one until GUIDE_CONTINUE. Saved
 * groups live in savedGroup_ and are written to the local data as one text.
 */
#include "client/guide/GuideManager.h"

#include <algorithm>

#include "client/app/App.h"
#include "client/app/LocalDataUtil.h"
#include "client/guide/BattleControls.h"
#include "client/guide/GuideConfig.h"
#include "client/guide/layers/GuideChooseLayer.h"
#include "client/guide/layers/GuideLayer.h"
#include "client/guide/layers/GuideSpeakLayer.h"
#include "client/guide/layers/GuideTipsDlg.h"
#include "client/guide/layers/GuideWeakLayer.h"
#include "client/guide/trigger/TriggerManager.h"
#include "client/player/UserDataManager.h"
#include "client/ui/MaskLayer.h"
#include "client/ui/Toolkit.h"
#include "rules/Text.h"

namespace client {
namespace {

constexpr char kSeparator = ',';

template <class Kind>
bool IsA(const GuideStep& step) {
  return std::holds_alternative<Kind>(step.type);
}

// Tips and speeches without a screen are shown at once. The others, except Choose, must wait for
// their screen, so CHECK_GUIDE asks the open screens to offer themselves through GuideUI.
void Present(const GuideStep& step) {
  if (IsA<step::Tips>(step)) {
    qz::popView(Make<GuideTipsDlg>(step));
  } else if (IsA<step::Speak>(step) && !step.uiId) {
    GuideSpeakLayer::AddToScene(nullptr, step);
  } else if (!IsA<step::Choose>(step)) {
    qz::dispatchEvent(qz::CHECK_GUIDE{});
  }
}

// False when the step could not be shown.
bool PresentOn(Node& root, const GuideStep& step) {
  if (IsA<step::UI>(step)) return GuideLayer::AddToNode(root, step);
  if (IsA<step::Weak>(step)) return GuideWeakLayer::AddToNode(root, step);
  return IsA<step::Speak>(step) && GuideSpeakLayer::AddToScene(&root, step);
}

}  // namespace

GuideManager::GuideManager()
    : GameControl(qz::GameControlType::EnterMap),
      continueListener_(EventDispatcher::GetInstance().AddEventListener<qz::GUIDE_CONTINUE>(
          [this] { OnContinue(); })) {
  Init();
}

GuideManager::~GuideManager() = default;

GuideManager& GuideManager::GetInstance() { return *App::Get().guide; }

void GuideManager::Init() {
  forceGuideMode_ = static_cast<GuideMode>(g_LD->GetInt(LocalDataUtil::kGuideModeKey));
  savedGroup_ = GetSavedGroup();
  StopGuide();
  // StopGuide leaves this id, since GetCurGuideGroup still names the last group while idle; a
  // reset forgets it too.
  curGuideGroup_.reset();
  didGuide_ = false;
  bIsPause_ = false;
  soundHandler_.reset();
  // Otherwise a delayed UpdateGuide could advance a group that was started after the reset.
  pendingUpdate_.Cancel();
}

// ---- Starting ----

bool GuideManager::CheckForceGuide() {
  if (!qz::GetSettings().Guide_Flag || IsForceGuideOver()) return false;

  if (forceGuideMode_ == GuideMode::NotChosen) {
    // A player who reached the first battle's achievement without choosing a mode is not asked any
    // more.
    if (IsGuideGroupOver(guide::kToFirstBattle)) return false;
    qz::popView(Make<GuideChooseLayer>(), qz::ZORDER::Speak);
    return true;
  }

  const std::optional<GuideGroupId> next = FirstOpen(GetGuideGroups(forceGuideMode_));
  if (next) StartGuideGroup(*next);
  return next.has_value();
}

void GuideManager::H_StartGuideGroup(const std::vector<GuideGroupId>& groups, int priority) {
  GuideManager& manager = GetInstance();
  const std::optional<GuideGroupId> first = manager.FirstOpen(groups);
  // An idle manager has priority 0, so the usual 2 starts; while a group of priority 2 runs,
  // another 2 is dropped and a 3 replaces it.
  if (first && manager.curGuidePriority_ < priority) manager.StartGuideGroup(*first, priority);
}

void GuideManager::H_StartGuideGroup(GuideGroupId group, int priority) {
  H_StartGuideGroup(std::vector{group}, priority);
}

void GuideManager::StartGuideGroup(GuideGroupId group, int priority) {
  if (!qz::GetSettings().Guide_Flag || IsGuideGroupOver(group)) return;
  // The lookup cannot come back empty here, because IsGuideGroupOver counts an unknown id as over.
  RunGroup(group, *guide_config(group), priority);
}

void GuideManager::RunGroup(GuideGroupId id, GuideGroup group, int priority) {
  curGuideInfo_ = std::make_unique<GuideGroup>(std::move(group));
  curGuideGroup_ = id;
  curGuideIdx_ = 1;
  curGuidePriority_ = priority;
  // The triggers hear GuideStepBegin of step 1 from here before they hear GuideBegin of the group.
  DoNextGuide();
  g_Triggers->SendEvent({.eType = qz::ConditionType::GuideBegin, .guideGroup = id});
}

// ---- Running ----

const GuideStep& GuideManager::GetCurStep() const { return curGuideInfo_->steps[curGuideIdx_ - 1]; }

const GuideStep* GuideManager::GetNextStep() const {
  // The 1-based index, used from 0, names the following step: at step 1 of 3 this gives steps[1],
  // and at step 3 null.
  if (!IsGuiding() || curGuideIdx_ >= std::ssize(curGuideInfo_->steps)) return nullptr;
  return &curGuideInfo_->steps[curGuideIdx_];
}

const GuideTarget* GuideManager::GetPointedTarget(qz::UIModule screen) const {
  // During a pause the index already stands at the step to come, whose target must not be
  // touchable yet.
  if (!IsGuiding() || bIsPause_) return nullptr;
  const GuideStep& step = GetCurStep();
  const bool isPointer = std::holds_alternative<step::UI>(step.type);
  return isPointer && step.uiId == screen ? &step.target : nullptr;
}

void GuideManager::DoNextGuide() {
  if (!IsGuiding()) return;
  // Cleared before Present, because GuideUI turns away the screens that answer while it is set.
  didGuide_ = false;

  const GuideStep& step = GetCurStep();
  if (step.enableUI) g_MC->SetEnableUI(*step.enableUI);
  if (step.sound != sound::kNone) PlayGuideSound(step.sound);
  Present(step);
  UpdateShield();
  SendStepEvent(qz::ConditionType::GuideStepBegin);
}

void GuideManager::PlayGuideSound(int id) {
  G_SoundUtil->StopSound(soundHandler_);
  soundHandler_ = G_SoundUtil->PlaySound(id, false, qz::SoundType::Guide);
}

void GuideManager::GuideUI(qz::UIModule uiId, Node& root) {
  if (!IsGuiding() || bIsPause_ || didGuide_ || GetCurStep().uiId != uiId) return;
  // A failed attempt leaves the flag false, so the step stays open for the screen's next offer.
  didGuide_ = PresentOn(root, GetCurStep());
  UpdateShield();
}

// In a battle, a pointer that is yet to appear counts on the screen staying as it is: a stray tap
// could close the menu that it waits for, or spend what it needs.
void GuideManager::UpdateShield() {
  // Removing the old shield first lets this run after any change of state without stacking layers.
  shield_.Remove();
  const bool awaitsPointer =
      IsGuiding() && IsA<step::UI>(GetCurStep()) && (bIsPause_ || !didGuide_);
  if (awaitsPointer && guide::GetBattleMap()) {
    shield_ = Director::Get().GetRunningScene()->AddChild(Make<MaskLayer>(MaskLayer::Look::Clear),
                                                          qz::ZORDER::Guide);
  }
}

// The event carries the current index, so it must go out before UpdateGuide moves on.
void GuideManager::OnGuideStepEnd() {
  if (IsGuiding()) SendStepEvent(qz::ConditionType::GuideStepEnd);
}

void GuideManager::UpdateGuide() {
  if (bIsPause_ || !IsGuiding()) return;

  const GuideStep& finished = GetCurStep();
  if (finished.save) SaveGuideGroup(*curGuideGroup_);
  if (curGuideIdx_ == std::ssize(curGuideInfo_->steps)) return FinishGroup();

  ++curGuideIdx_;
  // The index moves before the pause, but the new step is neither presented nor announced until
  // OnContinue. In the defence lesson, "clock" is step 4 and pauses: the index becomes 5 and
  // "coins" waits.
  bIsPause_ = finished.pause;
  if (bIsPause_) {
    UpdateShield();
  } else {
    DoNextGuide();
  }
}

void GuideManager::UpdateGuideAfter(double seconds) {
  pendingUpdate_ = qz::performWithDelayGlobal([this] { UpdateGuide(); }, seconds);
}

void GuideManager::OnContinue() {
  // The flag must drop before DoNextGuide, as GuideUI refuses screens while it is set. A
  // GUIDE_CONTINUE that comes without a pause does nothing.
  if (std::exchange(bIsPause_, false)) DoNextGuide();
}

void GuideManager::FinishGroup() {
  // Copied and stopped before the event, so that a trigger answering GuideEnd finds the manager
  // idle and can start another group, which overwrites curGuideGroup_.
  const GuideGroupId group = *curGuideGroup_;
  StopGuide();
  g_Triggers->SendEvent({.eType = qz::ConditionType::GuideEnd, .guideGroup = group});
  // The whole part 3 covers the farewells of all three modes: 3.1, 3.2 and 3.3.
  if (group.GetWholePart() == LastForceGuide.GetWholePart()) {
    qz::dispatchEvent(qz::CHECK_FIRST_ENTER{});
  }
}

void GuideManager::StopGuide() {
  curGuideInfo_.reset();
  curGuideIdx_ = 0;
  curGuidePriority_ = 0;
  shield_.Remove();
}

void GuideManager::SendStepEvent(qz::ConditionType type) const {
  g_Triggers->SendEvent({.eType = type, .guideGroup = curGuideGroup_, .guideIdx = curGuideIdx_});
}

// ---- Progress ----

bool GuideManager::IsGuideGroupOver(GuideGroupId group) const {
  const std::optional<GuideGroup> record = guide_config(group);
  // A group without conditions is never over, so the battle lessons can run again.
  return !record || std::ranges::any_of(record->conditions, [&](const ConditionRow& condition) {
    return Holds(condition, group);
  });
}

bool GuideManager::Holds(const ConditionRow& condition, GuideGroupId group) const {
  switch (condition.type) {
    case qz::ConditionType::Match:
      return g_User->HasBattleData(qz::BattleKind::Single) &&
             g_User->GetBattleData(qz::BattleKind::Single).num >= condition.num;
    case qz::ConditionType::Achieve:
      return g_User->IsAchieveReached(condition.achieveId);
    case qz::ConditionType::LocalSave:
      return savedGroup_.contains(group);
    case qz::ConditionType::ForceGuide:
      // The last forced group must not itself have a ForceGuide condition, or this would call
      // itself without end.
      return IsForceGuideOver();
    default:
      return false;
  }
}

std::optional<GuideGroupId> GuideManager::FirstOpen(const std::vector<GuideGroupId>& groups) const {
  for (const GuideGroupId group : groups) {
    if (!IsGuideGroupOver(group)) return group;
  }
  return std::nullopt;
}

void GuideManager::SaveGuideGroup(GuideGroupId group) {
  // The set drops duplicates and keeps the ids in order, so saving 3.1 after 2.1 writes "2.1,3.1".
  savedGroup_.insert(group);
  std::string text;
  for (const GuideGroupId saved : savedGroup_) {
    if (!text.empty()) text += kSeparator;
    text += saved.ToString();
  }
  g_LD->SetStr(LocalDataUtil::kGuideKey, text);
}

std::set<GuideGroupId> GuideManager::GetSavedGroup() {
  const std::string text = g_LD->GetStr(LocalDataUtil::kGuideKey);
  std::set<GuideGroupId> groups;
  for (const std::string_view piece : qz::Split(text, kSeparator)) {
    // A piece that does not parse is skipped, and the next save rewrites the text without it.
    if (const std::optional<GuideGroupId> group = GuideGroupId::Parse(piece)) groups.insert(*group);
  }
  return groups;
}

void GuideManager::SetGuideMode(GuideMode mode) {
  forceGuideMode_ = mode;
  g_LD->SetInt(LocalDataUtil::kGuideModeKey, qz::ToInt(mode));
}

std::vector<GuideGroupId> GuideManager::GetGuideGroups(GuideMode mode) {
  using namespace guide;
  if (mode == GuideMode::OldPlayer) return {kOldPlayerFarewell};
  if (mode == GuideMode::MidPlayer) return {kToFirstBattle, kMidPlayerTour, kMidPlayerFarewell};
  // NotChosen gets the new player's list as well.
  return {kToFirstBattle, kToSecondBattle, kNewPlayerFarewell};
}

}  // namespace client
