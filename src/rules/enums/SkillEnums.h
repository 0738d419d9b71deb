// The kinds of skills, buffs and effects, as the tables number them.
#pragma once

#include "rules/enums/Enum.h"

namespace qz {

enum class SkillType { Normal = 0, Active = 1, Area = 2, Passive = 3, BuffPassive = 4 };

// A skill placed at the Enemy needs a target in range.
enum class SkillPosType { Self = 0, Enemy = 1 };

// The hero's slot that a collectible skill fits.
enum class HeroSkillType { Halo = 1, Passive = 2, Active = 3 };

enum class BuffType {
  ArcherBuster = 1,
  ArcherHurtVary = 2,
  AtkAdd = 3,
  AtkSpVary_P = 4,
  AttackCauseBuff = 5,
  CasterBuster = 6,
  CasterHurtVary = 7,
  Charmed = 8,
  CritVary_V = 9,
  DefVary = 10,
  DodgeVary_V = 11,
  Hex = 12,
  Hiding = 13,
  HitVary_V = 14,
  HpAbsorb = 15,
  HpMaxAdd = 16,
  HpVary_P = 17,
  HpVary_V = 18,
  HurtCauseBuff = 19,
  HurtVary_P = 20,
  Hurtless = 21,
  Peace = 22,
  Rebound = 23,
  ReboundArcher = 24,
  ReboundCaster = 25,
  ReboundSaber = 26,
  SaberBuster = 27,
  SaberHurtVary = 28,
  Shield = 29,
  Shield_P = 30,
  SkillCDVary = 31,
  SkillRatioVary = 32,
  SpVary_P = 33,
  Taunted = 34,
  Trapped = 35,
  Zombie = 36,
};

// How an effect's file is read; a Group has no file, only members.
enum class EffectType { Skeleton = 0, Particle = 1, Image = 2, Frames = 3, Group = 4 };

// The steps of an effect's timeline.
enum class AttributeType {
  Move = 0,
  Attack = 1,
  RangeAttack = 2,
  Animate = 3,
  Place = 4,
  Fade = 5,
  Collide = 6,
  Scale = 7,
  Parabola = 8,
  Visible = 9,
  Delay = 10,
  Rotate = 11,
  Turn = 12,
  Revolve = 13,
  NewEffect = 14,
  Link = 15,
  LoadTexture = 16,
  Follow = 17,
  SinMove = 18,
  Track = 19,
  PathTrack = 20,
  RemoveAttri = 21,
  OverAchievement = 22,
  TurnAuto = 23,
  PlaySound = 30,
  StopSound = 31,
};

enum class RevolveType { Relative = 0, Absolute = 1, Forever = 2 };

}  // namespace qz
