// An actor that fights: its data and buffed properties, hit points, skills and behaviour.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "battle/ActorParams.h"
#include "battle/actor/ActorBase.h"
#include "battle/buff/BuffBase.h"
#include "battle/skill/SkillManager.h"
#include "battle/state/StateManager.h"
#include "rules/tables/ActorInfo.h"

namespace battle {

class BuffVisuals;
class LinkageBuff;
class SkillBase;

// What buffs add to one property: base x (1 + ratio) + value.
struct PropertyChange {
  double ratio = 0;
  double value = 0;
};

// What buffs add to each property, each beside the property's base value, as a frame reads both.
class PropertyBuffs {
 public:
  PropertyChange& operator[](qz::Property property) { return At(property).buff; }
  const PropertyChange& operator[](qz::Property property) const { return At(property).buff; }
  // With level-ups but without buffs: the actor keeps it equal to its row's.
  double GetBase(qz::Property property) const { return At(property).base; }
  void SetBase(qz::Property property, double value) { At(property).base = value; }

 private:
  struct Entry {
    PropertyChange buff;
    double base = 0;
  };

  Entry& At(qz::Property property) { return entries_[qz::ToInt(property) - 1]; }
  const Entry& At(qz::Property property) const { return entries_[qz::ToInt(property) - 1]; }

  std::array<Entry, qz::kPropertyCount> entries_;
};

// A queued change of hit points.
struct HpChange {
  double hp = 0;  // negative for a loss
  // Not a blow: nothing is reflected or stolen, and no passive answers it.
  bool isIndirect = false;
  std::optional<int> tag;       // of the attacker
  std::optional<int> playerId;  // to credit with a kill
};

class Actor : public ActorBase {
 public:
  static constexpr int kLevelAim = 3;  // the sector of a gun that is held level

  explicit Actor(const ActorIdentity& identity);
  ~Actor() override;

  // The second step of building, in which the kinds' overrides take part.
  virtual void Init(qz::ActorInfo data);

  // --- Data and properties ---

  // Its own copy of its row, with level-ups but without buffs.
  const qz::ActorInfo& GetData() const { return pData_; }
  qz::CareerType GetCareerType() const override;
  // With buffs, and not clamped.
  double GetProperty(qz::Property property) const;
  double GetAttackValue() const { return GetClamped(qz::Property::Atk); }
  double GetDefense() const { return GetClamped(qz::Property::Def); }
  double GetSpeed() const { return GetClamped(qz::Property::Speed); }  // pixels per second
  double GetCritRate() const { return GetClamped(qz::Property::Crit); }
  double GetHitRate() const { return GetClamped(qz::Property::Hit); }
  double GetDodgeRate(qz::CareerType attacker) const;
  double GetMaxHp() const;
  double GetRealMaxHp() const { return GetBase(qz::Property::HP); }
  double GetRecovery() const;  // hit points per second
  // Seconds between attacks, without buffs, and the factor that buffs put on that time.
  double GetAttackSpeed() const { return GetBase(qz::Property::AtkSp); }
  double GetAttackSpeedRatio() const;
  // Fractions of a blow. Each buff that reflects shows its effect when asked.
  double GetSuckHp() const;
  double GetReflect(qz::CareerType attacker);
  double GetViewRange() const;
  double GetViewRangeSQ() const { return GetViewRange() * GetViewRange(); }
  int GetAttackSound() const;

  // (dataBuff, the buffs' share of each property beside its base, is declared with the fields
  // below.)

  // --- Hit points ---

  double GetCurHp() const { return iCurHp_; }
  // At once, kept between 0 and the maximum; death is not tested.
  virtual void SetCurHp(double hp);
  // Queued for the start of its next update; ignored when it is dead or the amount is 0.
  virtual void ChangeHp(double amount, bool isIndirect = false, std::optional<int> tag = {},
                        std::optional<int> playerId = {});
  // The fill of its health bar, 0 to 100.
  double GetHpPercentage() const;
  virtual bool HasHpBar() const { return true; }

  bool IsDead() const final { return iCurHp_ <= 0; }
  bool IsCanAttacked() const override;
  bool IsCanBuffed() const override { return !IsZombie(); }
  bool IsCanBeMoved() const override { return true; }

  virtual void OnDead(Actor* killer, std::optional<int> playerId);
  void OnKillEnemy(int victimTag);

  // --- Buffs ---

  // Its entry in the battle's buffs, null while it holds none; the buff manager keeps it.
  BuffsByType* HeldBuffs() const { return heldBuffs_; }
  void LinkBuffs(BuffsByType* buffs) { heldBuffs_ = buffs; }

  // --- Life on the map ---

  void Update(double dt) override;
  void UpdateLogic() override;
  void SetRemove(bool remove) override;
  // Back on its tile, whole and fresh, for a new wave.
  void Reset();
  void Alive(double hp);
  void Betray(qz::GroupType group);

  // Where it walks when there is no fight: its tile, or the King for a monster.
  qz::Point GetFinalTargetPos() const { return finalTargetPos_; }
  void SetFinalTargetPos(qz::Point point) { finalTargetPos_ = point; }
  void SetTrapped(bool trapped) override;
  // Starts a knock-back slide to the point.
  void SetHitBackPos(qz::Point destination);
  std::optional<qz::Point> GetHitBackPos() const { return beHitBackPos_; }

  // --- Targets ---

  // A taunted actor takes its taunter, whatever is asked.
  void SetEnemy(const ActorBase* enemy) override;
  bool IsInViewRange(const ActorBase& target) const;
  // By the range of the current skill; false without a target.
  bool IsInAttackRange(const ActorBase* target, double extra = 0) const;
  bool IsInAttackRangeForPos(qz::Point from, qz::Point targetPos, double targetWidth,
                             double extra = 0) const;
  // A free spot from which to attack the target. Draws twice.
  qz::Point GetHole(const ActorBase& target);

  // --- Skills and behaviour ---

  SkillManager& GetSkillManager() { return skillManager_; }
  const SkillManager& GetSkillManager() const { return skillManager_; }
  StateManager& GetStateManager() { return stateManager_; }
  const StateManager& GetStateManager() const { return stateManager_; }
  void SelectPriorSkill();
  SkillBase* GetCurSkill() const;
  // Runs the current skill; `done` is called when its action is over, or at once if it is not
  // ready.
  void Attack(std::function<void()> done);
  // The snapshot of the latest attack.
  const ActorParams& GetAttackParam();
  void UpdateAttackParam();

  // --- Look ---

  // Picks the run and the facing for a step in this direction.
  void MoveAction(qz::Point step);
  // The effects that its buffs make it wear, counted by id.
  void AddBuffEffect(int effectId);
  void RemoveBuffEffect(int effectId);
  // Hides them and their tints, or shows them again.
  void SetBuffEffectsShown(bool shown);
  void SetContentSize(qz::Size size) override;
  // The aiming sector of a sniper's shot.
  int GetEnemyAzimuth() const { return kLevelAim; }

  void ActiveFocus() override;
  void InactiveFocus() override;
  // Its values and the states it has been in, for the console.
  std::string Describe() const;

  void Hash(StateHasher& hasher) const override;

 protected:
  void onEnter() override;
  void onExit() override;
  double GetAnimationSpeed(std::string_view name) const override;

  // A new row: full hit points, a new body and a new figure.
  void SetData(qz::ActorInfo data);
  // Replaces its skills by those of its data.
  virtual void InitSkill();
  double GetBase(qz::Property property) const;
  void SetBase(qz::Property property, double value);
  void AddToBase(qz::Property property, double delta);
  void ShowLevelUpMark();
  // What a tap on it opens.
  virtual bool HasMenu() const { return false; }
  virtual bool ShowsDetail() const { return true; }

 private:
  // What one frame's changes come to, and who is to thank if they kill.
  struct HpTally {
    double total = 0;
    Actor* killer = nullptr;
    std::optional<int> playerId;
  };

  double GetClamped(qz::Property property) const;
  double GetAttackRange() const;
  void UpdateHp(double dt);
  HpTally TallyChanges(double regeneration);
  void AnswerBlow(double loss, Actor* attacker, LinkageBuff* hurtCause);
  void SlideBack(double dt);

  // What every frame reads or writes, together and right after the base's fields, so that a
  // frame of many actors loads few lines of each. The managers' first fields are those that a
  // frame reads.
  double iCurHp_ = 0;
  BuffsByType* heldBuffs_ = nullptr;
  std::vector<HpChange> vChangeHPReq_;
  std::optional<qz::Point> beHitBackPos_;
  SkillManager skillManager_;
  StateManager stateManager_;
  qz::Point finalTargetPos_{-1, -1};
  std::unique_ptr<BuffVisuals> buffVisuals_;

 public:
  // A frame reads a few of its entries, each a property's base and buffs together.
  PropertyBuffs dataBuff;

 private:
  // Rarely read in a frame: names, pictures, tables of growth and costs.
  qz::ActorInfo pData_;
  std::optional<ActorParams> attackParam_;
};

}  // namespace battle
