/*
 * Latches conditions as events arrive and fires the action once enough of them are closed. Hear
 * only sets latches and Update does the firing, so an event has no effect until the next Update.
 */
#include "client/guide/trigger/TriggerBase.h"

#include <algorithm>

#include "client/app/Services.h"

namespace client {

void TriggerBase::AddCondition(std::unique_ptr<ConditionBase> condition) {
  condition->SetSatisfy(condition->CheckSatisfyOnInit());
  vConditions_.push_back(std::move(condition));
}

void TriggerBase::Hear(const TriggerEvent& event) {
  for (const auto& condition : vConditions_) {
    if (condition->GetType() == event.eType && condition->CheckSatisfy(event)) {
      condition->SetSatisfy(true);
    }
  }
}

void TriggerBase::Update() {
  if (bActive_ || !IsDue()) return;
  Active();
  if (!row_.loop) return;

  // Clearing after the action also drops latches that were closed while it ran.
  for (const auto& condition : vConditions_) condition->SetSatisfy(false);
  bActive_ = false;
}

bool TriggerBase::IsDue() const {
  // Without conditions an "and" rule is due at the first Update, while an "or" rule never is.
  return row_.conditionType == qz::ConditionLogicType::type_and
             ? std::ranges::all_of(vConditions_, &ConditionBase::IsSatisfy)
             : std::ranges::any_of(vConditions_, &ConditionBase::IsSatisfy);
}

void TriggerBase::Active() {
  bActive_ = true;
  std::visit([this](auto& action) { action.Active(*this); }, row_.action);
}

void TriggerBase::After(double seconds, std::function<void()> callback) {
  timers_.push_back(qz::performWithDelayGlobal(std::move(callback), seconds));
}

std::function<void()> TriggerBase::WhileAlive(std::function<void()> callback) const {
  // Holding life_ weakly lets the callback outlive the trigger without keeping the token alive.
  return [life = std::weak_ptr(life_), callback = std::move(callback)] {
    if (!life.expired()) callback();
  };
}

}  // namespace client
