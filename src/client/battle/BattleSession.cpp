/*
 * Builds a battle from its loading parameters and the player's own record, and owns it with its
 * server link until the next Load or ClearValue. Only network battles get a link, and its presence
 * later decides how CanSendCommands answers. The content is loaded on first use and outlives the
 * single battles.
 */
#include "client/battle/BattleSession.h"

#include "battle/Content.h"
#include "battle/setup/ArmyRecords.h"
#include "battle/setup/LoadBattle.h"
#include "client/app/App.h"
#include "client/app/Services.h"
#include "client/battle/ServerLink.h"
#include "client/net/NetManager.h"
#include "client/player/UserDataManager.h"
#include "engine/files/Package.h"
#include "engine/scene/Director.h"

namespace client {
namespace {

void AddArmy(war::BattleArenaProto& record) {
  for (const auto& [id, hero] : g_User->GetHeroData()) {
    *record.add_heroproto() = battle::MakeHeroProto(hero);
  }
  for (const auto& [id, skill] : g_User->GetSkillData()) {
    *record.add_skillproto() = battle::MakeSkillProto(skill);
  }
  for (const auto& [id, unit] : g_User->GetUnitData()) {
    war::RoleProto& proto = *record.add_roleproto();
    proto.set_role_id(unit.role_id);
    proto.set_level(unit.level);
  }
}

// Nothing when nobody is logged in.
std::optional<war::BattleArenaProto> MakeUserRecord() {
  // Checked first, as the fields below are read from the user's data.
  if (!g_User->HasUserData()) return std::nullopt;
  war::BattleArenaProto record;
  record.set_uid(g_User->GetUserData().id);
  record.set_name(g_User->GetNickname());
  record.set_image_id(g_User->GetPortrait());
  record.set_star(g_User->GetBattleData(qz::BattleKind::Single).star);
  AddArmy(record);
  return record;
}

}  // namespace

BattleSession::BattleSession() : GameControl(qz::GameControlType::EnterMap) {}

// Defined here, where ServerLink is a complete type, as the unique_ptr needs to delete it.
BattleSession::~BattleSession() = default;

BattleSession& BattleSession::GetInstance() { return *App::Get().battleSession; }

BattleSession::Loaded BattleSession::Load(const battle::LoadingParams& params) {
  // The old battle goes before the new one is made, so a failed load leaves none behind.
  ClearValue(GetType());
  battle::LoadedBattle loaded =
      battle::LoadBattle(GetContent(), qz::Rules(), params, MakeUserRecord());
  battle_ = std::move(loaded.battle);
  // The battle may be null after a failed load; the error text then goes to the caller.
  if (battle_ && battle_->room.gameType == qz::GameType::Network) {
    link_ = std::make_unique<ServerLink>(*battle_);
  }
  return {std::move(loaded.error), std::move(loaded.players)};
}

bool BattleSession::CanSendCommands() const {
  if (!battle_) return false;
  // With a link the connection decides. Without one, only the NoNetwork type accepts commands, so
  // other types without a link are refused.
  return link_ ? g_Net->IsConnected() : battle_->room.gameType == qz::GameType::NoNetwork;
}

const battle::Content& BattleSession::GetContent() {
  const App& app = App::Get();
  const auto locate = [&package = app.director->GetPackage()](const std::string& name) {
    return package.PathOf(name);
  };
  if (!content_) content_ = battle::Content::Load(locate, app.tables);
  return *content_;
}

void BattleSession::ClearValue(qz::GameControlType /*level*/) {
  // The link was made with a reference to the battle, so it has to go first.
  link_.reset();
  battle_.reset();
}

}  // namespace client
