// The steps that shape how an effect looks and sounds, and that time its chain.
#pragma once

#include "battle/effect/attribute/AttributeBase.h"

namespace battle {

// Plays a clip of a skeleton or frames effect. A looping clip is over at once.
class AnimateAttribute final : public AttributeBase {
 public:
  AnimateAttribute(EffectBase& effect, const AttributeInfo& record);

 private:
  void Start() override;
  void Step(double dt) override;

  double aniDuration_ = 0;
};

class FadeAttribute final : public AttributeBase {
 public:
  using AttributeBase::AttributeBase;

 private:
  void Start() override;
  void Step(double dt) override;
};

class ScaleAttribute final : public AttributeBase {
 public:
  using AttributeBase::AttributeBase;

 private:
  void Start() override;
  void Step(double dt) override;

  qz::Point begin_;
  qz::Point goal_;
};

// Lets the next step start at once, whatever its `timeNext`.
class VisibleAttribute final : public AttributeBase {
 public:
  using AttributeBase::AttributeBase;

  void SetOver() override;

 private:
  void Start() override;
};

class LoadTextureAttribute final : public AttributeBase {
 public:
  using AttributeBase::AttributeBase;

 private:
  void Start() override;
};

// Mirrors the content on the toss of a coin.
class TurnAutoAttribute final : public AttributeBase {
 public:
  using AttributeBase::AttributeBase;

 private:
  void Start() override;
};

// Waits for `timeNext`. Its clock is tested before it grows, so it ends one update late.
class DelayAttribute final : public AttributeBase {
 public:
  using AttributeBase::AttributeBase;

  void Update(double dt) override;

 private:
  void Start() override { waited_ = 0; }

  double waited_ = 0;
};

// Sets the remove mark of another step.
class RemoveAttribute final : public AttributeBase {
 public:
  using AttributeBase::AttributeBase;

 private:
  void Start() override;
  void Step(double dt) override;
};

class SoundPlayAttribute final : public AttributeBase {
 public:
  using AttributeBase::AttributeBase;

 private:
  void Start() override;
};

class SoundStopAttribute final : public AttributeBase {
 public:
  using AttributeBase::AttributeBase;

 private:
  void Start() override;
};

}  // namespace battle
