/*
 * Changes a player's record in place, on behalf of the features that share these operations.
 * Rewards run through Grant, which opens chests and passes the outcome to AddItem, where map skins
 * become skin entries and the rest is added to capped counts. Progress towards goals goes through
 * Count, which adds up, or Reach, which keeps a maximum. Heroes, skills, boxes and mails draw
 * their ids from one rising counter in the record.
 */
#include "server/player/Player.h"

#include <algorithm>

#include "protocol/Form.h"
#include "rules/Chests.h"
#include "rules/Growth.h"
#include "rules/Shortage.h"
#include "server/Calendar.h"
#include "server/Content.h"
#include "server/Lists.h"
#include "server/Text.h"
#include "server/player/ChestDraw.h"

namespace server {
namespace {

using qz::BattleKind;
using qz::ErrorCode;

constexpr int kFirstPortrait = 1;
constexpr int kAdvertsPerDay = 5;
constexpr int kTutorialChest = 40007;
constexpr int kFirstTutorial = 101;
constexpr int kMailsKept = 50;
constexpr std::int64_t kMaxCount = 999'999'999;

// Adds in 64 bits, so the sum cannot overflow an int before it is capped: 999,999,990 plus 20
// gives 999,999,999.
int CappedSum(int count, int gain) {
  return static_cast<int>(std::min(std::int64_t{count} + gain, kMaxCount));
}

}  // namespace

void Player::Outfit() {
  record.set_created(calendar_.Now());
  User().set_image_id(kFirstPortrait);
  AddHero(kStartingHero);
  for (const auto& [id, unit] : content_.tables->strong.GetSoldierStrongInfos()) {
    if (unit.next_unlock == 0) AddUnit(id);
  }
  for (const auto& [skin, kind] : {std::pair(qz::ItemID::DefaultSingleSkin, BattleKind::Single),
                                   std::pair(qz::ItemID::DefaultDoubleSkin, BattleKind::Double)}) {
    AddSkin(skin);
    // AddSkin appends, so the last entry is the skin just added. This relies on the record being
    // new: a skin already owned would add nothing.
    record.mutable_skins()->rbegin()->set_use(qz::ToInt(kind));
    Stats(kind).set_type(qz::ToInt(kind));
  }
  for (int position = 1; position <= qz::kBoxSlots; ++position) {
    war::BoxProto& box = *record.add_boxes();
    // The item id stays 0, which is how StoreChest recognises an empty slot.
    box.set_id(NewRecordId());
    box.set_position(position);
  }
}

// Time only moves forward here: setting the clock back must not offer a day's rewards again.
void Player::CatchUp() {
  // Clearing today also drops the day's progress that Count keeps there; the all-time progress
  // stays.
  if (const int today = calendar_.Today(); today > record.today().day()) {
    record.clear_today();
    record.mutable_today()->set_day(today);
    User().set_advertis(kAdvertsPerDay);
  }
  if (const int month = calendar_.Month(); month > record.this_month().month()) {
    record.clear_this_month();
    record.mutable_this_month()->set_month(month);
    User().set_sign_month(0);
    User().set_reset(record.single_stats().star() > 0 || record.double_stats().star() > 0);
  }
}

// Checks the whole price before taking anything, so a shortage of the last item leaves the record
// as it was.
ErrorCode Player::Pay(const Items& price) {
  for (const auto& [itemId, num] : price) {
    if (CountIn(record.items(), itemId) < num) return qz::LackOf(itemId);
  }
  for (const auto& [itemId, num] : price) {
    // Without this a negative amount would add items, and a zero one would leave an empty entry in
    // the map.
    if (num <= 0) continue;
    (*record.mutable_items())[itemId] -= num;
    if (itemId == qz::ItemID::Diamond) LogSpending(num);
  }
  return ErrorCode::SUCCESS;
}

// One entry an hour keeps the log, which travels with every join, small.
void Player::LogSpending(int diamonds) {
  auto& log = *record.mutable_this_month()->mutable_spending();
  const qz::TimeStamp now = calendar_.Now();
  // The hour runs from the time of the last entry, not from the clock's full hour. The test for an
  // empty log must come first, as there is no last entry to read then.
  if (log.empty() || now - log.rbegin()->time() >= qz::kSecondsPerHour) log.Add()->set_time(now);
  // Spending is kept as a negative number: 30 diamonds and then 20 within the hour leave one entry
  // of -50.
  log.rbegin()->set_num(log.rbegin()->num() - diamonds);
}

// A chest is replaced by its contents, drawn anew for each one of its count, and is not itself
// stored. What is drawn is not looked up as a chest again. Experience stays in the returned list
// although AddItem stores none of it.
Player::Items Player::Grant(const Items& items) {
  Items gained;
  for (const qz::ItemAmount& item : items) {
    const qz::ChestInfo* chest = qz::GetChestInfo(item.itemId);
    if (!chest) gained.push_back(item);
    for (int opened = 0; chest && opened < item.num; ++opened) {
      std::ranges::copy(DrawChest(*chest, content_.debris, dice_), std::back_inserter(gained));
      Count(Deed::ChestOpened);
    }
  }
  for (const qz::ItemAmount& item : gained) AddItem(item);
  return gained;
}

void Player::AddItem(qz::ItemAmount item) {
  // Experience is listed among a mission's rewards, but goes to its units.
  if (item.num <= 0 || item.itemId == qz::ItemID::Exp) return;
  // A skin is owned or not, so its amount is ignored.
  if (content_.tables->missions.GetMapSkinInfo(item.itemId)) return AddSkin(item.itemId);
  int& count = (*record.mutable_items())[item.itemId];
  count = CappedSum(count, item.num);
}

void Player::AddHero(int heroId) {
  const qz::ActorInfo* info = content_.tables->actors.GetHeroInfo(heroId);
  if (!info || FindBy(record.heroes(), &war::HeroProto::hid, heroId)) return;
  war::HeroProto& hero = *record.add_heroes();
  hero.set_id(NewRecordId());
  hero.set_hid(heroId);
  hero.set_star(1);
  // The hero refers to its halo skill by the record id that AddSkill returns, not by the skill's
  // id in the tables.
  hero.set_halo_skill(AddSkill(info->born_skill));
  // The lookup cannot fail, because AddSkill has either found the skill or just added it. One that
  // was already owned gets equipped as well.
  FindBy(*record.mutable_skills(), &war::SkillProto::id, hero.halo_skill())->set_isequipped(1);
  Count(Deed::HeroOwned);
}

int Player::AddSkill(int skillId) {
  if (const auto* owned = FindBy(record.skills(), &war::SkillProto::skill_id, skillId)) {
    return owned->id();
  }
  war::SkillProto& skill = *record.add_skills();
  skill.set_id(NewRecordId());
  skill.set_skill_id(skillId);
  skill.set_star(1);
  return skill.id();
}

void Player::AddUnit(int unitId) {
  if (FindBy(record.units(), &war::RoleProto::role_id, unitId)) return;
  war::RoleProto& unit = *record.add_units();
  unit.set_role_id(unitId);
  unit.set_level(1);
  Count(Deed::UnitOwned);
}

void Player::AddSkin(int itemId) {
  if (FindBy(record.skins(), &war::MapSkinProto::map_id, itemId)) return;
  record.add_skins()->set_map_id(itemId);
}

void Player::TrainUnit(int unitId, int exp) {
  war::RoleProto* unit = FindBy(*record.mutable_units(), &war::RoleProto::role_id, unitId);
  const qz::SoldierStrongInfo* info = content_.tables->strong.GetSoldierStrongInfo(unitId);
  const int maxLevel = content_.constants.ROLE_MAX_LEVEL;
  // A unit the player does not own, one missing from the table or one at the top level gains
  // nothing, and the experience is dropped.
  if (!unit || !info || unit->level() >= maxLevel) return;
  const qz::UnitLevel trained =
      qz::CalSoldierUpgrade({unit->level(), unit->exp()}, info->quality, exp, maxLevel);
  unit->set_level(trained.level);
  unit->set_exp(trained.exp);
}

void Player::StoreChest(int chestId) {
  war::BoxProto* box = FindBy(*record.mutable_boxes(), &war::BoxProto::item_id, 0);
  if (!box) return;
  box->set_item_id(chestId);
  box->set_type(qz::ToInt(qz::BoxState::Normal));
}

void Player::AddMail(std::string_view title, std::string_view text, const Items& attachment) {
  auto& mails = *record.mutable_mails();
  // Mails are appended, so the first done one is the oldest. Only done mails make room: when there
  // is none, the list grows past kMailsKept.
  const auto oldestDone = std::ranges::find(mails, qz::kDoneMail, &war::MailProto::type);
  if (mails.size() >= kMailsKept && oldestDone != mails.end()) mails.erase(oldestDone);

  war::MailProto& mail = *mails.Add();
  mail.set_id(NewRecordId());
  mail.set_type(qz::kNewMail);
  mail.set_title(std::string(title));
  mail.set_time(calendar_.Now());
  mail.set_content(protocol::UrlEncode(text));
  mail.set_affix(qz::MakeItemStr(attachment));
}

void Player::WinTutorial(int battleId) {
  if (Contains(record.tutorials_won(), battleId)) return;
  record.add_tutorials_won(battleId);
  // Reach keeps the highest battle id: winning 103 and then 102 leaves 103.
  Reach(Deed::TutorialWon, battleId);
  if (battleId == kFirstTutorial) StoreChest(kTutorialChest);
}

// Adds to the all-time progress and to today's, which CatchUp clears when the day changes.
void Player::Count(Deed deed, int times) {
  for (auto* progress : {record.mutable_progress(), record.mutable_today()->mutable_progress()}) {
    int& count = (*progress)[qz::ToInt(deed)];
    count = CappedSum(count, times);
  }
}

// Touches only the all-time progress. A deed not seen before starts at 0.
void Player::Reach(Deed deed, int value) {
  int& best = (*record.mutable_progress())[qz::ToInt(deed)];
  best = std::max(best, value);
}

war::BattleStatsProto& Player::Stats(BattleKind kind) {
  return kind == BattleKind::Double ? *record.mutable_double_stats()
                                    : *record.mutable_single_stats();
}

// The counter only goes up, so an id is not given twice within a record. The search for new mails
// in Pushes.cpp depends on that.
int Player::NewRecordId() {
  record.set_last_record_id(record.last_record_id() + 1);
  return record.last_record_id();
}

}  // namespace server
