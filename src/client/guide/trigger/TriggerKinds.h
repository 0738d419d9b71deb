// What a trigger can do when it fires. Each kind holds the parameters that its row gives it. Delays
// are real seconds, and even one of 0 waits for the next frame.
#pragma once

#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "client/battle/view/BattleTargetUI.h"
#include "client/guide/GuideGroupId.h"
#include "rules/Point.h"
#include "rules/enums/BattleEnums.h"

namespace client {

class TriggerBase;

struct DispatchEventTrigger {
  std::function<void()> dispatch;
  double delay = 0;
  void Active(TriggerBase& trigger) const;
};

// Allows or forbids dragging the map.
struct EnableMapTrigger {
  bool touchable = true;
  void Active(TriggerBase& trigger) const;
};

// Goes on with the main menu's forced tutorial.
struct ForceGuideTrigger {
  void Active(TriggerBase& trigger) const;
};

struct GamePauseTrigger {
  bool pause = true;
  double delay = 0;
  void Active(TriggerBase& trigger) const;
};

struct GameWinTrigger {
  void Active(TriggerBase& trigger) const;
};

// Resumes a guide that waits.
struct GuideContinueTrigger {
  double delay = 0;
  void Active(TriggerBase& trigger) const;
};

// Starts the first of the groups that is not over.
struct GuideTrigger {
  std::vector<GuideGroupId> groupSerial;
  double delay = 0;
  void Active(TriggerBase& trigger) const;
};

// States the battle's goal.
struct ShowTargetTrigger {
  BattleTargetUI::Goal targetType = BattleTargetUI::Goal::ProtectKing;
  void Active(TriggerBase& trigger) const;
};

// Has the next wave come in three seconds.
struct TroopTrigger {
  void Active(TriggerBase& trigger) const;
};

// Both camera moves end with a ViewportMoveOver event that carries the trigger's id.
struct ViewPortMoveTrigger {
  qz::MapMoveType moveType = qz::MapMoveType::Pos;
  qz::Point pos;
  double preDelay = 0;
  bool autoPause = true;  // the battle stands still meanwhile
  void Active(TriggerBase& trigger) const;
};

struct ViewPortScaleTrigger {
  enum class ScaleType { MaxHeight = 1, MaxWidth = 2, Default = 3 };

  ScaleType scaleType = ScaleType::Default;
  double time = 0;
  std::optional<qz::Point> anchor;  // else the centre of the view at the first firing
  double preDelay = 0;
  bool autoPause = true;
  void Active(TriggerBase& trigger);
};

using TriggerKind =
    std::variant<DispatchEventTrigger, EnableMapTrigger, ForceGuideTrigger, GamePauseTrigger,
                 GameWinTrigger, GuideContinueTrigger, GuideTrigger, ShowTargetTrigger,
                 TroopTrigger, ViewPortMoveTrigger, ViewPortScaleTrigger>;

}  // namespace client
