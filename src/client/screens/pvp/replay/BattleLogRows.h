// The list rows of recorded battles. Who won shows only once the replay has been watched.
#pragma once

#include "client/app/Prelude.h"
#include "engine/widget/Widget.h"

namespace war {
class BattleLogProto;
class DoubleArenaPathProto;
}  // namespace war

namespace client {

Owned<Widget> MakeBattleLogRow(const war::BattleLogProto& log);
Owned<Widget> MakeBattleLogRow(const war::DoubleArenaPathProto& log);

}  // namespace client
