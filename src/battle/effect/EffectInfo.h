// One row of the effect tables: an effect's look, its members and its timeline of attributes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/Color.h"
#include "rules/Point.h"
#include "rules/enums/SkillEnums.h"

namespace battle {

// As a `timeNext`: the next attribute starts when this one is over.
inline constexpr double kWhenOver = -1;
// As the `time` of a Follow attribute.
inline constexpr double kWithoutEnd = -1;

// Absolute heads for the effect's target, Relative for the record's point.
enum class MoveType { Absolute = 0, Relative = 1 };
// What a parabola's `value` fixes.
enum class FixedType { Time = 0, Speed = 1 };
// Whom a Collide attribute looks for, as seen from the attacker.
enum class CollideGroup { All = 0, Self = 1, Enemy = 2 };
enum class OverType { Count = 0, Time = 1, Forever = 2 };
enum class ScaleType { Relative = 0, Absolute = 1 };
enum class PlaceType { Relative = 0, Absolute = 1, Actor = 2 };
enum class RotateType { Relative = 0, Absolute = 1, Random = 2, Forever = 3 };

// The layer of the map that an effect goes into; Y sorts it among the actors.
enum class ZType { Top = 0, Bottom = 1, Y = 2 };
// Grouped particles move with their effect; Relative ones stay where they were emitted.
enum class PositionType { Grouped = 0, Relative = 1 };

// One step of a timeline. Each kind reads only its own fields; docs/effects.md lists them.
// Times are seconds, lengths map pixels and angles degrees.
struct AttributeInfo {
  qz::AttributeType type = qz::AttributeType::Delay;
  int tag = 0;
  double timeNext = 0;
  std::optional<qz::Point> pos;

  // Travel.
  double speed = 0;
  double value = 0;
  double gravity = 30;
  double radius = 0;
  double randX = 0;
  double randY = 0;
  MoveType moveType = MoveType::Absolute;
  FixedType fixedType = FixedType::Time;
  bool rotate = false;
  bool refind = false;

  // Strikes.
  bool inherit = false;
  CollideGroup groupType = CollideGroup::All;
  OverType overType = OverType::Count;
  int newID = 0;
  int count = 1;
  std::optional<int> zorder;
  std::optional<double> damage;
  std::optional<double> fixedDamage;
  std::optional<double> width;
  std::optional<double> height;

  // Presentation.
  std::string animation;
  std::string file;
  double frameTime = 0.04;
  double time = 0;
  double fromOpacity = 0;
  double toOpacity = 0;
  qz::Point scale{1, 1};
  int frames = 1;
  ScaleType scaleType = ScaleType::Relative;
  qz::AttributeType attributeType = qz::AttributeType::Move;
  int sound = 0;
  bool loop = false;
  bool visible = false;

  // Placing and turning.
  bool bTarget = false;
  PlaceType placeType = PlaceType::Relative;
  qz::RevolveType revolveType = qz::RevolveType::Relative;
  RotateType rotateType = RotateType::Relative;
  qz::Point range;
  double offsetX = 0;
  double offsetY = 0;
  double offset = 0;
  double angle = 0;
  std::string baseBone = "bone_beiji";
  std::string targetBone = "bone_beiji";
};

// An effect that is created with another and kept beside it.
struct EffectMemberInfo {
  int id = 0;
  int count = 1;
  int zorder = 0;
  qz::Point pos;  // offset from the parent
  bool noPos = false;
  bool noRotate = false;
  std::optional<double> delayRemove;
};

// The bone at an actor's feet.
inline constexpr std::string_view kRootBone = "root";

struct EffectInfo {
  int id = 0;
  std::string name;
  // The content's resource, without its extension.
  std::string file;
  // A Group has no content kind and builds no effect.
  qz::EffectType type = qz::EffectType::Group;
  bool overRemove = false;
  qz::Point scale{1, 1};
  ZType zType = ZType::Top;
  // Where on an actor it sits; a row that names none sits at the feet, as "root" does.
  std::optional<std::string> bone;

  // What an actor that wears the effect for a buff does to itself.
  std::optional<Color> color;
  std::optional<double> actorScale;
  std::optional<int> actorOpa;

  PositionType posType = PositionType::Relative;
  std::optional<qz::Point> anchor;
  // The content's own measure; a beam needs its width to be stretched.
  std::optional<qz::Size> size;
  std::vector<EffectMemberInfo> members;
  std::vector<AttributeInfo> attrs;
};

}  // namespace battle
