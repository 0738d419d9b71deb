// A row of the activity centre, built in or announced by the server.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "rules/Calendar.h"
#include "rules/Items.h"
#include "rules/enums/ItemEnums.h"

namespace war {
class ActivityProto;
}

namespace client {

// By the server's clock, both ends included. Unless given its ends, it is all time.
struct ActivityPeriod {
  bool Contains(qz::TimeStamp time) const { return time >= from && time <= to; }
  bool IsLimited() const { return from != ActivityPeriod{}.from; }

  qz::TimeStamp from = std::numeric_limits<qz::TimeStamp>::min();
  qz::TimeStamp to = std::numeric_limits<qz::TimeStamp>::max();
};

struct ActivityCondition {
  qz::ActConditionType id{};  // 0 for a step that has none
  int value = 0;
};

// A step whose reward can be claimed.
struct ActivityItem {
  static constexpr int kClaimed = 1;

  int id = 0;
  std::vector<qz::ItemAmount> award;
  ActivityCondition condition;
  int result = 0;  // kClaimed when it was so as the list was sent
};

struct ActivityRecord {
  static ActivityRecord From(const war::ActivityProto& activity);

  int id = 0;  // 0 for a built-in row
  std::string name;
  int icon = 0;  // 0 for none
  std::string desc;
  qz::ActType type{};
  ActivityPeriod period;
  std::vector<ActivityItem> items;  // easiest first
};

}  // namespace client
