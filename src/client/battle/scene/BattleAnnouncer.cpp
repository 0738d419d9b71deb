/*
 * Turns the battle's callbacks into what the player sees and hears: events for the interface,
 * calls on the scene, map and stage, and sounds. While the seat is chasing frames, passing
 * announcements are dropped by way of IsTold, but those that stand for a lasting change still go
 * out. The frame callback updates the interface, then has the stage record the frame and the
 * sounds end theirs.
 */
#include "client/battle/scene/BattleAnnouncer.h"

#include <algorithm>
#include <utility>

#include "battle/GameDataManager.h"
#include "battle/actor/King.h"
#include "client/battle/BattleEvents.h"
#include "client/battle/BattleScreens.h"
#include "client/battle/BattleSession.h"
#include "client/battle/scene/BattleSceneBase.h"
#include "client/battle/view/Stage.h"
#include "client/guide/trigger/TriggerManager.h"
#include "client/ui/Toolkit.h"

namespace client {
namespace {

using qz::dispatchEvent;

// A Moment matters only as it happens and is dropped while catching up. A State is told even then,
// as its listeners would otherwise miss a change that lasts.
enum class Kind { Moment, State };

constexpr std::pair<Announcement, Kind> kAnnouncements[] = {
    {Announcement::Word, Kind::Moment},        {Announcement::Sound, Kind::Moment},
    {Announcement::SkillBanner, Kind::Moment}, {Announcement::ChatBubble, Kind::Moment},
    {Announcement::WaveBanner, Kind::Moment},  {Announcement::KingWarning, Kind::Moment},
    {Announcement::KingBlow, Kind::State},     {Announcement::WaveEnd, Kind::State},
};

bool IsCatchingUp() { return qz::gdMng->seat.bIsChasingFrame; }

// Dispatches the one of these events that stands for the command, if any does.
template <class... Commands>
void Announce(const qz::BattleCommand& command) {
  // get_if returns null for each type but the one the command holds, so the fold below dispatches
  // at most one event. A command of a type not listed is passed over.
  const auto tryKind = [&]<class Command>(const Command* data) {
    if (data) dispatchEvent(qz::CommandEvent<Command>{*data, command.playerId});
  };
  (tryKind(std::get_if<Commands>(&command.data)), ...);
}

}  // namespace

// An announcement missing from the table counts as a Moment: the search ends at std::end, isState
// is false, and it is told only when the battle is not catching up.
bool IsTold(Announcement announcement) {
  const auto* entry =
      std::ranges::find(kAnnouncements, announcement, &std::pair<Announcement, Kind>::first);
  const bool isState = entry != std::end(kAnnouncements) && entry->second == Kind::State;
  return isState || !IsCatchingUp();
}

BattleAnnouncer::BattleAnnouncer(BattleSceneBase& scene)
    : scene_(scene), map_(scene.GetMap()), sounds_(map_) {}

void BattleAnnouncer::OnBattleStart() { scene_.Start(); }

void BattleAnnouncer::OnWaitingForTurns(bool waiting) { scene_.OnWaitingForTurns(waiting); }

void BattleAnnouncer::OnGameFrame() {
  // The exchange stores the present state and returns the former one, so the test holds only in
  // the frame where catching up ends. States of true, true, false dispatch BATTLE_LIVE once, in
  // the third frame.
  if (std::exchange(wasCatchingUp_, IsCatchingUp()) && !wasCatchingUp_) {
    dispatchEvent(qz::BATTLE_LIVE{});
  }
  if (BattleHud* hud = scene_.GetHud()) hud->Update(qz::FrameLength);
  map_.GetStage().RecordFrame();
  sounds_.EndFrame();
}

void BattleAnnouncer::OnActorEnter(battle::ActorBase& actor) {
  // The stage is given the actor first, so that listeners to ADD_MONSTER run after it has been
  // added.
  map_.GetStage().AddActor(actor);
  if (actor.GetType() == qz::ActorType::Monster) {
    dispatchEvent(qz::ADD_MONSTER{actor.GetID(), actor.GetPosition(), actor.GetWorldType()});
  }
}

void BattleAnnouncer::OnActorExit(battle::ActorBase& actor) { map_.GetStage().RemoveActor(actor); }

void BattleAnnouncer::OnActorRemove(qz::WorldType world, int tag) {
  dispatchEvent(qz::ACTOR_REMOVE{world, tag});
}

void BattleAnnouncer::OnActorBuilt(battle::ActorBase& /*actor*/) { scene_.OnActorBuilt(); }

void BattleAnnouncer::OnSellHero() { dispatchEvent(qz::SELL_HERO{}); }

void BattleAnnouncer::OnKingBeHurt(qz::WorldType world) {
  if (IsTold(Announcement::KingBlow)) dispatchEvent(qz::KING_BE_HURT{world});
}

void BattleAnnouncer::OnKingUpdate(battle::King& king) {
  dispatchEvent(qz::KING_UPDATE{king.GetWorldType(), king.GetTag()});
}

void BattleAnnouncer::OnBattleWord(const battle::ActorBase& actor, std::string_view word) {
  if (IsTold(Announcement::Word)) map_.GetStage().ShowWord(actor, word);
}

void BattleAnnouncer::OnMagicBanner(std::string_view skillName, int heroId, qz::WorldType world) {
  if (IsTold(Announcement::SkillBanner)) {
    // The name is copied into a string because the view's text need not outlive this call.
    dispatchEvent(qz::SHOW_MAGIC_BANNER{std::string(skillName), heroId, world});
  }
}

void BattleAnnouncer::OnSound(int soundId, qz::Point at) {
  if (IsTold(Announcement::Sound)) sounds_.Play(soundId, at);
}

void BattleAnnouncer::OnLoopSound(std::uint64_t key, int soundId, qz::Point at) {
  if (IsTold(Announcement::Sound)) sounds_.PlayLoop(key, soundId, at);
}

// Unlike starting, stopping is not held back while catching up; a loop begun earlier would
// otherwise sound on after its end was announced.
void BattleAnnouncer::OnStopSound(std::uint64_t key) { sounds_.Stop(key); }

void BattleAnnouncer::OnShowActorMenu(battle::ActorBase& actor) {
  // The menu is handed the tag and type instead of the actor, along with its place converted from
  // map to world coordinates.
  const qz::ActorMenuRequest request{actor.GetTag(), actor.GetType(),
                                     map_.GetWorldPosFromMapPos(actor.GetPosition())};
  if (actor.GetType() == qz::ActorType::King) {
    dispatchEvent(qz::SHOW_KING_MENU{request});
  } else if (actor.GetType() == qz::ActorType::Soldier) {
    dispatchEvent(qz::SHOW_UNIT_MENU{request});
  } else {
    dispatchEvent(qz::SHOW_HERO_MENU{request});
  }
}

void BattleAnnouncer::OnShowActorDetail(battle::ActorBase* actor) {
  qz::SHOW_ACTOR_DETAIL event;
  // Without an actor the selection keeps its default value, and the event goes out all the same.
  if (actor) event.selection = {actor->GetTag(), actor->GetWorldType(), actor->GetType()};
  dispatchEvent(event);
}

void BattleAnnouncer::OnRefused(qz::ErrorCode reason) { qz::alertErrorMsg(reason); }

void BattleAnnouncer::OnCommand(const qz::BattleCommand& command) {
  using namespace qz::command;
  // These commands are announced even while catching up. A chat is a Moment, so one that falls
  // into that stretch never gets its bubble.
  Announce<AddUnit, UpUnit, HeroBuild, AddHero, UpHero, UpKing, AskYield>(command);
  if (IsTold(Announcement::ChatBubble)) Announce<Chat>(command);
}

void BattleAnnouncer::OnUpdateFarm(int playerId) { dispatchEvent(qz::UPDATE_FARM{playerId}); }

void BattleAnnouncer::OnUpdateTech(int playerId) { dispatchEvent(qz::UPDATE_TECH{playerId}); }

void BattleAnnouncer::OnUpdatePower(int playerId) { dispatchEvent(qz::UPDATE_POWER{playerId}); }

void BattleAnnouncer::OnUpdateIncome(int playerId) { dispatchEvent(qz::UPDATE_INCOME{playerId}); }

void BattleAnnouncer::OnUpdateRefreshUnit(int playerId) {
  dispatchEvent(qz::UPDATE_REFRESH_UNIT{playerId});
}

void BattleAnnouncer::OnOpponentYield() { qz::alert(qz::w("a00117")); }

void BattleAnnouncer::OnAddBuyMonster(int monsterId, qz::WorldType buyerWorld) {
  map_.AddBuyMonsterAni(monsterId, buyerWorld);
}

void BattleAnnouncer::OnClearBuyMonsters() { map_.ClearBuyMonsterAni(); }

void BattleAnnouncer::OnWaveEnd(int nextWave) {
  // A State, so the end of a wave is told while catching up as well.
  if (IsTold(Announcement::WaveEnd)) dispatchEvent(qz::WAVE_END{nextWave});
}

void BattleAnnouncer::OnTrigger(const battle::TriggerEvent& event) { g_Triggers->SendEvent(event); }

void BattleAnnouncer::OnKingFallen(battle::King& king) { scene_.ShowKingsFall(king); }

void BattleAnnouncer::OnFightOver(const battle::FightOverData& result) {
  if (result.type != qz::RoomType::Video) {
    // A replay dispatches neither event, though its result screen opens like the others. For other
    // battles the event goes out before the screen is opened.
    result.bWin ? dispatchEvent(qz::FIGHT_WIN{}) : dispatchEvent(qz::FIGHT_LOSE{});
  }
  g_MC->OpenModule(screen::FightOver{result});
}

}  // namespace client
