// A timed or permanent status on one actor. A kind makes its change on entering and undoes it on
// leaving; both are skipped once the actor has left the battle.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "rules/enums/BattleEnums.h"
#include "rules/enums/SkillEnums.h"

namespace qz {
struct BuffInfo;
}

namespace battle {

class Actor;
class GameDataManager;
class StateHasher;

// Who gave a buff.
struct BuffSource {
  std::optional<int> tag;
  std::optional<int> playerId;
};

class BuffBase : public std::enable_shared_from_this<BuffBase> {
 public:
  BuffBase(Actor& actor, const qz::BuffInfo& info, BuffSource source);
  virtual ~BuffBase() = default;
  BuffBase(const BuffBase&) = delete;
  BuffBase& operator=(const BuffBase&) = delete;

  // OnEnter runs before the buff is stored and DidEnter after; OnExit after it is taken out.
  virtual void OnEnter();
  virtual void DidEnter() {}
  virtual void OnExit();
  // Counts the buff's time, and marks it removed when that is up.
  void Update(double dt);

  int GetTag() const { return iTag_; }
  int GetID() const;
  qz::BuffType GetType() const;
  // Counted from 1; a value that the row lacks is 0.
  double GetValue(int position = 1) const;
  Actor* GetActor() const { return FindActor(iTag_); }
  Actor* GetSourceActor() const { return FindActor(source_.tag); }

  // A marked buff works on until the manager's next update takes it out.
  virtual void SetRemove() { bRemove_ = true; }
  bool IsRemove() const { return bRemove_; }
  // Whether the buff has a time limit.
  bool IsAutoRemove() const;
  void ResetTime(double seconds) { fTime_ = seconds; }

  void DumpInfo() const;
  virtual void Hash(StateHasher& hasher) const;

 protected:
  // The kind's change, and its undoing.
  virtual void Apply(Actor&) {}
  virtual void Undo(Actor&) {}

  // The carrier, as the source of what it passes on.
  BuffSource AsSource() const { return {iTag_, belongPlayerId_}; }

  GameDataManager& battle_;
  const qz::BuffInfo& info_;
  const BuffSource source_;

 private:
  Actor* FindActor(std::optional<int> tag) const;

  const int iTag_;
  const qz::WorldType worldType_;
  const std::optional<int> belongPlayerId_;
  double fTime_;
  double fStartTime_ = 0;
  bool bRemove_ = false;
};

// The buffs of one carrier by type, each list in the order added and holding marked buffs until
// they leave.
using BuffList = std::vector<std::shared_ptr<BuffBase>>;
using BuffsByType = std::map<qz::BuffType, BuffList>;

}  // namespace battle
