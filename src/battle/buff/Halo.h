// The holders of one halo on one side, by level. The highest level is active; the others wait.
#pragma once

#include <functional>
#include <map>
#include <vector>

namespace battle {

class StateHasher;

class Halo {
 public:
  // The buff ids to take back and then to give, when another level has become the active one.
  struct Change {
    std::vector<int> takeBack;
    std::vector<int> give;
  };

  Change AddHolder(int level, std::vector<int> buffIds);
  Change RemoveHolder(int level);
  // Those of the active level.
  std::vector<int> GetBuffIds() const;

  void Hash(StateHasher& hasher) const;

 private:
  struct HaloEntry {
    int count = 0;
    std::vector<int> buffIds;
  };

  std::map<int, HaloEntry, std::greater<>> levels_;
};

}  // namespace battle
