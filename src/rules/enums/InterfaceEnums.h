// Scenes, screens, layers and the other kinds that arrange the interface.
#pragma once

#include "rules/enums/Enum.h"

namespace qz {

enum class SceneType { Non = 0, Login = 1, Main = 2, Battle = 3, Other = 4 };

// The level at which a manager is reset; a reset also takes every higher level.
enum class GameControlType { ExitGame = 0, Login = 1, SwichScene = 2, EnterMap = 3 };

// The kinds of reward pop-up.
enum class ShowInfo { Item = 0, Skill = 1, Honor = 2, LevelUp = 4, Weapon = 5, Achieve = 6 };

enum class SoundType { Normal, HeroSkill, Guide };

// Layer order in the running scene. Toasts use Info to Info + 9 as tags too.
namespace ZORDER {
inline constexpr int Min = 200;
inline constexpr int Pause = 300;
inline constexpr int Speak = 400;
inline constexpr int Guide = 500;
inline constexpr int Info = 600;
inline constexpr int Disconnect = 700;
}  // namespace ZORDER

// Screen ids. The tutorial's steps name those that have a number here.
enum class UIModule {
  MainMenu = 1,
  Dungeon = 33,
  TechMenu = 993,
  HeroMenu = 995,
  BattleScene = 996,
  CircleMenu = 997,
  BattleUI = 998,
  BuyMonster = 1000,

  Activity,
  Arena,
  ArmsDetailsDlg,
  AskYield,
  BattleArenaReady,
  BattleFriendReady,
  BattleReady,
  BattleTeamReady,
  CareerRes,
  ChatDlg,
  ChestDetails,
  ExchangeItem,
  FightChatMenu,
  FightOver,
  Friend,
  Hero,
  HeroSkill,
  HeroUnlock,
  HeroUpgrade,
  ItemDetail,
  KingMenu,
  Mail,
  MapSkinLayer,
  MirrorDlg,
  Mission,
  MissionDetail,
  Name,
  NewRedeem,
  NewSignIn,
  OpenBox,
  Pause,
  PortraitDlg,
  PrepareVideo,
  Rank,
  RoleDetails,
  Setting,
  SkillLib,
  SkillUnlock,
  SkillUpgrade,
  Store,
  StoreDiamonds,
  Strengthen,
  Supply,
  Task,
  TeamInvite,
  TeamReadyRoom,
  TroopTip,
  Unit,
  UnitUnlock,
  Unlocked,
  Video,
};

}  // namespace qz
