/*
 * Runs the life cycle that all steps share: Active starts a step, Update advances its clock and
 * SetOver ends it. Being over and releasing the next step are separate flags, so a step may let
 * its successor start while it still runs. Derived kinds hook in through Start, Step and
 * WorksWhenOver.
 */
#include "battle/effect/attribute/AttributeBase.h"

#include "battle/StateHasher.h"
#include "battle/effect/EffectBase.h"
#include "battle/math/Heading.h"

namespace battle {

// values_ is a copy but record_ a reference, so the record must outlive the step; Reset copies
// from it again.
AttributeBase::AttributeBase(EffectBase& effect, const AttributeInfo& record)
    : pEffect_(effect), record_(record), values_(record), iTag_(record.tag) {}

void AttributeBase::Active() {
  progress_.bActive = true;
  Start();
}

void AttributeBase::Update(double dt) {
  if (!IsActive()) return;
  progress_.elapsed += dt;
  // With timeNext 0.5 and updates of 0.2, the third update releases the next step, at 0.6. A
  // negative timeNext is not compared with the clock.
  if (values_.timeNext >= 0 && Elapsed() >= values_.timeNext) ReleaseNext();
  if (!IsOver() || WorksWhenOver()) Step(dt);
}

void AttributeBase::SetOver() {
  progress_.bOver = true;
  if (values_.timeNext == kWhenOver) ReleaseNext();
}

void AttributeBase::Reset() {
  values_ = record_;
  progress_ = {};
}

void AttributeBase::Face(qz::Point from, qz::Point to) {
  if (values_.rotate && from != to) pEffect_.setRotation(GetAzimuth(from, to));
}

void AttributeBase::MoveFacing(qz::Point position) {
  Face(pEffect_.GetPosition(), position);
  pEffect_.SetPosition(position);
}

void AttributeBase::EndAt(qz::Point position) {
  pEffect_.SetPosition(position);
  SetOver();
}

void AttributeBase::Hash(StateHasher& hasher) const {
  hasher.Add(IsActive(), IsOver(), IsExecuteNextAttribute(), Elapsed());
}

}  // namespace battle
