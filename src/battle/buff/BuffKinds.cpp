/*
 * Creates the buff object that fits a row's type. MakeBuff searches a constant table of function
 * pointers, each an instance of one template that passes the actor, row and source to a
 * constructor. The new buff is neither entered nor stored here; that is left to the caller.
 */
#include "battle/buff/BuffKinds.h"

#include <algorithm>

#include "battle/buff/HpVaryBuff.h"
#include "battle/buff/LinkageBuff.h"
#include "battle/buff/PropertyBuffs.h"
#include "battle/buff/ReflectBuff.h"
#include "battle/buff/ShieldBuff.h"
#include "battle/buff/StatusBuffs.h"
#include "rules/tables/BuffInfoManager.h"

namespace battle {
namespace {

using qz::BuffType;
using qz::Property;

// All makers must have this one signature, so whatever else a class needs is fixed in its maker as
// a template argument.
struct BuffKind {
  BuffType type;
  std::shared_ptr<BuffBase> (*make)(Actor&, const qz::BuffInfo&, BuffSource);
};

template <typename Kind, auto... kArguments>
std::shared_ptr<BuffBase> Make(Actor& actor, const qz::BuffInfo& info, BuffSource source) {
  // The extra arguments follow the three common ones, and a Kind's constructor must take them in
  // that order.
  return std::make_shared<Kind>(actor, info, source, kArguments...);
}

// These give a maker a short name for the table: kRatioOf<Property::Atk> builds a PropertyBuff
// with Atk and VaryType::Ratio as its last two arguments.
template <Property kProperty>
constexpr auto kRatioOf = Make<PropertyBuff, kProperty, PropertyBuff::VaryType::Ratio>;
template <Property kProperty>
constexpr auto kValueOf = Make<PropertyBuff, kProperty, PropertyBuff::VaryType::Value>;

// BuffManager's ForEachOf and GetFirst cast to the class their caller names, without a check.
// Giving a type another class here therefore means changing the callers that name the old one. The
// search stops at the first match, so a second row for a type would have no effect.
constexpr BuffKind kBuffDict[] = {
    {BuffType::Trapped, Make<TrappedBuff>},
    {BuffType::Hex, Make<TrappedBuff>},
    {BuffType::Zombie, Make<ZombieBuff>},
    {BuffType::Hurtless, Make<HurtlessBuff>},
    {BuffType::Shield, Make<ShieldBuff>},
    {BuffType::Shield_P, Make<ShieldBuff>},
    {BuffType::Peace, Make<PeaceBuff>},
    {BuffType::Hiding, Make<HidingBuff>},
    {BuffType::Charmed, Make<CharmedBuff>},
    {BuffType::Taunted, Make<TauntedBuff>},
    {BuffType::SkillCDVary, Make<SkillCDBuff>},
    {BuffType::SkillRatioVary, Make<SkillRatioBuff>},
    {BuffType::HpMaxAdd, Make<MaxHPVaryBuff>},
    {BuffType::AttackCauseBuff, Make<LinkageBuff>},
    {BuffType::HurtCauseBuff, Make<LinkageBuff>},
    {BuffType::HpVary_P, Make<HpVaryBuff>},
    {BuffType::HpVary_V, Make<HpVaryBuff>},
    {BuffType::Rebound, Make<ReflectBuff>},
    {BuffType::ReboundSaber, Make<ReflectBuff>},
    {BuffType::ReboundArcher, Make<ReflectBuff>},
    {BuffType::ReboundCaster, Make<ReflectBuff>},
    {BuffType::AtkAdd, kRatioOf<Property::Atk>},
    {BuffType::DefVary, kValueOf<Property::Def>},
    {BuffType::AtkSpVary_P, kRatioOf<Property::AtkSp>},
    {BuffType::SpVary_P, kRatioOf<Property::Speed>},
    {BuffType::CritVary_V, kValueOf<Property::Crit>},
    {BuffType::DodgeVary_V, kValueOf<Property::Dodge>},
    {BuffType::HitVary_V, kValueOf<Property::Hit>},
    {BuffType::HpAbsorb, kValueOf<Property::SuckHp>},
    {BuffType::HurtVary_P, kValueOf<Property::Tenacity>},
    {BuffType::SaberHurtVary, kValueOf<Property::TenacityToSaber>},
    {BuffType::ArcherHurtVary, kValueOf<Property::TenacityToArcher>},
    {BuffType::CasterHurtVary, kValueOf<Property::TenacityToCaster>},
    {BuffType::SaberBuster, kValueOf<Property::SharpToSaber>},
    {BuffType::ArcherBuster, kValueOf<Property::SharpToArcher>},
    {BuffType::CasterBuster, kValueOf<Property::SharpToCaster>},
};

}  // namespace

std::shared_ptr<BuffBase> MakeBuff(Actor& actor, const qz::BuffInfo& info, BuffSource source) {
  const auto kind = std::ranges::find(kBuffDict, info.type, &BuffKind::type);
  // The end test must come first, since a type missing from the table leaves no row to read `make`
  // from.
  return (kind == std::end(kBuffDict) ? Make<BuffBase> : kind->make)(actor, info, source);
}

}  // namespace battle
