/*
 * Builds a complete battle in memory and drives it frame by frame for tests. The constructor makes
 * the content, the constants and the map, then adds players and kings before it hands over the
 * monster plan and prepares the first wave. Actors are put straight into a world, while commands
 * go through the battle's queue and take effect in a frame. The Run methods all advance time
 * through RunFrames, so a test sees whole frames.
 */
#include "support/battle/Arena.h"

#include <cmath>

#include "battle/Content.h"
#include "battle/core/Placement.h"
#include "battle/effect/EffectConfigManager.h"
#include "protocol/pb/BattleProto.pb.h"
#include "rules/GameTables.h"
#include "rules/Players.h"

namespace test {
namespace {

constexpr qz::Size kField{4000, 1600};
constexpr double kNever = 1e9;

// `inset` is the distance from the world's outer edge.
qz::Rect PlaceIn(qz::WorldType world, double inset, double y) {
  // The right world mirrors the left: an inset of 200 is x = 200 on the left and x = 3800 on the
  // right.
  return {world == qz::WorldType::Left ? inset : kField.width - inset, y};
}

battle::GameMap MakeField() {
  battle::TileMap map(kField);
  for (const qz::WorldType world : qz::kWorlds) {
    map.AddObject({"king", PlaceIn(world, 200, 800), qz::ToInt(world)});
    for (const double y : {700, 800, 900}) {
      map.AddObject({"born", PlaceIn(world, 1700, y), qz::ToInt(world)});
    }
  }
  for (int playerId = 1; playerId <= qz::kMaxPlayers; ++playerId) {
    for (int tile = 1; tile <= Arena::kTiles; ++tile) {
      // Players 1 and 2 get tiles at y = 780, 860, 940 and 1020; later players get theirs 400
      // higher up, from 380 to 620, so that two players in one world do not share tiles.
      const double y = (playerId <= 2 ? 700 : 300) + tile * 80;
      map.AddObject({"builder", PlaceIn(qz::GetWorldByPlayerId(playerId), 800, y), playerId, tile});
    }
  }
  return battle::GameMap(std::move(map));
}

std::shared_ptr<const battle::Content> MakeContent(std::map<std::string, std::string> files) {
  // merge leaves keys that are already present alone, so a caller's table wins over the arena's
  // table of the same name.
  files.merge(ArenaTables());
  auto effects =
      std::make_shared<battle::EffectConfigManager>(battle::EffectConfigManager::FromTexts(files));
  return std::make_shared<battle::Content>(qz::GameTables::FromTexts(files), effects,
                                           battle::InFolder(""));
}

// Without waves the first preparation lasts 1e9 seconds, which no test reaches; this is what keeps
// an arena without a plan quiet.
qz::Constants MakeConstants(bool hasWaves) {
  return {.INIT_COIN = 400,
          .INIT_WOOD = 100,
          .INIT_FARMER = 1,
          .INIT_TECH = 1,
          .INIT_PREPARE_TIME = hasWaves ? Arena::kPrepareTime : kNever,
          .PREPARE_TIME = Arena::kPrepareTime,
          .SPAWN_MON_TIME = 0.5,
          .WOOD_RATIO = 0,
          .FARMER_COIN = 50,
          .MAX_FARMER = 2,
          .BUY_SUPER_MONSTER_WAVE = 2};
}

}  // namespace

qz::ActorInfo Fighter::ToInfo(int id) const {
  using qz::Property;
  qz::ActorInfo info{.id = id, .model = body, .career = career, .view = view, .skill = skills};
  info.monster_type = rank;
  info.property[Property::HP] = hp;
  info.property[Property::Atk] = attack;
  info.property[Property::Def] = defense;
  info.property[Property::Speed] = speed;
  info.property[Property::AtkSp] = interval;
  info.property[Property::Crit] = crit;
  info.property[Property::Dodge] = dodge;
  info.property[Property::Hit] = 100;
  return info;
}

// content_ stays null when the caller brings content. Otherwise it must be built before battle_,
// which the order of the members ensures; that order also destroys the battle first. The plan is
// tested for emptiness here, before it is moved away further down.
Arena::Arena(ArenaOptions options)
    : content_(options.content ? nullptr : MakeContent(std::move(options.tables))),
      battle_(std::make_unique<battle::GameDataManager>(
          options.content ? *options.content : *content_, MakeConstants(!options.plan.empty()),
          options.room, MakeField())) {
  // The recorder is attached before players and kings are added, so it can note what they cause.
  // It is declared ahead of battle_ and therefore outlives it.
  battle_->SetObserver(&recorder);
  battle_->SetLink(&recorder);
  for (int playerId = 1; playerId <= options.players; ++playerId) {
    war::BattleArenaProto player;
    player.set_uid(1000 + playerId);
    battle_->AddPlayer(player);
  }
  if (options.kings) {
    for (const qz::WorldType side : qz::kWorlds) battle::PlaceKing(*battle_, side);
  }
  battle_->waves.SetMonsterPlan(std::move(options.plan));
  battle_->waves.PrepareNextWave();
}

Arena::~Arena() = default;

battle::Actor& Arena::AddSoldier(qz::Point at, const Fighter& fighter) {
  const qz::ActorInfo info = fighter.ToInfo();
  return Add(qz::ActorType::Soldier, info.id, qz::GroupType::Self, at, &info);
}

battle::Actor& Arena::AddMonster(qz::Point at, const Fighter& fighter) {
  qz::ActorInfo info = fighter.ToInfo(row::kGrunt);
  // The same worth as the grunt's row, since the info built from a Fighter does not set one.
  info.resource = 10;
  return Add(qz::ActorType::Monster, row::kGrunt, qz::GroupType::Enemy, at, &info);
}

battle::Actor& Arena::Add(qz::ActorType type, int id, qz::GroupType group, qz::Point at,
                          const qz::ActorInfo* info) {
  // Defenders get player 1 as owner; attackers have none.
  const auto owner = group == qz::GroupType::Self ? std::optional(1) : std::nullopt;
  battle::Actor& actor = *world().CreateActor(type, id, group, info, owner)->AsActor();
  // The manager builds monsters from their rows alone.
  if (info && type == qz::ActorType::Monster) actor.Init(*info);
  actor.SetPosition(at);
  // The final target is the actor's own position, so it has nowhere to walk to.
  actor.SetFinalTargetPos(at);
  actor.AddToMap();
  return actor;
}

void Arena::Execute(int playerId, qz::BattleCommand::Data command) {
  battle_->AddCommand({playerId, std::move(command)});
  RunFrames();
}

void Arena::RunFrames(int count) {
  for (int i = 0; i < count; ++i) battle_->RunFrame();
}

// Rounds to the nearest whole frame, so a time under half a frame runs none.
void Arena::RunSeconds(double seconds) { RunFrames(std::lround(seconds / qz::FrameLength)); }

// The condition is checked before each frame, so one that already holds costs no time. The last
// check after the loop catches what the final frame brought about.
bool Arena::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
  for (long left = std::lround(maxSeconds / qz::FrameLength); left > 0 && !condition(); --left) {
    RunFrames();
  }
  return condition();
}

// Seeds the battle's generator, runs the action and draws one more number. A second generator with
// the same seed then draws until it meets that number: after an action with 3 draws it is the
// fourth, so 3 is returned. The wide range makes an earlier chance match unlikely. This relies on
// every draw advancing the generator by one step, whatever its range. A result of 100000 means
// that no match was found.
int Arena::CountDraws(const std::function<void()>& action) {
  constexpr int kSeed = 7;
  constexpr int kWide = std::numeric_limits<int>::max();
  constexpr int kMaxDraws = 100000;
  battle_->randomseed(kSeed);
  action();
  const int next = battle_->random(kWide);

  battle::Random reference;
  reference.Seed(kSeed);
  int draws = 0;
  while (draws < kMaxDraws && reference.Between(1, kWide) != next) ++draws;
  return draws;
}

}  // namespace test
