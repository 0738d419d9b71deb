// The kinds of triggers and of the conditions that they and the tutorial wait for.
#pragma once

#include "rules/enums/Enum.h"

namespace qz {

enum class TriggerType { MapId = 0, MapType = 1, TaskGuide = 2 };

enum class ConditionLogicType { type_and = 0, type_or = 1 };

enum class ConditionType {
  WaveEnd = 2,
  AllWaveEnd = 3,
  AllSideClear = 4,
  BeforeRefreshMonster = 9,
  AfterRefreshMonster = 10,
  HomeState = 11,
  GuideStepEnd = 19,
  ViewportMoveOver = 20,
  GuideStepBegin = 24,
  GuideEnd = 25,
  GuideBegin = 26,
  ForceGuide = 27,
  CloseModule = 28,
  Match = 29,
  UnlockModule = 30,
  Achieve = 31,
  LocalSave = 32,
};

}  // namespace qz
