/*
 * Joins two tables that share skill ids: one says what a skill does, the other how players collect
 * and improve it. An owned skill is built by copying its base row and laying the overrides of its
 * star over the copy, so the loaded tables stay as read. Descriptions are filled in the same
 * spirit, from a list of values per star. The filters work on the base table's skill type, and
 * return record ids for owned skills but skill ids for those not owned.
 */
#include "rules/tables/SkillInfoManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "protocol/pb/SkillProto.pb.h"
#include "rules/Constants.h"
#include "rules/Log.h"
#include "rules/Text.h"
#include "rules/tables/LanguageManager.h"
#include "rules/tables/TableSource.h"

namespace qz {
namespace {

// Groups joined by ";", their ids by "#".
std::vector<std::vector<int>> ParseBuffGroups(std::string_view text) {
  // "11#12;20" gives the groups {11, 12} and {20}; an empty text gives no groups. The order of
  // groups matters, since the first is for the targets and the second for the ground.
  std::vector<std::vector<int>> groups;
  if (text.empty()) return groups;
  for (const std::string_view group : Split(text, ';')) groups.push_back(SplitIntegers(group));
  return groups;
}

SkillInfo ReadSkill(const CsvRow& row, const LanguageManager& texts) {
  return {.id = row.Int("id"),
          .name = texts.getBy(row.Text("name")),
          .desc = texts.getBy(row.Text("desc")),
          .icon = row.Text("icon"),
          .type = row.Enum<SkillType>("type"),
          .level = row.Int("level", 1),
          .cd = row.Number("cd"),
          .atk_distance = row.Number("atk_distance"),
          .damage_ratio = row.Number("damage_ratio"),
          .basic_damage = row.Number("basic_damage"),
          .range_long = row.Number("range_long"),
          .range_high = row.Number("range_high"),
          .atk_effect = row.Int("atk_effect"),
          .track_effect = row.Int("track_effect"),
          .hurt_effect = row.Int("hurt_effect"),
          .skill_name = row.Text("skill_name"),
          .duration = row.Number("duration"),
          .exe_num = row.Int("exe_num"),
          .word = row.Text("word"),
          .sounds = row.Ints("sounds"),
          .get_buff_id = row.Ints("get_buff_id"),
          .buff_id = ParseBuffGroups(row.Text("buff_id")),
          .custom_data = row.Text("custom_data"),
          .skill_pos = row.Enum<SkillPosType>("skill_pos")};
}

// "key*value" entries joined by "|".
std::map<SkillOverride, std::string> ParseOverrides(std::string_view text) {
  // "2*8|1*150" sets Cd to "8" and DamageRatio to "150". Values stay text until ApplyOverride,
  // which knows each column's form. An entry without "*" or with a key that is no integer is
  // skipped, and a repeated key keeps its last value.
  std::map<SkillOverride, std::string> overrides;
  for (const std::string_view entry : Split(text, '|')) {
    const auto pieces = Split(entry, '*');
    const auto key = ToInteger(pieces[0]);
    if (key && pieces.size() > 1) overrides[static_cast<SkillOverride>(*key)] = pieces[1];
  }
  return overrides;
}

HeroSkillInfo ReadHeroSkill(const CsvRow& row) {
  HeroSkillInfo skill{.id = row.Int("id"),
                      .quality = row.Int("quality"),
                      .type = row.Enum<HeroSkillType>("type"),
                      .unlock_cost = ParseItemCost(row.Text("unlock_cost")),
                      .star_cost = ParseItemCosts(row.Text("star_cost"))};
  // Kept in a local so that the text outlives the views that the loop takes of it.
  const std::string overrides = row.Text("property");
  // The increment comes before the first use, so the first piece belongs to star 2: "1*120:1*150"
  // gives a damage ratio of 120 at star 2 and 150 at star 3. Since ":", "|" and "*" are separators
  // here, an overriding value cannot contain them.
  int star = 1;
  for (const std::string_view piece : Split(overrides, ':')) {
    skill.property[++star] = ParseOverrides(piece);
  }
  const std::string variables = row.Text("variable");
  // Unlike the overrides, these lists begin at star 1: "10#5;20#8" gives 10 and 5 at star 1, 20
  // and 8 at star 2.
  for (const std::string_view piece : Split(variables, ';')) {
    const auto values = Split(piece, '#');
    skill.variable.emplace_back(values.begin(), values.end());
  }
  return skill;
}

// An override replaces the column's value and is not added to it; a number that cannot be read
// becomes 0. Keys outside the enum match no case and change nothing.
void ApplyOverride(SkillOverride column, const std::string& value, SkillInfo& skill) {
  switch (column) {
    case SkillOverride::DamageRatio:
      skill.damage_ratio = ToNumber(value).value_or(0);
      break;
    case SkillOverride::Cd:
      skill.cd = ToNumber(value).value_or(0);
      break;
    case SkillOverride::GetBuffId:
      skill.get_buff_id = SplitIntegers(value);
      break;
    case SkillOverride::BuffId:
      skill.buff_id = ParseBuffGroups(value);
      break;
    case SkillOverride::BasicDamage:
      skill.basic_damage = ToNumber(value).value_or(0);
      break;
    case SkillOverride::CustomData:
      skill.custom_data = value;
      break;
  }
}

}  // namespace

SkillInfoManager::SkillInfoManager(TableSource& source, const LanguageManager& texts)
    : skills_(
          source.ReadTable("skill.csv", [&](const CsvRow& row) { return ReadSkill(row, texts); })),
      heroSkills_(source.ReadTable("skill_hero.csv", ReadHeroSkill)) {}

std::optional<SkillData> SkillInfoManager::MakeSkillData(const SkillRecord& record) const {
  const HeroSkillInfo* heroSkill = GetHeroSkillInfo(record.skill_id);
  const SkillInfo* row = GetInfo(record.skill_id);
  if (!heroSkill || !row) {
    LogDebug("技能id不存在:{}", record.skill_id);
    return std::nullopt;
  }
  // The base row is copied into the result, so the overrides below touch this skill alone and not
  // the shared table.
  SkillData skill{record, heroSkill->quality, heroSkill->type, *row};
  if (skill.star >= skill.quality) skill.star = std::min(skill.star, kMaxStar);
  // From star 2 on the level follows the star; a star 1 skill keeps the level of its row.
  if (skill.star > 1) skill.skillInfo.level = skill.star;
  // Only the list of the current star is applied, without those of lower stars, because each list
  // is complete. Star 1 has no list and shows the plain row.
  if (const auto* overrides = FindIn(heroSkill->property, skill.star)) {
    for (const auto& [column, value] : *overrides) ApplyOverride(column, value, skill.skillInfo);
  }
  return skill;
}

std::optional<SkillData> SkillInfoManager::MakeSkillData(const war::SkillProto& proto) const {
  // The arguments follow the field order of SkillRecord, so isequipped lands in state, which
  // IsEquipped reads.
  return MakeSkillData(SkillRecord{proto.id(), proto.skill_id(), proto.star(), proto.isequipped()});
}

std::string SkillInfoManager::GetSkillDesc(int skillId, int star) const {
  const SkillInfo* row = GetInfo(skillId);
  if (!row) return {};
  std::string desc = row->desc;
  const HeroSkillInfo* heroSkill = GetHeroSkillInfo(skillId);
  // Clamping makes star 0 use the values of star 1. A skill without a hero row, or without a list
  // for this star, returns its description with the placeholders untouched.
  const auto* values =
      heroSkill ? AtPosition(heroSkill->variable, std::clamp(star, 1, kMaxStar)) : nullptr;
  if (!values) return desc;
  int number = 0;
  for (const std::string& value : *values) {
    // Doubled braces are fmt's escape for literal ones, so the first pass searches for "{1}". With
    // the values 10 and 5, "{1}" becomes "#10#" and "{2}" becomes "#5#".
    ReplaceAll(desc, fmt::format("{{{}}}", ++number), fmt::format("#{}#", value));
  }
  return desc;
}

bool SkillInfoManager::CheckSkillType(SkillFilter filter, SkillType type) {
  if (filter == SkillFilter::Any) return true;
  // Area is the one type that counts as active, so a Normal skill passes only the filter Any.
  if (filter == SkillFilter::Active) return type == SkillType::Area;
  return type == SkillType::Passive || type == SkillType::BuffPassive;
}

std::vector<int> SkillInfoManager::GetLearnSkills(SkillFilter filter, const SkillLibrary& owned) {
  std::vector<int> recordIds;
  for (const auto& [recordId, skill] : owned) {
    if (CheckSkillType(filter, skill.skillInfo.type)) recordIds.push_back(recordId);
  }
  return recordIds;
}

std::vector<int> SkillInfoManager::GetIdleHeroSkill(SkillFilter filter, const SkillLibrary& owned) {
  std::vector<int> recordIds = GetLearnSkills(filter, owned);
  // The ids were just taken from the same library, so at() finds each of them.
  std::erase_if(recordIds, [&owned](int recordId) { return owned.at(recordId).IsEquipped(); });
  return recordIds;
}

std::vector<int> SkillInfoManager::GetNotLearnSkills(SkillFilter filter,
                                                     const SkillLibrary& owned) const {
  std::vector<int> skillIds;
  for (const auto& [skillId, heroSkill] : heroSkills_) {
    const SkillInfo* row = GetInfo(skillId);
    // The type to filter by stands in skill.csv, so a hero skill without a row there is left out.
    if (row && CheckSkillType(filter, row->type)) skillIds.push_back(skillId);
  }
  // Owning several records of one skill does no harm: later passes find nothing more to erase.
  for (const auto& [recordId, skill] : owned) std::erase(skillIds, skill.skill_id);
  return skillIds;
}

}  // namespace qz
