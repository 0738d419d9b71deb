/*
 * Copies hero and skill records into protobuf messages field by field, so a field added to a
 * record does not reach the battle's entry record until it is set here too.
 */
#include "battle/setup/ArmyRecords.h"

namespace battle {

war::HeroProto MakeHeroProto(const qz::HeroRecord& hero) {
  war::HeroProto proto;
  proto.set_id(hero.id);
  proto.set_hid(hero.hid);
  proto.set_star(hero.star);
  proto.set_halo_skill(hero.halo_skill);
  proto.set_passive_skill(hero.passive_skill);
  proto.set_active_skill(hero.active_skill);
  return proto;
}

war::SkillProto MakeSkillProto(const qz::SkillRecord& skill) {
  war::SkillProto proto;
  proto.set_id(skill.id);
  proto.set_skill_id(skill.skill_id);
  proto.set_star(skill.star);
  return proto;
}

}  // namespace battle
