/*
 * Runs a real battle without a screen, one game frame at a time. The constructor makes a small
 * account, loads and builds the battle and creates its driver; after that Do and FightWave are
 * what moves time on. The battle reports back through OnKingFallen and OnTrigger, whose notes
 * outlast the moment and answer how it ended.
 */
#include "content/OfflineGame.h"

#include <stdexcept>

#include "battle/Content.h"
#include "battle/TriggerEvent.h"
#include "battle/actor/King.h"
#include "battle/setup/GuideBattleSetup.h"
#include "battle/setup/LoadBattle.h"
#include "content/Shipped.h"
#include "support/Folders.h"

namespace test {
namespace {

// Five minutes of game time, so that a wave which never ends throws instead of hanging the test.
constexpr int kLongestWave = 5 * 60 * qz::GameFramesPerSecond;

war::BattleArenaProto NewAccount(const std::vector<int>& units) {
  war::BattleArenaProto account;
  account.set_uid(1);
  war::SkillProto& halo = *account.add_skillproto();
  halo.set_id(1);
  halo.set_skill_id(ShippedTables().actors.GetHeroInfo(kFirstHero)->born_skill);
  halo.set_star(1);
  war::HeroProto& hero = *account.add_heroproto();
  hero.set_id(1);
  hero.set_hid(kFirstHero);
  hero.set_star(1);
  // Refers to the entry's own id within the account, not to the skill's id in the tables.
  hero.set_halo_skill(halo.id());
  for (const int unit : units) {
    war::RoleProto& role = *account.add_roleproto();
    role.set_role_id(unit);
    role.set_level(1);
  }
  return account;
}

std::vector<int> OfferOf(qz::RoomType room, int missionId) {
  return room == qz::RoomType::Mission ? ShippedTables().missions.GetMissionInfo(missionId)->units
                                       : battle::guide_data(missionId)->playerData.front().units;
}

}  // namespace

const battle::Content& ShippedContent() {
  // Loaded on first use and then shared by every game in the process.
  static const auto content = battle::Content::Load(ResourceFolder());
  return *content;
}

OfflineGame::OfflineGame(qz::RoomType room, int missionId) : offer_(OfferOf(room, missionId)) {
  battle::LoadingParams params;
  params.roomType = room;
  params.missionId = missionId;
  auto loaded = battle::LoadBattle(ShippedContent(), ShippedTables().common.GetConstants(), params,
                                   NewAccount(offer_));
  if (!loaded.battle) throw std::runtime_error(loaded.error);
  battle_ = std::move(loaded.battle);
  // Set before the battle is built, so that nothing reported from then on is missed.
  battle_->SetObserver(this);
  battle::BuildBattle(*battle_);
  driver_ = battle::MakeDriver(*battle_);
}

const battle::PlayerBattleData& OfflineGame::purse() const {
  return battle_->economy[*battle_->room.playerId];
}

void OfflineGame::Do(const qz::BattleCommand::Data& command) {
  if (std::holds_alternative<qz::command::AddUnit>(command) ||
      std::holds_alternative<qz::command::UpUnit>(command)) {
    battle_->SendUnitCommand(command);
  } else {
    battle_->SendCommand(command);
  }
  // Runs a frame so that the command can take effect before the caller looks at the purse again.
  driver_->GameFrameTurn();
}

void OfflineGame::FightWave() {
  const int wave = battle_->waves.GetCurWave() + 1;
  for (int frame = 0; frame < kLongestWave; ++frame) {
    // The battle is usually preparing already when this is called, so the wave number is what
    // tells the next pause from the present one.
    if (IsOver() || (battle_->IsPreparing() && battle_->waves.GetCurWave() == wave)) return;
    driver_->GameFrameTurn();
  }
  throw std::runtime_error("wave " + std::to_string(wave) + " does not end");
}

bool OfflineGame::HasLost() const { return IsOver() && loser_ == battle_->room.selfWorld; }

void OfflineGame::OnKingFallen(battle::King& king) { loser_ = king.GetWorldType(); }

void OfflineGame::OnTrigger(const battle::TriggerEvent& event) {
  // Once set it stays set, as later triggers can only add to it.
  wasEnemyRouted_ |= event.eType == qz::ConditionType::AllSideClear &&
                     event.world == qz::WorldType::Right && event.group == qz::GroupType::Self;
}

}  // namespace test
