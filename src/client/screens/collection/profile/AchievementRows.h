// The rows of the achievements tab.
#pragma once

#include <string>
#include <vector>

#include "client/app/Prelude.h"
#include "client/player/Milestones.h"
#include "engine/widget/Widget.h"
#include "rules/tables/AchievementInfoManager.h"

namespace client {

// Those whose reward is ready, then the open ones, then those claimed. One that is unclaimed is
// listed only once its predecessor has been claimed.
std::vector<const qz::AchievementInfo*> ListAchievements();

// "12/50"
std::string DescribeProgress(const qz::AchievementInfo& achievement, int num);

// Its tag is the achievement's id, and its button sends the claim. `index` is its place in the
// list.
Owned<Widget> CreateAchievementListItem(const qz::AchievementInfo& achievement, int index);

}  // namespace client
