// The effects that code names directly; all others are named by table rows.
#pragma once

namespace battle::EffectId {

inline constexpr int kRaiseFlash = 17;
inline constexpr int kSummonFlash = 18;
inline constexpr int kHealLink = 62;
inline constexpr int kIceShot = 67;
inline constexpr int kFireShot = 68;
inline constexpr int kAirship = 83;
inline constexpr int kAirshipBomb = 84;
inline constexpr int kLightningLink = 112;
inline constexpr int kLightningMark = 113;
inline constexpr int kSweepFire = 128;
inline constexpr int kSweepHit = 129;
inline constexpr int kAirshipCircle = 193;
inline constexpr int kHealMark = 1020;
inline constexpr int kAfterimage = 1031;
// The one buff effect that goes on the map instead of on the actor.
inline constexpr int kMapWideBuff = 1048;
inline constexpr int kSpawnPuff = 2003;
inline constexpr int kHeroArrival = 2064;

}  // namespace battle::EffectId
