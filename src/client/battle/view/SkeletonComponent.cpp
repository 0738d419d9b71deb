/*
 * Passes a figure's animations on to a skeleton, and lets a loop that is already running go on
 * instead of starting it over.
 */
#include "client/battle/view/SkeletonComponent.h"

#include "engine/animation/SkeletonUnit.h"

namespace client {

SkeletonComponent::SkeletonComponent(const std::string& file)
    : skeleton_(Add<SkeletonUnit>(file)) {}

bool SkeletonComponent::FindAnimation(const std::string& name) const {
  return skeleton_.FindAnimation(name);
}

void SkeletonComponent::setTimeScale(double factor) { skeleton_.setTimeScale(factor); }

void SkeletonComponent::Play(const std::string& name, bool loop, std::function<void()> callback) {
  if (!FindAnimation(name)) {
    // An animation that the skeleton lacks counts as ended at once, so that whoever waits for its
    // end can carry on.
    if (callback) callback();
    return;
  }
  if (callback) {
    skeleton_.OnComplete([name, callback = std::move(callback)](const std::string& completed) {
      if (completed == name) callback();
    });
  }
  // A walker asks for its run whenever it aims anew, and must not stumble.
  const bool goesOn = loop && looping_ && skeleton_.GetAnimation() == name;
  // Set after goesOn has read the old value. A one-shot asked for again does start over.
  looping_ = loop;
  if (!goesOn) skeleton_.PlayAni(name, loop);
}

}  // namespace client
