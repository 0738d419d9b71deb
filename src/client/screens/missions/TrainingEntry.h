// An entry of the training dungeon or of the mirror trials. Each is tied to an achievement, whose
// reward it hands out.
#pragma once

#include <optional>

#include "client/app/Prelude.h"
#include "engine/scene/Node.h"

namespace client {

struct TrainingEntry {
  enum class State { Forbidden, Incomplete, Complete, Received };

  State GetState() const;
  // Claims the reward if it waits, and else enters.
  void OnTapped() const;
  // Fills the holder, an award row, with the reward, or stamps it after `stampDelay` seconds once
  // that is claimed.
  void ShowAward(Node& holder, double stampDelay) const;

  int achievementId = 0;
  std::optional<int> battleId;  // none for the door to the mirror trials
  int progressNeeded = 0;
};

// Records each successful claim of a reward, and then calls the handler with its achievement.
Token OnAchievementClaimed(std::function<void(int achievementId)> handler);

}  // namespace client
