/*
 * Builds triggers from the rows of the trigger table, keeps them in lists by type, and passes
 * events and frame updates to those whose type is enabled. Both passes walk a snapshot of shared
 * pointers, so a trigger that is removed midway stays alive and still gets its turn, while one
 * added midway waits for the next pass.
 */
#include "client/guide/trigger/TriggerManager.h"

#include "client/app/App.h"
#include "client/guide/trigger/TriggerBase.h"

namespace client {

TriggerManager::TriggerManager() : GameControl(qz::GameControlType::SwichScene) {}

TriggerManager::~TriggerManager() = default;

TriggerManager& TriggerManager::GetInstance() { return *App::Get().triggers; }

void TriggerManager::AddTriggerByType(qz::TriggerType type, int key) {
  // Rows skipped while the type is disabled do not appear when it is enabled later; this call must
  // be made again.
  if (!IsEnabled(type)) return;
  for (const TriggerRow& row : TriggerConfig()) {
    if (row.triggerType == type && row.key == key) AddTrigger(row);
  }
}

TriggerBase& TriggerManager::AddTrigger(const TriggerRow& row) {
  auto trigger = std::make_shared<TriggerBase>(row);
  for (const ConditionRow& condition : row.conditions) {
    trigger->AddCondition(GetConditionClass(condition.type)(condition));
  }
  // The reference survives growth of the list, which holds pointers, but not the removal of the
  // trigger.
  return *vTriggers_[row.triggerType].emplace_back(std::move(trigger));
}

void TriggerManager::RemoveTriggerByType(qz::TriggerType type) { vTriggers_.erase(type); }

void TriggerManager::SendEvent(const TriggerEvent& event) {
  for (const auto& trigger : GetEnabledTriggers()) trigger->Hear(event);
}

void TriggerManager::Update() {
  if (bPause_) return;
  for (const auto& trigger : GetEnabledTriggers()) trigger->Update();
}

void TriggerManager::ClearValue(qz::GameControlType /*level*/) {
  vTriggers_.clear();
  bPause_ = false;
  enableGuide_ = true;
}

bool TriggerManager::IsEnabled(qz::TriggerType type) const {
  return type != qz::TriggerType::TaskGuide || enableGuide_;
}

std::vector<std::shared_ptr<TriggerBase>> TriggerManager::GetEnabledTriggers() const {
  std::vector<std::shared_ptr<TriggerBase>> triggers;
  for (const auto& [type, list] : vTriggers_) {
    if (IsEnabled(type)) triggers.insert(triggers.end(), list.begin(), list.end());
  }
  return triggers;
}

}  // namespace client
