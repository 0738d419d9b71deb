// The checks of a command before it is sent, which the battle library shares with the referee.
#pragma once

#include "battle/judge/SenderChecks.h"

namespace client {

using battle::CheckBuild;
using battle::CheckBuyFarm;
using battle::CheckPrice;
using battle::CheckRefreshUnit;
using battle::CheckUpKing;
using battle::CheckUpTech;
using battle::GetHeroUpPower;
using battle::Price;

}  // namespace client
