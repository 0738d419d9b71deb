// A live rule: it fires its action when its conditions hold. What the action has put off or is
// waiting for ends with the trigger.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "client/app/Prelude.h"
#include "client/guide/trigger/ConditionBase.h"
#include "client/guide/trigger/TriggerConfig.h"

namespace client {

class TriggerBase {
 public:
  explicit TriggerBase(TriggerRow row) : row_(std::move(row)) {}

  int GetID() const { return row_.id; }
  qz::TriggerType GetType() const { return row_.triggerType; }
  bool GetLoop() const { return row_.loop; }

  void AddCondition(std::unique_ptr<ConditionBase> condition);
  const std::vector<std::unique_ptr<ConditionBase>>& GetConditions() const { return vConditions_; }

  // Latches the conditions that the event satisfies. They stay so until a looping trigger fires.
  void Hear(const TriggerEvent& event);
  // Fires, if its conditions hold.
  void Update();

  // ---- For the action ----

  void After(double seconds, std::function<void()> callback);
  // The same callback, but one that does nothing once the trigger is gone.
  std::function<void()> WhileAlive(std::function<void()> callback) const;

 private:
  bool IsDue() const;
  void Active();

  TriggerRow row_;
  std::vector<std::unique_ptr<ConditionBase>> vConditions_;
  bool bActive_ = false;  // has fired for good
  std::vector<Token> timers_;
  std::shared_ptr<const bool> life_ = std::make_shared<bool>();
};

}  // namespace client
