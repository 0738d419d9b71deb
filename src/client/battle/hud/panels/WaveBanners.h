// The banners that open across the screen as a wave comes and after it, and remove themselves.
#pragma once

#include <functional>
#include <string_view>

#include "client/app/Prelude.h"
#include "engine/scene/Node.h"

namespace qz {
struct MonsterPlanEntry;
}  // namespace qz

namespace client {

inline constexpr int kCountdownSeconds = 3;
// The name of each banner, which is what stands in the way while it shows.
inline constexpr std::string_view kWaveBannerName = "WaveBanner";

// Counts down to the wave, then names its monsters. `onOpened` runs as that banner has opened.
void ShowWaveStart(Node& panel, const qz::MonsterPlanEntry& wave, std::function<void()> onOpened);
// Calls the player to prepare.
void ShowPrepareBanner(Node& panel);
// The same, with the coins that the last wave has brought.
void ShowRewardBanner(Node& panel, int reward, int income);

}  // namespace client
