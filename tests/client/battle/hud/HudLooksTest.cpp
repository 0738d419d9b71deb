// Every part of the battle's interface, whole on each shape of screen.

#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "battle/map/MapSkin.h"
#include "client/battle/BattleEvents.h"
#include "client/battle/hud/panels/ActorDetailDlg.h"
#include "client/battle/hud/panels/WaveBanners.h"
#include "client/battle/scene/BattleSceneBase.h"
#include "client/battle/view/BattleTargetUI.h"
#include "client/battle/view/Billboard.h"
#include "client/battle/view/CGameTileMap.h"
#include "client/battle/view/MapView.h"
#include "client/ui/Toolkit.h"
#include "rules/GameTables.h"
#include "rules/Players.h"
#include "support/client/HudPlayer.h"

namespace test {
namespace {

class HudLooks : public testing::TestWithParam<ScreenShape> {
 protected:
  void Look(Game& game, std::string_view name, double seconds = 0.6) {
    game.Look(fmt::format("hud-{}-{}", name, GetParam().name), seconds);
  }

  // A free battle, with a minute to build before its first wave.
  static void StartBuilding(Game& game) {
    StartGuideBattle(game, 0);
    HudPlayer(game).Battle().waves.SetTimeInterval(60);
    game.Advance(3);
  }
};

// The banners and markers of the waves, at one more shape: the low screen of 1024x576.
class WaveBanners : public HudLooks {
 protected:
  // The gate of the wave that the players build for, and its marker, which shows whenever the view
  // leaves the gate off the screen.
  struct GateMarker {
    qz::Point gate;
    engine::Node& marker;
  };
  static GateMarker StartWithAMarker(Game& game) {
    StartBuilding(game);
    const engine::Node& tip = game.GetScene().Find("TroopTip");
    return {client::ToPoint(tip.GetPosition()), game.GetScene().Find("TroopTipMarker")};
  }
};

// Players who join the server, as many as the room seats, each with a window of that shape, and
// the battle they enter: on that map skin, where one is given. The games are added to `games`.
std::vector<OnlineGame*> StartBattleOf(World& world, std::deque<OnlineGame>& games,
                                       qz::RoomType room, const ScreenShape& shape, int skin = 0) {
  std::vector<OnlineGame*> all;
  for (const char* name : {"Ann", "Bob", "Cay", "Dee"}) {
    if (all.size() == 2 && room == qz::RoomType::Single) break;
    all.push_back(&games.emplace_back(world, name, TestSettings(shape)));
    games.back().Join();
  }
  StartNetworkBattle(all, room, skin);
  return all;
}

TEST_P(HudLooks, WhileBuilding) {
  Game game(GetParam());
  StartBuilding(game);
  HudPlayer player(game);

  player.Place(2, 13);
  player.ArmSlot(4);
  Look(game, "slot");
  game.Tap("Button_hero");
  Look(game, "altar");
  player.TapTile(15);
  player.TapActorOn(15);
  player.SelectAndConfirm("HeroMenu", HudPlayer::kSummon);
  player.TapActorOn(15);
  player.Select("HeroMenu", HudPlayer::kRaiseHero);
  Look(game, "hero");
  game.Tap("Button_3");
  Look(game, "hero-skill");
  player.TapOutside();

  player.TapActorOn(13);
  player.Select("CircleMenu", 1);
  Look(game, "unit");
  player.TapOutside();
  player.TapKing(qz::WorldType::Left);
  player.Select("KingMenu", 1);
  Look(game, "king");
  player.TapOutside();
  player.OpenTechMenu();
  player.Select("bg", HudPlayer::kTech);
  Look(game, "tech");
  player.TapOutside();
  game.Tap("Button_monster");
  Look(game, "shop", 1);
}

TEST_P(HudLooks, WhileFighting) {
  Game game(GetParam());
  StartMission(game);
  HudPlayer player(game);
  Look(game, "mission", 3);
  player.Place(1, 13);
  player.Battle().waves.CallMonsterEarly();
  Look(game, "wave", 3.8);
  game.Advance(3);
  qz::dispatchEvent(qz::SHOW_MAGIC_BANNER{"雷霆万钧", 110, qz::WorldType::Left});
  qz::dispatchEvent(qz::KING_BE_HURT{qz::WorldType::Left});
  Look(game, "cast", 1.5);
  client::g_MC->OpenModule(client::screen::CareerRes{});
  game.Advance(1);
  Look(game, "counters");
  player.TapOutside();
  ASSERT_TRUE(game.AdvanceUntil([&] { return player.Battle().IsPreparing(); }, 200));
  Look(game, "reward", 1);
}

TEST_P(HudLooks, InALesson) {
  Game game(GetParam());
  StartGuideBattle(game, 104);
  game.Advance(3);
  qz::dispatchEvent(qz::GUIDE_DATA{});
  Look(game, "showcase", 2.5);
}

TEST_P(HudLooks, InAReplay) {
  Game game(GetParam());
  StartBattle(game, ReplayParams(4));
  Look(game, "replay", 50);
}

// From either King, as a battle starts, a name on a map's board shows whole below the top strip of
// the interface, or not at all.
TEST_P(HudLooks, TheBillboardsNamesAreWholeFromEitherKing) {
  for (const int skin : {50001, 50002, 50003, 50004}) {
    Game game(GetParam());
    const bool isTeamMap = skin % 2 == 0;
    battle::LoadingParams params = ReplayParams(isTeamMap ? 4 : 2);
    params.vPlayerData[0].set_map_id(skin);
    StartBattle(game, params);
    game.Advance(0.5);
    std::vector<engine::Rect> strip;
    for (const char* control : {"Image_left_hp", "Image_right_hp", "Text_time"}) {
      const engine::Node& node = game.Find(control);
      strip.push_back((node.GetName() == "Text_time" ? *node.GetParent() : node).GetWorldBox());
    }
    const engine::Size screen = game.GetScene().GetSize();

    for (const qz::WorldType world : qz::kWorlds) {
      client::MapView& map = SceneOf(game).GetMap();
      map.LookAt(BattleOf(game).gameMap.GetPlaces(world).king.value());
      if (!isTeamMap) Look(game, fmt::format("billboard-{}-{}", skin, qz::ToInt(world)), 0.1);
      std::vector<const engine::Node*> nodes{game.FindByType<client::CGameTileMap>()};
      while (!nodes.empty()) {
        const engine::Node* node = nodes.back();
        nodes.pop_back();
        for (const engine::Node* child : node->GetChildren()) nodes.push_back(child);
        const auto* label = dynamic_cast<const engine::Label*>(node);
        if (!label || !label->GetText().starts_with("Player ")) continue;
        const engine::Rect box = label->GetWorldBox();
        if (box.Right() < 0 || box.Left() > screen.width) continue;
        const bool clear =
            box.Top() <= screen.height &&
            std::ranges::none_of(strip, [&](const auto& top) { return top.Intersects(box); });
        EXPECT_TRUE(box.Bottom() >= screen.height || clear) << skin << " " << label->GetText();
      }
    }
  }
}

// Every node of that name on the battle map that shows on the screen, at least in part.
std::vector<engine::Rect> BoxesOnMap(const Game& game, std::string_view name) {
  const engine::Rect screen{{}, game.GetScene().GetSize()};
  std::vector<engine::Rect> boxes;
  std::vector<const engine::Node*> nodes{game.FindByType<client::CGameTileMap>()};
  while (!nodes.empty()) {
    const engine::Node* node = nodes.back();
    nodes.pop_back();
    for (const engine::Node* child : node->GetChildren()) nodes.push_back(child);
    if (node->GetName() != name || !node->IsVisible()) continue;
    const engine::Rect box = node->GetWorldBox();
    if (box.Intersects(screen)) boxes.push_back(box);
  }
  return boxes;
}

std::string Describe(const engine::Rect& box) {
  return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", box.Left(), box.Bottom(), box.Right(),
                     box.Top());
}

// The own figures at the top of the interface leave the map's board and the King's plate readable,
// as a battle opens and when the player looks at the own King, on every map and from either side.
TEST_P(HudLooks, TheFiguresLeaveTheBillboardAndTheKingsPlateFree) {
  const auto expectClear = [](Game& game, const std::string& battle) {
    for (const char* control : {"Image_display", "Button_change"}) {
      if (!game.IsShown(control)) continue;
      const engine::Rect panel = game.Find(control).GetWorldBox();
      for (const char* name : {"Billboard", "KingPlate"}) {
        for (const engine::Rect& box : BoxesOnMap(game, name)) {
          EXPECT_FALSE(panel.Intersects(box))
              << battle << ": " << control << " over " << name << " " << Describe(box);
        }
      }
    }
    // Each player's portrait in the top bar, its frame included, leaves the boards free.
    for (int playerId = 1; playerId <= BattleOf(game).players.size(); ++playerId) {
      const std::string holder = fmt::format("Node_head_{}", playerId);
      for (const engine::Node* portrait : game.Find(holder).GetChildren()) {
        std::vector<const engine::Node*> parts{portrait};
        for (const engine::Node* part : portrait->GetChildren()) parts.push_back(part);
        for (const engine::Node* part : parts) {
          if (!part->IsVisible()) continue;
          for (const engine::Rect& box : BoxesOnMap(game, "Billboard")) {
            EXPECT_FALSE(part->GetWorldBox().Intersects(box))
                << battle << ": portrait of player " << playerId << " "
                << Describe(part->GetWorldBox()) << " over Billboard " << Describe(box);
          }
        }
      }
    }
  };
  const auto lookAtKing = [](Game& game) {
    const battle::GameDataManager& battle = BattleOf(game);
    SceneOf(game).GetMap().LookAt(battle.gameMap.GetPlaces(*battle.room.selfWorld).king.value());
    game.Advance(0.1);
  };
  for (const int lesson : {101, 102, 103, 104, 105, 106}) {
    Game game(GetParam());
    StartGuideBattle(game, lesson);
    expectClear(game, fmt::format("lesson {}", lesson));
    lookAtKing(game);
    expectClear(game, fmt::format("lesson {} at the King", lesson));
    // Where the guide takes the camera to build.
    SceneOf(game).GetMap().LookAt({1010, 955});
    game.Advance(0.1);
    expectClear(game, fmt::format("lesson {} at the building ground", lesson));
  }
  for (const int skin : {50001, 50002, 50003, 50004}) {
    const bool isTeamMap = skin % 2 == 0;
    World world;
    std::deque<OnlineGame> games;
    StartBattleOf(world, games, isTeamMap ? qz::RoomType::Double : qz::RoomType::Single, GetParam(),
                  skin);
    for (OnlineGame& game : games) {
      const battle::BattleInitParams& room = BattleOf(game).room;
      const std::string battle = fmt::format("map {} seat {}", *room.skinId, *room.playerId);
      expectClear(game, battle);
      Look(game, fmt::format("figures-{}-{}", *room.skinId, *room.playerId), 0.1);
      lookAtKing(game);
      expectClear(game, battle + " at the King");
    }
  }
}

// Where each build tile of that player is on the screen.
std::vector<engine::Rect> TileBoxes(Game& game, int playerId) {
  constexpr double kHalf = battle::TroopTile::kSize / 2;
  const client::MapView& map = SceneOf(game).GetMap();
  std::vector<engine::Rect> boxes;
  for (const auto& [index, tile] : BattleOf(game).gameMap.GetTroopTiles(playerId)) {
    boxes.push_back(
        engine::Rect::Between(map.GetWorldPosFromMapPos(tile.centre - qz::Point{kHalf, kHalf}),
                              map.GetWorldPosFromMapPos(tile.centre + qz::Point{kHalf, kHalf})));
  }
  return boxes;
}

// A name for a screenshot.
std::string Slug(std::string text) {
  std::ranges::replace(text, ' ', '-');
  return text;
}

// Of every seat that builds in the own world.
std::vector<engine::Rect> OwnSideTileBoxes(Game& game) {
  std::vector<engine::Rect> boxes;
  const battle::GameDataManager& battle = BattleOf(game);
  for (int playerId = 1; playerId <= battle.players.size(); ++playerId) {
    if (qz::GetWorldByPlayerId(playerId) != battle.room.selfWorld) continue;
    std::ranges::copy(TileBoxes(game, playerId), std::back_inserter(boxes));
  }
  return boxes;
}

// On the screen, the face of each board that shows as drawn, frame and crown, with all that stands
// on it, such as a portrait's rank badge reaching over its edge.
std::vector<engine::Rect> BoardFaces(Game& game) {
  const engine::Rect screen{{}, game.GetScene().GetSize()};
  std::vector<engine::Rect> faces;
  for (const engine::Node* node : game.GetShownNodes()) {
    const auto* board = dynamic_cast<const engine::Sprite*>(node);
    if (!board || node->GetName() != "Billboard") continue;
    if (const engine::Rect face = client::GetBoardFace(*board); face.Intersects(screen)) {
      faces.push_back(face);
    }
  }
  return faces;
}

// The card of the armed slot leaves every build tile free, the own and the teammate's, and the
// face of the side's board.
void ExpectTheCardClear(Game& game, int slot, const std::string& battle) {
  const engine::Rect card = game.Find(fmt::format("SoldierBtn_{}/Image_bg", slot)).GetWorldBox();
  for (const engine::Rect& tile : OwnSideTileBoxes(game)) {
    EXPECT_FALSE(card.Intersects(tile))
        << battle << ": the card of slot " << slot << " over a tile " << Describe(tile);
  }
  for (const engine::Rect& board : BoardFaces(game)) {
    EXPECT_FALSE(card.Intersects(board))
        << battle << ": the card of slot " << slot << " over the board " << Describe(board);
  }
}

void ExpectTheCardsLeaveTheTilesAndBoardFree(Game& game, const std::string& battle) {
  HudPlayer player(game);
  for (int slot = 1; slot <= qz::kUnitSlots; ++slot) {
    player.ArmSlot(slot);
    game.Advance(0.4);
    if (slot == 1) game.Look(fmt::format("hud-card-{}", Slug(battle)), 0);
    ExpectTheCardClear(game, slot, battle);
    player.ArmSlot(slot);
  }
}

// As the first lesson asks for each soldier, the card of the armed slot leaves every build tile
// free to see and to tap, the one that the finger points at among them.
TEST_P(HudLooks, TheUnitCardLeavesTheBuildTilesFree) {
  struct Ask {
    int slot;
    qz::Point tile;
  };
  Game game(GetParam());
  StartGuideBattle(game, 101);
  HudPlayer player(game);
  player.Battle().waves.SetTimeInterval(60);
  qz::dispatchEvent(qz::GUIDE_SOLDIER{});
  game.Advance(3);
  const battle::GameDataManager& battle = BattleOf(game);
  const client::MapView& map = SceneOf(game).GetMap();
  for (const Ask& ask : {Ask{4, {910, 955}}, Ask{1, {910, 1110}}, Ask{1, {910, 800}}}) {
    player.ArmSlot(ask.slot);
    game.Advance(0.4);
    const engine::Rect card =
        game.Find(fmt::format("SoldierBtn_{}/Image_bg", ask.slot)).GetWorldBox();
    Look(game, fmt::format("card-{}-{}", ask.slot, ask.tile.y), 0);
    for (const auto& [index, tile] : battle.gameMap.GetTroopTiles(*battle.room.playerId)) {
      constexpr double kHalf = battle::TroopTile::kSize / 2;
      const engine::Rect box =
          engine::Rect::Between(map.GetWorldPosFromMapPos(tile.centre - qz::Point{kHalf, kHalf}),
                                map.GetWorldPosFromMapPos(tile.centre + qz::Point{kHalf, kHalf}));
      EXPECT_FALSE(card.Intersects(box))
          << "slot " << ask.slot << " over tile " << index << " " << Describe(box);
    }
    player.ArmSlot(ask.slot);
  }
}

// Where the pictures and words of the control lie on the screen.
engine::Rect DrawnBox(const engine::Node& control) {
  std::optional<engine::Rect> drawn;
  std::vector<const engine::Node*> nodes{&control};
  while (!nodes.empty()) {
    const engine::Node* node = nodes.back();
    nodes.pop_back();
    if (!node->IsVisible()) continue;
    for (const engine::Node* child : node->GetChildren()) nodes.push_back(child);
    if (!dynamic_cast<const engine::Sprite*>(node) && !dynamic_cast<const engine::Label*>(node))
      continue;
    const engine::Rect box = node->GetWorldBox();
    drawn = drawn ? drawn->Union(box) : box;
  }
  return drawn.value_or(engine::Rect{});
}

// The board of the own world on the battle map.
const engine::Node& OwnBoard(Game& game) {
  const battle::GameDataManager& battle = BattleOf(game);
  const qz::Point king = battle.gameMap.GetPlaces(*battle.room.selfWorld).king.value();
  const engine::Node* own = nullptr;
  std::vector<const engine::Node*> nodes{game.FindByType<client::CGameTileMap>()};
  while (!nodes.empty()) {
    const engine::Node* node = nodes.back();
    nodes.pop_back();
    for (const engine::Node* child : node->GetChildren()) nodes.push_back(child);
    const auto nearer = [&](const engine::Node& one) {
      return qz::Distance(client::ToPoint(one.GetPosition()), king);
    };
    if (node->GetName() == "Billboard" && (!own || nearer(*node) < nearer(*own))) own = node;
  }
  return *own;
}

// What keeps a board at that box of the screen from showing whole, on no build tile of either side
// and under no control of the interface; empty when nothing does.
std::string BoardFault(Game& game, const engine::Rect& board) {
  const engine::Rect screen{{}, game.GetScene().GetSize()};
  if (board.Left() < 0 || board.Bottom() < 0 || board.Right() > screen.Right() ||
      board.Top() > screen.Top()) {
    return "out of the window";
  }
  for (int playerId = 1; playerId <= BattleOf(game).players.size(); ++playerId) {
    for (const engine::Rect& tile : TileBoxes(game, playerId)) {
      if (board.Intersects(tile)) return "over a tile " + Describe(tile);
    }
  }
  std::vector<std::pair<std::string, engine::Rect>> controls;
  for (const char* name :
       {"Node_display", "Button_change", "Node_head_1", "Node_head_2", "Node_head_3", "Node_head_4",
        "Image_left_hp", "Image_right_hp", "Button_chat", "Button_pause", "Image_network",
        "CoinLabelNode", "WoodLabelNode", "Button_monster", "Button_hero", "Button_tech",
        "SoldierBtn_1", "SoldierBtn_6"}) {
    if (game.IsShown(name)) controls.emplace_back(name, DrawnBox(game.Find(name)));
  }
  controls.emplace_back("the wave box", game.Find("Text_time").GetParent()->GetWorldBox());
  for (const auto& [name, box] : controls) {
    if (board.Intersects(box)) return "under " + name + " " + Describe(box);
  }
  return {};
}

// The own side's board shows whole and clear in the window, near its King: at the King's end of
// the road, short of the middle of the build field.
void ExpectTheBoardWholeAndClear(Game& game, const std::string& battle) {
  const std::vector<engine::Rect> boards = BoxesOnMap(game, "Billboard");
  ASSERT_EQ(boards.size(), 1) << battle << (boards.empty() ? "" : ": " + Describe(boards.back()));
  const engine::Node& board = OwnBoard(game);
  ASSERT_EQ(board.GetWorldBox(), boards.front()) << battle;
  const std::string fault = BoardFault(game, board.GetWorldBox());
  EXPECT_TRUE(fault.empty()) << battle << ": the board " << Describe(board.GetWorldBox()) << " "
                             << fault;
  constexpr double kNearKing = 600;  // map pixels
  const battle::GameDataManager& state = BattleOf(game);
  const qz::Point king = state.gameMap.GetPlaces(*state.room.selfWorld).king.value();
  EXPECT_LT(std::abs(board.GetPosition().x - king.x), kNearKing)
      << battle << ": the board at " << board.GetPosition().x << " far from the King at " << king.x;
}

// In a team battle, on either map and at every seat, as the battle opens and after the window
// changes its shape: the team's board shows whole near its King and the card of an armed slot
// leaves the build tiles of both seats of the side and the board free. A board whose place the new
// shape still shows clear stays there.
TEST_P(HudLooks, TheBoardAndTheCardLeaveTheTeamsTilesFree) {
  std::vector<ScreenShape> shapes{GetParam()};
  if (GetParam().name == kScreenShapes[1].name) shapes.push_back({"1024x576", {1024, 576}});
  const ScreenShape resizes[] = {
      {"1280x800", {1280, 800}}, kScreenShapes[2], kScreenShapes[0], kScreenShapes[1]};
  for (const ScreenShape& shape : shapes) {
    for (const int skin : {50002, 50004}) {
      World world;
      std::deque<OnlineGame> games;
      StartBattleOf(world, games, qz::RoomType::Double, shape, skin);
      for (OnlineGame& game : games) {
        game.Advance(1);
        const std::string battle =
            fmt::format("{} map {} seat {}", shape.name, skin, *BattleOf(game).room.playerId);
        ExpectTheBoardWholeAndClear(game, battle);
        ExpectTheCardsLeaveTheTilesAndBoardFree(game, battle);
      }
      if (shape.name != GetParam().name) continue;
      OnlineGame& ann = games.front();
      for (const ScreenShape& resized : resizes) {
        const engine::Node& board = OwnBoard(ann);
        const engine::Vec2 place = board.GetPosition();
        const double scale = board.GetScale();
        const engine::Rect onMap = board.GetBoundingBox();
        ann.GetDirector().SetFrameSize(resized.pixels);
        ann.Advance(0.5);
        const std::string battle =
            fmt::format("{} resized to {} map {}", shape.name, resized.name, skin);
        ann.Look(fmt::format("hud-board-{}-{}-from-{}", skin, resized.name, shape.name), 0);
        ExpectTheBoardWholeAndClear(ann, battle);
        const client::MapView& map = SceneOf(ann).GetMap();
        const engine::Rect was =
            engine::Rect::Between(map.GetWorldPosFromMapPos(client::ToPoint(onMap.origin)),
                                  map.GetWorldPosFromMapPos(client::ToPoint(onMap.At({1, 1}))));
        if (BoardFault(ann, was).empty() && board.GetScale() <= scale) {
          EXPECT_EQ(board.GetPosition(), place) << battle << ": the board moved from a clear place";
          EXPECT_EQ(board.GetScale(), scale) << battle;
        }
        ExpectTheCardsLeaveTheTilesAndBoardFree(ann, battle);
      }
    }
  }
}

// The card of an armed slot keeps the field in sight while the slot stays armed and the field moves
// under it: after the window changes its shape, and after a drag of the map, which places nothing.
TEST_P(HudLooks, TheArmedCardKeepsClearAsTheFieldMoves) {
  World world;
  std::deque<OnlineGame> games;
  StartBattleOf(world, games, qz::RoomType::Double, GetParam(), 50002);
  OnlineGame& ann = games.front();
  ann.Advance(1);
  HudPlayer player(ann);
  player.ArmSlot(1);
  ann.Advance(0.4);
  ExpectTheCardClear(ann, 1, "armed");
  for (const ScreenShape& shape :
       {ScreenShape{"1024x576", {1024, 576}}, kScreenShapes[2], kScreenShapes[0], GetParam()}) {
    ann.GetDirector().SetFrameSize(shape.pixels);
    ann.Advance(0.5);
    ExpectTheCardClear(ann, 1, fmt::format("resized to {}", shape.name));
  }
  // Where the field leaves no room, the card stands where arming the slot there would put it.
  const engine::Vec2 middle = ann.GetScene().GetSize().Center();
  const auto card = [&] { return ann.Find("SoldierBtn_1/Image_bg").GetWorldBox(); };
  for (const engine::Vec2 way : {engine::Vec2{-160, -90}, engine::Vec2{160, 90}}) {
    ann.Drag(middle, middle + way);
    ann.Advance(2);
    ASSERT_TRUE(ann.IsShown("SoldierBtn_1/Image_selected")) << "the drag disarmed the slot";
    const engine::Rect kept = card();
    player.ArmSlot(1);
    player.ArmSlot(1);
    ann.Advance(0.4);
    EXPECT_EQ(kept, card()) << "dragged by " << way.x << ", " << way.y << ": the card stayed at "
                            << Describe(kept);
  }
}

// A team's board, once the window has changed its shape, is as large as the boards of that side
// in battles that opened at any other shape and changed to the same one, on either map: a board
// that shrank to fit one shape takes back the size that the next one allows.
TEST(HudBoard, TakesTheSizeThatTheNewShapeAllows) {
  const ScreenShape shapes[] = {
      kScreenShapes[0], kScreenShapes[1], kScreenShapes[2], {"1024x576", {1024, 576}}};
  for (const int skin : {50002, 50004}) {
    std::deque<World> worlds;
    std::deque<OnlineGame> games;
    for (const ScreenShape& shape : shapes) {
      World& world = worlds.emplace_back();
      StartBattleOf(world, games, qz::RoomType::Double, shape, skin);
    }
    // By the shape changed to and the seat, the first battle's board and the shape it opened at.
    std::map<std::pair<std::string, int>, std::pair<double, std::string>> first;
    for (std::size_t index = 0; index < games.size(); ++index) {
      OnlineGame& game = games[index];
      const std::string opened = shapes[index / 4].name;
      game.Advance(1);
      for (const ScreenShape& resized : shapes) {
        if (resized.name == opened) continue;
        game.GetDirector().SetFrameSize(resized.pixels);
        game.Advance(0.5);
        const int seat = *BattleOf(game).room.playerId;
        const double scale = OwnBoard(game).GetScale();
        const auto [was, isFirst] = first.try_emplace({resized.name, seat}, scale, opened);
        EXPECT_EQ(scale, was->second.first)
            << "map " << skin << " seat " << seat << " at " << resized.name << ": opened at "
            << opened << ", and at " << was->second.second;
      }
    }
  }
}

// The goal of a lesson or a mission slides in at the top left and stays there as the battle goes
// on; the lesson's places that the finger points at keep below it (the guide's tests).
TEST_P(HudLooks, TheGoalStaysUntilTheBattleIsLeft) {
  for (const int lesson : {101, 0}) {
    Game game(GetParam());
    if (lesson != 0) {
      StartGuideBattle(game, lesson);
      client::BattleTargetUI::Show(client::BattleTargetUI::Goal::ProtectKing);
    } else {
      StartMission(game);
    }
    game.Advance(1.5);
    const std::string battle = lesson != 0 ? fmt::format("lesson {}", lesson) : "a mission";
    Look(game, fmt::format("goal-{}", lesson), 0);
    ASSERT_TRUE(game.IsShown("Text_content")) << battle;
    const engine::Rect shown = game.Find("Text_content").GetParent()->GetWorldBox();
    const double panelLeft = game.Find("Panel_top").GetWorldBox().Left();
    EXPECT_NEAR(shown.Left(), panelLeft + 5 * qz::GetAutoScale(), 1) << battle;
    game.Advance(30);
    ASSERT_TRUE(game.IsShown("Text_content")) << battle;
    EXPECT_EQ(game.Find("Text_content").GetParent()->GetWorldBox(), shown) << battle;
  }
}

// The panel of a tapped King, unit or hero stands whole in the middle of the bottom edge and leaves
// the counters and the buttons around it whole, also after the window has taken other shapes.
TEST_P(HudLooks, TheActorPanelLeavesTheCountersAndButtonsFree) {
  Game game(GetParam());
  StartBuilding(game);
  HudPlayer player(game);
  player.Place(2, 13);
  player.PlaceAltar(15);
  const auto expectPlaced = [&](const std::string& actor) {
    game.Advance(0.6);
    const engine::Rect panel = game.Find("Text_2_0").GetParent()->GetWorldBox();
    const engine::Size scene = engine::SceneSize();
    EXPECT_TRUE(panel.Left() >= 0 && panel.Right() <= scene.width && panel.Bottom() >= 0)
        << actor << "'s panel " << Describe(panel) << " off the screen";
    EXPECT_NEAR(panel.Center().x, scene.width / 2, 1) << actor;
    for (const char* control :
         {"CoinLabelNode", "WoodLabelNode", "Button_tech", "Button_monster", "Button_hero"}) {
      if (!game.IsShown(control)) continue;
      const engine::Rect box = game.Find(control).GetWorldBox();
      EXPECT_FALSE(panel.Intersects(box))
          << actor << "'s panel " << Describe(panel) << " over " << control << " " << Describe(box);
    }
  };
  const auto expectPlacedAtEveryShape = [&](const std::string& actor) {
    expectPlaced(actor);
    for (const ScreenShape& shape : kScreenShapes) {
      if (shape.name == GetParam().name) continue;
      game.GetDirector().SetFrameSize(shape.pixels);
      expectPlaced(fmt::format("{}, resized to {}", actor, shape.name));
    }
    game.GetDirector().SetFrameSize(GetParam().pixels);
    expectPlaced(actor + ", back");
    player.TapOutside();
  };
  player.TapKing(qz::WorldType::Left);
  expectPlacedAtEveryShape("the King");
  player.TapActorOn(13);
  player.Select("CircleMenu", 1);
  expectPlacedAtEveryShape("a unit");
  player.TapActorOn(15);
  player.SelectAndConfirm("HeroMenu", HudPlayer::kSummon);
  player.TapActorOn(15);
  player.Select("HeroMenu", HudPlayer::kRaiseHero);
  expectPlacedAtEveryShape("a hero");
}

// At its highest on either edge of the screen, the marker of a wave whose gate is out of sight
// passes beneath neither the settings button nor the signal, its ring at the fullest of its pulse.
TEST_P(HudLooks, TheWaveMarkerLeavesTheTopStripFree) {
  Game game(GetParam());
  StartMission(game);
  game.Advance(1);
  engine::Node& marker = game.GetScene().Find("TroopTipMarker");
  constexpr int kRingTag = 3;
  const double scale = qz::GetAutoScale();
  const engine::Size screen = engine::SceneSize();
  for (const double x : {50 * scale, screen.width - 50 * scale}) {
    marker.SetVisible(true).SetScale(1.1 * scale).SetPosition({x, 0.85 * screen.height});
    const engine::Rect ring = marker.GetChildByTag(kRingTag)->GetWorldBox();
    for (const char* control : {"Button_pause", "Image_network"}) {
      const engine::Rect box = game.Find(control).GetWorldBox();
      EXPECT_FALSE(ring.Intersects(box))
          << "the marker " << Describe(ring) << " under " << control << " " << Describe(box);
    }
  }
}

// Wherever the view leaves a gate, the marker that stands in for it is whole in the window at the
// fullest of its pulse, and clear of the buttons down the sides, the purse and the figures.
// Where a gate's marker may draw: at the fullest of its pulse, its arrow turned to each side (a
// turned picture's box would hold more than the arrow does).
engine::Rect MarkerReach(engine::Node& marker) {
  constexpr int kArrowTag = 1;
  engine::Node& arrow = *marker.GetChildByTag(kArrowTag);
  const double pulse = marker.GetScale();
  const double turned = arrow.GetRotation();
  marker.SetScale(1.1 * qz::GetAutoScale());
  std::optional<engine::Rect> drawn;
  for (const double degrees : {0, 90, 180, 270}) {
    arrow.SetRotation(degrees);
    drawn = drawn ? drawn->Union(DrawnBox(marker)) : DrawnBox(marker);
  }
  arrow.SetRotation(turned);
  marker.SetScale(pulse);
  return *drawn;
}

TEST_P(WaveBanners, TheMarkerStandsWholeAndClearOfTheSideButtons) {
  Game game(GetParam());
  const auto [gate, marker] = StartWithAMarker(game);
  const engine::Rect screen{{}, engine::SceneSize()};
  int seen = 0;
  for (const double dx : {-1600, -900, 900, 1600}) {
    for (const double dy : {-400, -200, 0, 200, 400}) {
      SceneOf(game).GetMap().LookAt(gate + qz::Point{dx, dy});
      game.Advance(1.5);  // the flash that draws the eye to it has gone
      if (!marker.IsVisible()) continue;
      ++seen;
      const std::optional<engine::Rect> drawn = MarkerReach(marker);
      const std::string where =
          fmt::format("the marker {} for a view {} {}", Describe(*drawn), dx, dy);
      EXPECT_TRUE(drawn->Left() >= -0.5 && drawn->Bottom() >= -0.5 &&
                  drawn->Right() <= screen.Right() + 0.5 && drawn->Top() <= screen.Top() + 0.5)
          << where << " runs off the window";
      for (const char* control :
           {"Button_tech", "Button_hero", "Button_monster", "CoinLabelNode", "WoodLabelNode",
            "Node_display", "Button_pause", "Image_network"}) {
        if (!game.IsShown(control)) continue;
        const engine::Rect box = DrawnBox(game.Find(control));
        EXPECT_FALSE(drawn->Intersects(box))
            << where << " over " << control << " " << Describe(box);
      }
    }
  }
  EXPECT_GT(seen, 4);
  Look(game, "marker", 0);
}

// A menu that opens over the marker of a gate off the screen sends it clear along the edge by a
// glide, not a leap: while the tech menu pops out, no frame moves the marker by more than a tenth
// of the screen's height, however far it goes.
TEST_P(WaveBanners, TheMarkerGlidesClearOfAMenuThatOpensOverIt) {
  Game game(GetParam());
  const auto [gate, marker] = StartWithAMarker(game);
  HudPlayer player(game);
  int glided = 0;
  for (const double dy : {-400, -300, -200, -100, 0, 100, 200, 300, 400}) {
    SceneOf(game).GetMap().LookAt(gate + qz::Point{-1600, dy});
    game.Advance(1.5);
    if (!marker.IsVisible()) continue;
    const engine::Vec2 before = marker.GetPosition();
    game.Tap("Button_tech");
    double leap = 0;
    engine::Vec2 at = before;
    for (int frame = 0; frame < 60; ++frame) {
      game.Step();
      leap = std::max(leap, (marker.GetPosition() - at).Length());
      at = marker.GetPosition();
    }
    const double way = (at - before).Length();
    if (way > 40) {
      ++glided;
      EXPECT_LT(leap, engine::SceneSize().height / 10)
          << "for a view " << dy << ", the marker leapt " << leap << " in one frame, on its way of "
          << way;
    }
    player.TapOutside();
    game.Advance(1);
  }
  // A window as wide as 21:9 shows the gate whenever it shows the map's left edge.
  EXPECT_TRUE(glided > 0 || std::string_view(GetParam().name) == "21x9")
      << "no view left the marker where the menu opens";
}

// The marker of a gate off the screen keeps clear of the banner that calls the player to prepare
// while it shows, and of the countdown to the wave, gliding back once they are gone.
TEST_P(WaveBanners, TheMarkerKeepsClearOfTheBannersWhileTheyShow) {
  Game game(GetParam());
  const auto [gate, marker] = StartWithAMarker(game);
  const auto expectClear = [&](const char* what, const std::string& where) {
    if (!game.IsShown(what)) return false;
    const engine::Rect box = DrawnBox(game.Find(what));
    const engine::Rect drawn = MarkerReach(marker);
    EXPECT_FALSE(drawn.Intersects(box))
        << where << ": the marker " << Describe(drawn) << " over " << what << " " << Describe(box);
    return true;
  };
  battle::WaveClock& waves = HudPlayer(game).Battle().waves;
  int seen = 0;
  std::optional<qz::Point> last;
  // Beside the gate, and above or below it, where the marker stands along the top or the bottom.
  for (const double dx : {-1600, -800, 0, 800, 1600}) {
    for (const double dy : {-800, -400, -200, 0, 200, 400, 800}) {
      waves.SetTimeInterval(60);
      SceneOf(game).GetMap().LookAt(gate + qz::Point{dx, dy});
      game.Advance(1.5);
      if (!marker.IsVisible()) continue;
      last = gate + qz::Point{dx, dy};
      client::ShowPrepareBanner(game.Find("Panel_center"));
      game.Advance(1.5);  // opened, and the marker has come to rest
      seen += expectClear("WaveBanner", fmt::format("for a view {} {}", dx, dy));
      game.Advance(2);
    }
  }
  EXPECT_GT(seen, 2);
  ASSERT_TRUE(last);
  SceneOf(game).GetMap().LookAt(*last);
  waves.SetTimeInterval(client::kCountdownSeconds + 0.5);
  int counted = 0;
  for (int frame = 0; frame < 300; ++frame) {
    game.Step();
    // It goes as the wave comes.
    if (!game.GetScene().TryFind("TroopTipMarker") || !marker.IsVisible()) break;
    // Each digit sends the marker clear as it shows, which it has done as the digit ends shrinking.
    const bool ending =
        game.IsShown("Text_countdown") && game.Find("Text_countdown").GetScale() < 2.2;
    if (ending) counted += expectClear("Text_countdown", "while counting down");
  }
  EXPECT_GT(counted, 0);
  Look(game, "marker-clear-of-banner", 0);
}

// A chat bubble at any portrait of the own side leaves the own and the teammate's figures readable,
// in a battle of two and of four, from every seat.
TEST_P(HudLooks, TheChatBubblesLeaveTheFiguresFree) {
  for (const qz::RoomType room : {qz::RoomType::Single, qz::RoomType::Double}) {
    World world;
    std::deque<OnlineGame> games;
    StartBattleOf(world, games, room, GetParam());
    for (OnlineGame& game : games) {
      battle::GameDataManager& battle = BattleOf(game);
      for (int playerId = 1; playerId <= battle.players.size(); ++playerId) {
        if (qz::GetWorldByPlayerId(playerId) != battle.room.selfWorld) continue;
        qz::SHOW_CHAT chat;
        chat.type = qz::ChatType::Phrase;
        chat.id = 1;
        chat.playerId = playerId;
        qz::dispatchEvent(chat);
      }
      game.Advance(0.6);
      Look(game, fmt::format("chat-{}-{}", qz::ToInt(room), *battle.room.playerId), 0);
      int bubbles = 0;
      for (const engine::Node* bubble : game.GetShownNodes()) {
        if (bubble->GetName() != "Image_bubble") continue;
        ++bubbles;
        const engine::Rect box = bubble->GetWorldBox();
        for (const char* control : {"Image_display", "Button_change"}) {
          if (!game.IsShown(control)) continue;
          const engine::Rect figures = game.Find(control).GetWorldBox();
          EXPECT_FALSE(box.Intersects(figures))
              << "seat " << *battle.room.playerId << ": a bubble " << Describe(box) << " over "
              << control << " " << Describe(figures);
        }
      }
      EXPECT_EQ(bubbles, battle.players.size() / 2);
    }
  }
}

// The chat, a teammate's words, the pause dialog and the vote on surrender.
TEST_P(HudLooks, InATeamBattle) {
  World world;
  std::deque<OnlineGame> games;
  const std::vector<OnlineGame*> all =
      StartBattleOf(world, games, qz::RoomType::Double, GetParam());
  const auto seat = [&](int playerId) -> OnlineGame& {
    return **std::ranges::find(all, playerId,
                               [](Game* game) { return BattleOf(*game).room.playerId; });
  };
  OnlineGame& ann = seat(1);
  OnlineGame& partner = seat(*qz::GetTeamatePlayerId(1));
  ann.Advance(3);

  ann.Tap("Button_chat");
  Look(ann, "chat");
  HudPlayer(ann).TapOutside();
  partner.Tap("Button_chat");
  partner.Advance(0.6);
  partner.TapText(qz::Tables().common.GetFightChatInfo(qz::ChatType::Phrase, 1)->file);
  Look(ann, "bubble", 1.5);

  for (Game* game : all) BattleOf(*game).waves.SetCurWave(7);
  ann.Tap("Button_pause");
  Look(ann, "pause");
  ann.Tap("Button_action");
  ann.Advance(1);
  Look(ann, "surrender");
  ann.TapText(qz::w("a00004"));
  ASSERT_TRUE(partner.AdvanceUntil([&] { return partner.IsShown("Button_yield"); }));
  Look(partner, "vote", 0.5);
}

TEST(HudDetails, EverySkillsDescriptionFitsThePanel) {
  Game game;
  game.RunEmptyScene();
  const engine::Size room = engine::LoadLayout("ActorDetailUI")->Find("Node_desc").GetSize();
  for (const auto& [id, skill] : qz::Tables().skills.GetInfos()) {
    const auto text = qz::GetSkillDescLabel(id, qz::kMaxStar, room, client::kSkillDescFontSize);
    EXPECT_FALSE(text->IsOverflowing()) << skill.name;
  }
}

struct Words {
  const engine::Node* node;
  std::string text;
  engine::Rect box;
};

// The words of a wave's banner, on the screen.
std::vector<Words> BannerWords(Game& game) {
  std::vector<Words> words;
  for (const engine::Node* node : game.GetShownNodes()) {
    const auto* label = dynamic_cast<const engine::Label*>(node);
    bool inBanner = false;
    for (const engine::Node* part = node; part && !inBanner; part = part->GetParent()) {
      inBanner = part->GetName() == "WaveBanner";
    }
    if (inBanner && label && !label->GetText().empty()) {
      words.push_back(
          {node, label->GetText(), node->GetWorldTransform().Bounds(label->GetTextRect())});
    }
  }
  return words;
}

// A wave's banner is read whole as it opens, over a soldier's ring left open into the wave and
// under the refusal that a command raises then; the banner after the wave makes way for the build
// tiles while a slot is armed, and comes back when it is put down.
TEST_P(WaveBanners, StandClearOfToastsRingsAndTiles) {
  Game game(GetParam());
  StartMission(game);
  HudPlayer player(game);
  game.Advance(3);
  player.Place(1, 13);
  player.TapActorOn(13);
  ASSERT_TRUE(game.IsShown("CircleMenu"));
  player.Battle().waves.CallMonsterEarly();
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.IsShown("Node_start"); }, 10));
  // Wherever the ring stands, the banner's words lie over it.
  engine::Node& ring = game.Find("CircleMenu");
  const std::vector<Words> opened = BannerWords(game);
  ASSERT_FALSE(opened.empty());
  ring.SetPosition(ring.GetParent()->ToLocal(opened.back().box.Center()));
  qz::alertErrorMsg(qz::ErrorCode::FORBIDDEN_IN_BATTLE);
  for (int step = 0; step < 6; ++step) {
    game.Advance(0.25);
    const std::vector<engine::Node*> shown = game.GetShownNodes();
    for (const auto& [label, text, box] : BannerWords(game)) {
      for (const engine::Rect& way : qz::GetToastWays()) {
        EXPECT_FALSE(way.Intersects(box)) << text << " " << Describe(box) << " under a toast";
      }
      for (const engine::Node* node : shown) {
        if (node == label) break;  // what is drawn below it
        bool inRing = false;
        for (const engine::Node* part = node; part && !inRing; part = part->GetParent()) {
          inRing = part == &ring;
        }
        EXPECT_FALSE(inRing && node->GetWorldBox().Intersects(box))
            << text << " " << Describe(box) << " under the ring";
      }
    }
    if (step == 1) game.Screenshot(fmt::format("hud-banner-under-toast-{}", GetParam().name));
  }

  ASSERT_TRUE(game.AdvanceUntil([&] { return player.Battle().IsPreparing(); }, 200));
  game.Advance(0.5);
  ASSERT_TRUE(game.IsShown("Node_reward"));
  player.ArmSlot(1);
  game.Advance(0.1);
  game.Screenshot(fmt::format("hud-banner-armed-{}", GetParam().name));
  for (const engine::Rect& tile : OwnSideTileBoxes(game)) {
    for (const auto& [label, text, box] : BannerWords(game)) {
      EXPECT_FALSE(tile.Intersects(box)) << text << " over a tile " << Describe(tile);
    }
  }
  EXPECT_FALSE(game.IsShown("Node_reward"));
  player.ArmSlot(1);
  game.Advance(0.1);
  EXPECT_TRUE(game.IsShown("Node_reward")) << "the banner back once the slot is put down";
}

// The count before a wave, which runs while the player may still be placing soldiers, makes way
// for the build tiles while a slot is armed as the banners do, and comes back when it is put down.
TEST_P(WaveBanners, TheCountdownMakesWayForTheBuildTiles) {
  Game game(GetParam());
  StartMission(game);
  HudPlayer player(game);
  game.Advance(3);
  player.ArmSlot(1);
  player.Battle().waves.CallMonsterEarly();
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.GetScene().TryFind("Text_countdown"); }, 10));
  const auto& digit = dynamic_cast<const engine::Label&>(game.Find("Text_countdown"));
  for (int step = 0; step < 4; ++step) {
    game.Advance(0.2);
    if (!game.IsShown("Text_countdown")) continue;
    const engine::Rect box = digit.GetWorldTransform().Bounds(digit.GetTextRect());
    for (const engine::Rect& tile : OwnSideTileBoxes(game)) {
      EXPECT_FALSE(tile.Intersects(box)) << digit.GetText() << " over a tile " << Describe(tile);
    }
  }
  game.Screenshot(fmt::format("hud-countdown-armed-{}", GetParam().name));
  player.ArmSlot(1);
  EXPECT_TRUE(game.AdvanceUntil([&] { return game.IsShown("Text_countdown"); }, 1))
      << "the count back once the slot is put down";
}

INSTANTIATE_TEST_SUITE_P(Shapes, WaveBanners,
                         testing::Values(kScreenShapes[0], kScreenShapes[1], kScreenShapes[2],
                                         ScreenShape{"1024x576", {1024, 576}}),
                         testing::PrintToStringParamName());

INSTANTIATE_TEST_SUITE_P(Shapes, HudLooks, testing::ValuesIn(kScreenShapes),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace test
