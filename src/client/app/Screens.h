// The requests that open screens: `g_MC->OpenModule(screen::Hero{.heroId = 110})`. Each names its
// screen id and carries its arguments. Those that carry battle data are in client/battle.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/app/Prelude.h"
#include "rules/Items.h"
#include "rules/enums/BattleEnums.h"
#include "rules/enums/InterfaceEnums.h"
#include "rules/enums/ItemEnums.h"
#include "rules/enums/SkillEnums.h"
#include "rules/enums/SocialEnums.h"

namespace client::screen {

// ---- Scenes, for RunScene ----

struct Healthy {};
struct Login {};
struct MainMenu {};
// Resets the managers on the way to the login or the main menu.
struct Clear {
  qz::SceneType nextSceneType = qz::SceneType::Main;
};
// One of the tutorial's battles.
struct GuideBattle {
  int missionId = 0;
};

// ---- Pop-ups that the router does not list, for PopUp ----

struct BoxReveal {
  std::vector<qz::ItemAmount> items;
};
struct TaskComplete {};
struct RankReset {};
// The stars won in a ranked battle; a tap after them leaves for the main menu.
struct RankEffect {
  int lastStar = 0;
  int lastRank = 0;  // the place on the leaderboard
  int star = 0;
  int rank = 0;
  qz::BattleKind battleType = qz::BattleKind::Single;
};
// A new best star count has unlocked the portrait `id`.
struct RankUp {
  int last_star = 0;
  int now_star = 0;
  int id = 0;
};

// ---- Login and main menu ----

struct Setting {
  static constexpr auto kId = qz::UIModule::Setting;
};
struct Name {
  static constexpr auto kId = qz::UIModule::Name;
};

// ---- Collection and profile ----

struct Strengthen {
  static constexpr auto kId = qz::UIModule::Strengthen;
};
struct Hero {
  static constexpr auto kId = qz::UIModule::Hero;
  std::optional<int> heroId;  // the table id of the hero to select
};
struct HeroUnlock {
  static constexpr auto kId = qz::UIModule::HeroUnlock;
  int heroId = 0;
  Vec2 iconPos;  // in the world: where the new hero flies to
};
struct HeroUpgrade {
  static constexpr auto kId = qz::UIModule::HeroUpgrade;
  int id = 0;  // of the player's record of the hero
};
struct HeroSkill {
  static constexpr auto kId = qz::UIModule::HeroSkill;
  int heroId = 0;  // of the player's record
  qz::HeroSkillType type = qz::HeroSkillType::Halo;
  int heroHid = 0;  // of the hero table
};
struct SkillLib {
  static constexpr auto kId = qz::UIModule::SkillLib;
};
struct SkillUnlock {
  static constexpr auto kId = qz::UIModule::SkillUnlock;
  int skillId = 0;
  Vec2 iconPos;
};
struct SkillUpgrade {
  static constexpr auto kId = qz::UIModule::SkillUpgrade;
  int id = 0;  // of the player's record of the skill
};
struct Unit {
  static constexpr auto kId = qz::UIModule::Unit;
  std::optional<int> id;  // of the unit to show
};
struct UnitUnlock {
  static constexpr auto kId = qz::UIModule::UnitUnlock;
  int soldierId = 0;
  Vec2 iconPos;
};
struct Unlocked {
  static constexpr auto kId = qz::UIModule::Unlocked;
  qz::ActorType type = qz::ActorType::Hero;
  int id = 0;
};
struct ArmsDetailsDlg {
  static constexpr auto kId = qz::UIModule::ArmsDetailsDlg;
  int unitId = 0;
  int level = 1;  // compared with the next
};
struct RoleDetails {
  static constexpr auto kId = qz::UIModule::RoleDetails;
  struct Player {
    int id = 0;
    std::string name;
    int image_id = 0;
  };
  std::optional<Player> player;  // nobody for the own profile
};
struct PortraitDlg {
  static constexpr auto kId = qz::UIModule::PortraitDlg;
  int max_star = 0;
  int image_id = 0;
};
struct MapSkinLayer {
  static constexpr auto kId = qz::UIModule::MapSkinLayer;
};

// ---- Matches and friends ----

struct BattleReady {
  static constexpr auto kId = qz::UIModule::BattleReady;
  bool isReconnect = false;
};
struct BattleArenaReady {
  static constexpr auto kId = qz::UIModule::BattleArenaReady;
  qz::RoomType roomType = qz::RoomType::Arena;
  std::vector<int> roles;  // the drafted units
};
struct BattleFriendReady {
  static constexpr auto kId = qz::UIModule::BattleFriendReady;
  bool bSend = false;  // this player is the challenger
  std::string fid;
};
struct BattleTeamReady {
  static constexpr auto kId = qz::UIModule::BattleTeamReady;
  bool isMaster = false;
};
struct Arena {
  static constexpr auto kId = qz::UIModule::Arena;
};
struct TeamReadyRoom {
  static constexpr auto kId = qz::UIModule::TeamReadyRoom;
  bool isMaster = false;
  int team_id = 0;
  std::string friendId;  // who invited this player
};
struct TeamInvite {
  static constexpr auto kId = qz::UIModule::TeamInvite;
  std::string invite_uid;
  int team_id = 0;
};
struct Rank {
  static constexpr auto kId = qz::UIModule::Rank;
};
struct Video {
  static constexpr auto kId = qz::UIModule::Video;
};
struct PrepareVideo {
  static constexpr auto kId = qz::UIModule::PrepareVideo;
  std::string path;  // of the replay, on the server
};
struct Friend {
  static constexpr auto kId = qz::UIModule::Friend;
};
struct ChatDlg {
  static constexpr auto kId = qz::UIModule::ChatDlg;
  std::optional<std::string> fid;  // the friend to talk to
};
struct Mail {
  static constexpr auto kId = qz::UIModule::Mail;
};

// ---- Missions, store and activities ----

struct Mission {
  static constexpr auto kId = qz::UIModule::Mission;
};
struct Dungeon {
  static constexpr auto kId = qz::UIModule::Dungeon;
};
struct MirrorDlg {
  static constexpr auto kId = qz::UIModule::MirrorDlg;
};
struct Task {
  static constexpr auto kId = qz::UIModule::Task;
};
struct Store {
  static constexpr auto kId = qz::UIModule::Store;
  std::optional<qz::BuyType> tab;
};
struct StoreDiamonds {
  static constexpr auto kId = qz::UIModule::StoreDiamonds;
  std::optional<qz::BuyType> tab;  // Gold or WarGold
};
struct ItemDetail {
  static constexpr auto kId = qz::UIModule::ItemDetail;
  enum class ShowType { Bag = 1, Mall = 2 };
  int itemId = 0;
  ShowType showType = ShowType::Mall;
};
struct OpenBox {
  static constexpr auto kId = qz::UIModule::OpenBox;
  int item_id = 0;
  std::optional<int> position;  // the chest's slot; none for a preview
};
struct ChestDetails {
  static constexpr auto kId = qz::UIModule::ChestDetails;
  int item_id = 0;
};
struct ExchangeItem {
  static constexpr auto kId = qz::UIModule::ExchangeItem;
  int itemId = 0;  // of the debris
};
struct Activity {
  static constexpr auto kId = qz::UIModule::Activity;
  std::optional<int> tab;  // both count from 1
  std::optional<int> page;
};
struct NewSignIn {
  static constexpr auto kId = qz::UIModule::NewSignIn;
};
struct NewRedeem {
  static constexpr auto kId = qz::UIModule::NewRedeem;
};

// ---- Within a battle ----

struct BuyMonster {
  static constexpr auto kId = qz::UIModule::BuyMonster;
};
struct Pause {
  static constexpr auto kId = qz::UIModule::Pause;
};
struct AskYield {
  static constexpr auto kId = qz::UIModule::AskYield;
};
struct CareerRes {
  static constexpr auto kId = qz::UIModule::CareerRes;
};

}  // namespace client::screen
