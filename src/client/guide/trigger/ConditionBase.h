// One condition of a trigger: a latch that a matching event closes. The base itself is met by every
// event of its type.
#pragma once

#include <memory>

#include "client/guide/trigger/ConditionRow.h"
#include "client/guide/trigger/TriggerEvent.h"

namespace client {

class ConditionBase {
 public:
  explicit ConditionBase(ConditionRow row) : row_(std::move(row)) {}
  virtual ~ConditionBase() = default;

  // Whether it holds already when its trigger is built.
  virtual bool CheckSatisfyOnInit() const { return false; }
  // For an event of its own type.
  virtual bool CheckSatisfy(const TriggerEvent& /*event*/) const { return true; }

  qz::ConditionType GetType() const { return row_.type; }
  bool IsSatisfy() const { return bSatisfy_; }
  void SetSatisfy(bool satisfied) { bSatisfy_ = satisfied; }

 protected:
  const ConditionRow row_;

 private:
  bool bSatisfy_ = false;
};

// Makes a condition of one class from its row.
using ConditionClass = std::unique_ptr<ConditionBase> (*)(const ConditionRow& row);
// See ConditionKinds.cpp. A type without a class of its own gets the base.
ConditionClass GetConditionClass(qz::ConditionType type);

}  // namespace client
