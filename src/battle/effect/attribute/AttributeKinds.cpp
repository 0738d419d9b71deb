/*
 * Links the codes and names of attribute kinds to their classes through one table.
 * FindAttributeType turns a name into a code, and MakeAttribute turns the code of a record into a
 * step object, both by searching that table. A kind needs its row here to be found by name and to
 * be built.
 */
#include "battle/effect/attribute/AttributeKinds.h"

#include <algorithm>

#include "battle/effect/attribute/PlacementAttributes.h"
#include "battle/effect/attribute/PresentationAttributes.h"
#include "battle/effect/attribute/StrikeAttributes.h"
#include "battle/effect/attribute/TravelAttributes.h"

namespace battle {
namespace {

using qz::AttributeType;

struct AttributeKind {
  AttributeType type;
  std::string_view name;
  std::unique_ptr<AttributeBase> (*make)(EffectBase&, const AttributeInfo&);
};

// A constructor has no address that a table could hold, so this function stands in for it. Kind
// must be constructible from an effect and a record.
template <typename Kind>
std::unique_ptr<AttributeBase> Make(EffectBase& effect, const AttributeInfo& record) {
  return std::make_unique<Kind>(effect, record);
}

// The strings are matched against the text of the effect tables, so changing one makes existing
// rows unreadable. Some differ from the class name: "PlaySound" builds a SoundPlayAttribute. The
// order of rows is free, as lookups compare the fields and not the index.
constexpr AttributeKind kKinds[] = {
    {AttributeType::Move, "Move", Make<MoveAttribute>},
    {AttributeType::Attack, "Attack", Make<AttackAttribute>},
    {AttributeType::RangeAttack, "RangeAttack", Make<RangeAttackAttribute>},
    {AttributeType::Animate, "Animate", Make<AnimateAttribute>},
    {AttributeType::Place, "Place", Make<PlaceAttribute>},
    {AttributeType::Fade, "Fade", Make<FadeAttribute>},
    {AttributeType::Collide, "Collide", Make<CollideAttribute>},
    {AttributeType::Parabola, "Parabola", Make<ParabolaAttribute>},
    {AttributeType::Visible, "Visible", Make<VisibleAttribute>},
    {AttributeType::Delay, "Delay", Make<DelayAttribute>},
    {AttributeType::Revolve, "Revolve", Make<RevolveAttribute>},
    {AttributeType::Turn, "Turn", Make<TurnAttribute>},
    {AttributeType::SinMove, "SinMove", Make<SinMoveAttribute>},
    {AttributeType::NewEffect, "NewEffect", Make<NewEffectAttribute>},
    {AttributeType::Rotate, "Rotate", Make<RotateAttribute>},
    {AttributeType::Link, "Link", Make<LinkAttribute>},
    {AttributeType::Follow, "Follow", Make<FollowAttribute>},
    {AttributeType::Scale, "Scale", Make<ScaleAttribute>},
    {AttributeType::Track, "Track", Make<TrackAttribute>},
    {AttributeType::PathTrack, "PathTrack", Make<PathTrackAttribute>},
    {AttributeType::RemoveAttri, "RemoveAttri", Make<RemoveAttribute>},
    {AttributeType::PlaySound, "PlaySound", Make<SoundPlayAttribute>},
    {AttributeType::StopSound, "StopSound", Make<SoundStopAttribute>},
    {AttributeType::TurnAuto, "TurnAuto", Make<TurnAutoAttribute>},
    {AttributeType::LoadTexture, "LoadTexture", Make<LoadTextureAttribute>},
};

}  // namespace

std::unique_ptr<AttributeBase> MakeAttribute(EffectBase& effect, const AttributeInfo& record) {
  const auto kind = std::ranges::find(kKinds, record.type, &AttributeKind::type);
  // A number given as a type is not looked up when the table is read, so a code without a row can
  // get this far, and callers must expect null.
  return kind == std::end(kKinds) ? nullptr : kind->make(effect, record);
}

std::optional<AttributeType> FindAttributeType(std::string_view name) {
  // The match is exact, case included. No match ends in the table reader's "unknown type" error,
  // which drops the row.
  const auto kind = std::ranges::find(kKinds, name, &AttributeKind::name);
  if (kind == std::end(kKinds)) return std::nullopt;
  return kind->type;
}

}  // namespace battle
