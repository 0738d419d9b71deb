// One step of an effect's timeline. It is started, updated in every frame from then on (also when
// it is over), and decides when the step after it may start.
#pragma once

#include "battle/effect/EffectInfo.h"

namespace battle {

class EffectBase;
class StateHasher;

class AttributeBase {
 public:
  AttributeBase(EffectBase& effect, const AttributeInfo& record);
  virtual ~AttributeBase() = default;
  AttributeBase(const AttributeBase&) = delete;
  AttributeBase& operator=(const AttributeBase&) = delete;

  virtual void Active();
  virtual void Update(double dt);
  virtual void SetOver();
  // Back to the record's values, for the next use of the effect.
  virtual void Reset();

  bool IsActive() const { return progress_.bActive; }
  bool IsOver() const { return progress_.bOver; }
  bool IsExecuteNextAttribute() const { return progress_.bExecuteNextAttribute; }
  qz::AttributeType GetType() const { return record_.type; }
  int GetTag() const { return iTag_; }
  void SetTag(int tag) { iTag_ = tag; }
  // A mark only: the timeline goes on running a marked step.
  void SetRemove(bool remove) { progress_.isRemove = remove; }
  bool IsRemove() const { return progress_.isRemove; }

  // The working copy of the record, which a skill may change before it attaches the effect.
  AttributeInfo& Values() { return values_; }

  void Hash(StateHasher& hasher) const;

 protected:
  // The kind's own work: when it is started, and in each frame until it is over.
  virtual void Start() {}
  virtual void Step(double /*dt*/) {}
  // For kinds that count as over from the start and go on working.
  virtual bool WorksWhenOver() const { return false; }

  void ReleaseNext() { progress_.bExecuteNextAttribute = true; }
  // Seconds of updates since the start, the current one included.
  double Elapsed() const { return progress_.elapsed; }
  // With `rotate` set, turns the effect to look from one point to the other.
  void Face(qz::Point from, qz::Point to);
  // Moves the effect, facing the way it goes.
  void MoveFacing(qz::Point position);
  void EndAt(qz::Point position);

  EffectBase& pEffect_;
  const AttributeInfo& record_;
  AttributeInfo values_;

 private:
  struct Progress {
    bool bActive = false;
    bool bOver = false;
    bool bExecuteNextAttribute = false;
    bool isRemove = false;
    double elapsed = 0;
  };

  int iTag_;
  Progress progress_;
};

}  // namespace battle
