/*
 * Turns the server's message about one activity into a row for the activity centre. The steps are
 * read first, then sorted, and the kind is chosen last, because it can depend on which step the
 * sort has put in front.
 */
#include "client/player/ActivityRecord.h"

#include <algorithm>

#include "protocol/pb/ActivityProto.pb.h"
#include "rules/Text.h"

namespace client {
namespace {

// Only the first condition counts. A step without one is kept, with a condition that is never met.
ActivityItem ReadStep(const war::ActivityStepProto& step) {
  ActivityItem item{.id = step.id(), .result = step.result()};
  if (!step.conditions().empty()) {
    const war::ActivityConditionProto& condition = step.conditions(0);
    item.condition = {static_cast<qz::ActConditionType>(condition.id()), condition.value()};
  }
  // One award string can hold several item pairs; the pairs of all strings are joined into a
  // single list.
  for (const std::string& award : step.award()) {
    std::ranges::copy(qz::ParseItemPairs(award), std::back_inserter(item.award));
  }
  return item;
}

// SoldierBag and every announced value above it become SoldierBag, and Fund stays Fund whatever
// its steps ask for. Otherwise the front step decides, and a condition not listed here leaves the
// announced kind.
qz::ActType ChooseKind(qz::ActType announced, const std::vector<ActivityItem>& steps) {
  if (announced >= qz::ActType::SoldierBag) return qz::ActType::SoldierBag;
  if (announced == qz::ActType::Fund || steps.empty()) return announced;
  switch (steps.front().condition.id) {
    case qz::ActConditionType::Rank:
      return qz::ActType::Rank;
    case qz::ActConditionType::Arena:
      return qz::ActType::Arena;
    case qz::ActConditionType::Consume:
      return qz::ActType::Consume;
  }
  return announced;
}

}  // namespace

ActivityRecord ActivityRecord::From(const war::ActivityProto& activity) {
  ActivityRecord record{.id = activity.id(),
                        .name = activity.name(),
                        .icon = qz::ToInteger(activity.icon()).value_or(0),
                        .desc = activity.desc()};
  // Both ends must be set. With a start but an end of 0 the row keeps the default period, all
  // time.
  if (activity.start_time() != 0 && activity.end_time() != 0) {
    record.period = {activity.start_time(), activity.end_time()};
  }
  for (const war::ActivityStepProto& step : activity.activityproto()) {
    record.items.push_back(ReadStep(step));
  }
  // Steps without a condition go last, so that they do not decide the kind.
  std::ranges::stable_sort(record.items, {}, [](const ActivityItem& item) {
    // False sorts before true, so values 30, none, 10 come out as 10, 30, none.
    return std::pair(item.condition.id == qz::ActConditionType{}, item.condition.value);
  });
  record.type = ChooseKind(static_cast<qz::ActType>(activity.type()), record.items);
  return record;
}

}  // namespace client
