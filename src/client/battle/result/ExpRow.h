// A unit's row on a result screen: it slides in, then rolls its experience up level by level.
#pragma once

#include <functional>
#include <vector>

#include "client/app/Prelude.h"
#include "client/battle/result/UnitExpGain.h"
#include "engine/scene/Node.h"

namespace engine {
class ListView;
class ProgressBar;
}  // namespace engine

namespace client {

class RollNumberLabel;

class ExpRow final : public Node {
 public:
  explicit ExpRow(const UnitExpGain& gain);

  // Adds a row for each gain, one after the other; calls back when the last has come in.
  static void CreateRole(ListView& list, const std::vector<UnitExpGain>& gains,
                         const std::function<void()>& onAllIn = {});

 private:
  void SlideIn(double delay, std::function<void()> onArrival);
  void ShowExpUp();
  void ShowLVUp();
  void RollOn();
  void ShowLevel();
  int GetNeedExp() const;

  Node& plate_;
  ProgressBar& bar_;
  RollNumberLabel* textAdd_;
  RollNumberLabel* textNowExp_;

  UnitExpGain gain_;
  int level_;   // being shown
  int endExp_;  // to reach, counted from the start of that level
};

}  // namespace client
