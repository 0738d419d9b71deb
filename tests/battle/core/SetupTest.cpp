/*
 * Loads battles from room parameters and content, checks the state they start in and plays some of
 * them to a result. Load pairs a room with a user's player data, and LoadBattle answers with
 * either a battle or an error text. BuildBattle is called before any frames are driven, and a
 * FrameDriver then moves the battle on. The last tests drive no frames: they ask a loaded battle
 * for the units a reroll offers and for the resources to read ahead.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "battle/GameDataManager.h"
#include "battle/actor/ActorManager.h"
#include "battle/actor/King.h"
#include "battle/core/UnitOffer.h"
#include "battle/driver/FrameDriver.h"
#include "battle/setup/LoadBattle.h"
#include "battle/setup/ResourceList.h"
#include "rules/GameTables.h"
#include "support/Folders.h"
#include "support/battle/BattleRecorder.h"
#include "support/battle/Match.h"
#include "support/battle/ShippedContent.h"

namespace battle {
namespace {

using qz::RoomType;
using qz::WorldType;
using test::ShippedContent;

const qz::GameTables& Tables() { return ShippedContent().tables(); }

// The user borrows a shipped AI player's data under a uid of the test's choosing, and that uid
// decides the seat: 1002 is the second player of a made match, while 7 is nobody there. Passing
// other content lets a load fail for lack of files.
LoadedBattle Load(const LoadingParams& params, int uid = 1001,
                  const Content& content = ShippedContent()) {
  war::BattleArenaProto user = test::ShippedAIFile("baiyin1").playerData;
  user.set_uid(uid);
  return LoadBattle(content, Tables().common.GetConstants(), params, user);
}

// As a scene does it, but for the wait while the King falls.
void PlayOffline(GameDataManager& battle) {
  const auto driver = MakeDriver(battle);
  // The loop ends as soon as a loser is named, which a fallen King does before the battle is over.
  // The cap of 100000 frames keeps an endless battle from hanging the run.
  while (!battle.outcome.GetLoser() && battle.GetFrameCount() < 100000) {
    driver->Update(qz::FrameLength);
  }
  // This call finishes the battle. If the cap was reached without a loser, value() throws and the
  // test fails.
  battle.SetLoser(battle.outcome.GetLoser().value());
}

TEST(Setup, EveryTutorialBattleAndMissionRunsToAResult) {
  std::vector<LoadingParams> rooms;
  for (const int id : {0, 101, 102, 103, 104, 105, 106}) {
    rooms.push_back({.roomType = RoomType::Guide, .missionId = id});
  }
  for (const auto& [id, mission] : Tables().missions.GetMissionInfo()) {
    rooms.push_back({.roomType = RoomType::Mission, .missionId = id});
  }
  for (const LoadingParams& room : rooms) {
    SCOPED_TRACE(room.missionId);
    const LoadedBattle loaded = Load(room);
    ASSERT_TRUE(loaded.battle) << loaded.error;
    test::BattleRecorder recorder;
    loaded.battle->SetObserver(&recorder);
    BuildBattle(*loaded.battle);
    const auto driver = MakeDriver(*loaded.battle);
    // A hundred frames run before the surrender, so that trouble in ordinary play shows up too,
    // and not only trouble in loading.
    for (int frame = 0; frame < 100; ++frame) driver->Update(qz::FrameLength);
    loaded.battle->SendCommand(qz::command::Yield{});
    PlayOffline(*loaded.battle);
    ASSERT_EQ(recorder.results.size(), 1u);
    EXPECT_EQ(recorder.results[0].type, room.roomType);
    EXPECT_FALSE(recorder.results[0].bWin);
  }
}

TEST(Setup, TheSecondLessonBeginsWithArmiesOnTheMap) {
  const auto battle = Load({.roomType = RoomType::Guide, .missionId = 102}).battle;
  BuildBattle(*battle);
  EXPECT_EQ(battle->waves.GetCurWave(), 8);
  EXPECT_EQ(battle->economy[1].farmNum, 6);
  EXPECT_EQ(battle->ActorMng(WorldType::Left).GetSelfVec().size(), 8u);
  EXPECT_EQ(battle->ActorMng(WorldType::Right).GetSelfVec().size(), 5u);
  PlayOffline(*battle);
  EXPECT_GT(battle->waves.GetCurWave(), 8);
}

TEST(Setup, AMissionPlaysOneWorldUnderItsHandicaps) {
  for (const auto& [id, mission] : Tables().missions.GetMissionInfo()) {
    // The first mission with a weak King is enough: the test returns after playing it, so the FAIL
    // below is reached only when the tables hold none.
    if (!mission.HasLimit(qz::GameLimit::WeakKing)) continue;
    const auto battle = Load({.roomType = RoomType::Mission, .missionId = id}).battle;
    BuildBattle(*battle);
    const WorldType own = *battle->room.selfWorld;
    EXPECT_EQ(battle->ActorMng(own).FindKing()->GetMaxHp(), 1);
    EXPECT_EQ(battle->economy[mission.player_id].coinNum, mission.gold);
    PlayOffline(*battle);
    // Looked at after the battle, this also covers what the waves might have brought into the
    // other world.
    EXPECT_TRUE(battle->ActorMng(own == WorldType::Left ? WorldType::Right : WorldType::Left)
                    .GetAllActors()
                    .empty());
    return;
  }
  FAIL() << "no mission has a weak King";
}

TEST(Setup, MatchesTakeSeatSkinAndDifficultyFromTheirPlayers) {
  LoadingParams duel = test::MakeMatch(RoomType::Arena, 2);
  duel.vPlayerData[0].set_map_id(50003);
  duel.vPlayerData[1].set_map_id(50004);  // a team skin
  // The user is 1002, the second player, hence the right side. His own skin is the team one, and
  // the duel is still expected on PVP3.
  const BattleInitParams arena = Load(duel, 1002).battle->room;
  EXPECT_EQ(arena.selfWorld, WorldType::Right);
  EXPECT_EQ(arena.mapFile, "Map/PVP3");
  EXPECT_TRUE(arena.bShowFog);

  // Uid 7 is none of the four players, which a replay accepts: the viewer simply has no playerId.
  // In a Single room the same uid is an error, as the next test shows.
  const BattleInitParams replay = Load(test::MakeMatch(RoomType::Video, 4), 7).battle->room;
  EXPECT_FALSE(replay.playerId);
  EXPECT_EQ(replay.skinId, 50002);
  EXPECT_EQ(replay.difficulty, 2);
}

TEST(Setup, SaysWhyNoBattleCanStart) {
  const test::TempFolder folder;
  // The tables are complete but the content folder is empty, so ids and players can be checked
  // while whatever is read from the folder fails.
  const auto bare = Content::Load(folder.path(), qz::GameTables::Load(test::ResourceFolder()));
  const auto failure = [&](const LoadingParams& params, int uid = 1001) {
    const LoadedBattle loaded = Load(params, uid, *bare);
    return loaded.battle ? "" : loaded.error;
  };
  using testing::HasSubstr;
  EXPECT_THAT(failure({.roomType = RoomType::Guide, .missionId = 55}), HasSubstr("55"));
  EXPECT_THAT(failure({.roomType = RoomType::Mission, .missionId = 55}), HasSubstr("55"));
  // The cases fail for different reasons: one player is the wrong number (人数), uid 7 is not in the
  // room (不在), the AI players' data cannot be parsed, and the map cannot be read (读取失败).
  EXPECT_THAT(failure(test::MakeMatch(RoomType::Single, 1)), HasSubstr("人数"));
  EXPECT_THAT(failure(test::MakeMatch(RoomType::Single, 2), 7), HasSubstr("不在"));
  EXPECT_THAT(failure(test::MakeMatch(RoomType::AI, 2)), HasSubstr("AI玩家数据解析失败"));
  EXPECT_THAT(failure(test::MakeMatch(RoomType::Single, 2)), HasSubstr("读取失败"));

  std::filesystem::create_directory(folder.path() / "Map");
  // The map can now be read and has a size but no layers, so the complaint changes to an
  // incomplete map (不完整). The stream is a temporary, closed at the end of the statement, so the
  // text is written out before the load.
  std::ofstream(folder.path() / "Map/PVP1.tmx")
      << R"(<map width="9" height="9" tilewidth="20" tileheight="20"/>)";
  EXPECT_THAT(failure(test::MakeMatch(RoomType::Single, 2)), HasSubstr("不完整"));
}

TEST(Setup, ARerollOffersAnOwnedUnitForEachPosition) {
  war::BattleArenaProto collector;
  // Owning every unit of the table, the collector leaves the reroll its full choice.
  for (const int id : Tables().strong.GetAllUnitId()) collector.add_roleproto()->set_role_id(id);
  const LoadingParams lesson{.roomType = RoomType::Guide, .missionId = 104};
  const auto battle = LoadBattle(ShippedContent(), {}, lesson, collector).battle;

  std::set<std::vector<int>> offers;
  for (int i = 0; i < 5; ++i) {
    RerollUnits(*battle);
    offers.insert(battle->seat.GetCampRole());
    // Slots count from 1, and each must hold a unit of its own position, so offers can differ only
    // in the choice within a position.
    for (int slot = 1; slot <= qz::kUnitSlots; ++slot) {
      const int unitId = battle->seat.GetCampRole(slot).value();
      EXPECT_EQ(Tables().strong.GetSoldierStrongInfo(unitId)->position, slot);
    }
  }
  EXPECT_GT(offers.size(), 1u);
}

TEST(Setup, ResourcesListEachMonsterAndSoundOnce) {
  const qz::ActorInfo& monster = Tables().actors.GetMonsterInfo().begin()->second;
  const auto battle = Load({.roomType = RoomType::Mission, .missionId = 101}).battle;
  // The monster stands in the plan twice and its sound is asked for by the caller as well, so a
  // list that only appended would repeat them.
  battle->waves.SetMonsterPlan({{1, monster.id}, {2, 99999}, {3, monster.id}});
  const ResourceList list = ListResources(*battle, {.sounds = {monster.normal_sound}});
  const auto once = [](const auto& value) { return testing::Contains(value).Times(1); };
  EXPECT_THAT(list.sounds, once(monster.normal_sound));
  if (monster.ani_type == qz::AniType::Frames) {
    EXPECT_THAT(list.sheets, once("Animation/" + monster.image + ".plist"));
  } else {
    EXPECT_THAT(list.skeletons, once(monster.image));
  }
}

// A player may place any unit of theirs or of the buttons, evolve it, call on a hero and send any
// monster on sale: each of them is read ahead, with its head, before the battle starts. Where only
// one world plays, a monster sent never comes, and only its head is shown.
TEST(Setup, ResourcesListAllThatPlayersMayBringOn) {
  const qz::ActorInfoManager& actors = Tables().actors;
  for (const auto& params :
       {test::MakeMatch(RoomType::Arena, 2), LoadingParams{.roomType = RoomType::Guide}}) {
    const auto battle = Load(params).battle;
    SCOPED_TRACE(battle->waves.GetPlayingWorlds().size());
    const ResourceList list = ListResources(*battle, {});
    // The head is expected here whatever the figure, and only the figure's listing is returned.
    // That lets the last loop demand the head of a monster whose figure must be absent.
    const auto isListed = [&](const qz::ActorInfo& actor) {
      const bool figure =
          actor.ani_type == qz::AniType::Frames
              ? std::ranges::count(list.sheets, "Animation/" + actor.image + ".plist") == 1
              : std::ranges::count(list.skeletons, actor.image) == 1;
      EXPECT_EQ(std::ranges::count(list.images, actor.head + ".png"), 1) << actor.head;
      return figure;
    };

    for (const int unitId : battle->seat.GetCampRole()) {
      const qz::ActorInfo* unit = actors.GetSoldierInfo(unitId);
      // Follows the evolutions from unit to unit by the last entry of next_id, and stops at a unit
      // without one or at an id without a row.
      for (; unit;
           unit = unit->next_id.empty() ? nullptr : actors.GetSoldierInfo(unit->next_id.back())) {
        EXPECT_TRUE(isListed(*unit)) << unit->image;
      }
    }
    const Players& players = battle->players;
    for (int playerId = 1; playerId <= players.size(); ++playerId) {
      for (const auto& [id, hero] : players.GetHeroData(playerId)) EXPECT_TRUE(isListed(hero.info));
      for (const auto& [id, unit] : players.GetUnitData(playerId)) EXPECT_TRUE(isListed(unit.info));
    }
    const bool sentMonstersCome = battle->waves.GetPlayingWorlds().size() > 1;
    for (const qz::MonBuyInfo& offer : actors.GetMonBuyInfo()) {
      const qz::ActorInfo& monster = *actors.GetMonsterInfo(offer.id);
      // Some share a page with the plan's monsters.
      if (sentMonstersCome || monster.ani_type == qz::AniType::Frames) {
        EXPECT_EQ(isListed(monster), sentMonstersCome) << monster.image;
      }
    }
  }
}

}  // namespace
}  // namespace battle
