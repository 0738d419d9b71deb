// The buffs that put their actor into a status, and leave the rest to the actor's own rules.
#pragma once

#include "battle/buff/BuffBase.h"

namespace battle {

// Holds the actor, for as long as any trap does.
class TrappedBuff final : public BuffBase {
 public:
  using BuffBase::BuffBase;

 private:
  void Apply(Actor& actor) override;
  void Undo(Actor& actor) override;
};

// The actor stays a zombie when the buff has left.
class ZombieBuff final : public BuffBase {
 public:
  using BuffBase::BuffBase;

 private:
  void Apply(Actor& actor) override;
};

// Flags are not counted: of two buffs that set one, the first to leave turns it off, unless it has
// been replaced by a live buff of its own id.
class FlagBuff : public BuffBase {
 public:
  using BuffBase::BuffBase;

 private:
  virtual void SetFlag(Actor& actor, bool on) = 0;

  void Apply(Actor& actor) final { SetFlag(actor, true); }
  void Undo(Actor& actor) final;
};

class HurtlessBuff final : public FlagBuff {
 public:
  using FlagBuff::FlagBuff;

 private:
  void SetFlag(Actor& actor, bool on) override;
};

// The actor neither attacks nor can be attacked.
class PeaceBuff final : public FlagBuff {
 public:
  using FlagBuff::FlagBuff;

 private:
  void SetFlag(Actor& actor, bool on) override;
};

// With a value other than 0 the figure fades as well.
class HidingBuff final : public FlagBuff {
 public:
  static constexpr double kHiddenOpacity = 0.4 * 255;

  using FlagBuff::FlagBuff;

 private:
  void SetFlag(Actor& actor, bool on) override;
};

class CharmedBuff final : public FlagBuff {
 public:
  using FlagBuff::FlagBuff;

 private:
  void SetFlag(Actor& actor, bool on) override;
};

// The actor's target is the source of the buff.
class TauntedBuff final : public FlagBuff {
 public:
  using FlagBuff::FlagBuff;

 private:
  void SetFlag(Actor& actor, bool on) override;
};

}  // namespace battle
