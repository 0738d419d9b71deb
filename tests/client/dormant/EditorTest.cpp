/*
 * Walks through one session in the map editor: choosing a monster, placing two, dragging one away,
 * saving, and changing the number by the tools. The steps build on each other, so an expected
 * count or stored text depends on the taps before it.
 */
#include <gmock/gmock.h>

#include "client/app/LocalDataUtil.h"
#include "client/dormant/editor/EditorScene.h"
#include "client/dormant/editor/EditorUILayer.h"
#include "engine/Engine.h"
#include "support/client/Game.h"

namespace client {
namespace {

TEST(Editor, PlacesDragsAndStoresMonsters) {
  test::Game game;
  auto& scene = game.GetDirector().ReplaceScene(Make<EditorScene>());
  const auto tapTool = [&](int tag) { game.Tap(*game.Find("Panel_tools").GetChildByTag(tag)); };
  const auto onScreen = [&](qz::Point point) {
    return scene.GetGameMap().GetWorldPosFromMapPos(point);
  };
  tapTool(1);
  scene.GetGameMap().LookAt({700, 760});
  const qz::Point open{600.5, 600.5}, further{900.5, 640.5}, rocks{340, 880};
  ASSERT_FALSE(scene.IsWalkable(rocks));

  game.TapAt(onScreen(open));
  EXPECT_EQ(game.GetText("Text_num"), "0") << "no monster is selected";
  Node& cell = *game.Find<ListView>("ListView").GetItem(0);
  const Node& list = game.Find("ListView");
  EXPECT_EQ(list.GetSize(), Size(1136, 120));
  EXPECT_EQ(list.ToWorld({0, 0}), Vec2(0, 0)) << "at the bottom-left corner";
  EXPECT_EQ(cell.GetSize(), Size(50, 100));
  EXPECT_EQ(cell.GetChildren().front()->GetPosition(), Vec2(25, 0)) << "lowered by 50";
  game.Tap(cell);
  game.TapAt(onScreen(open));
  game.TapAt(onScreen(further));
  tapTool(1);
  game.Look("dormant_editor");

  const Vec2 grip{0, 8};
  game.Drag(onScreen(open) + grip, onScreen(rocks) + grip);
  game.FindByType<EditorUILayer>()->Save();
  // The monster dropped on the rocks is not stored; the other, placed at 900.5, 640.5, is written
  // as the cell's tag and whole coordinates.
  EXPECT_EQ(g_LD->GetStr("editor"), fmt::format("{}:900:640", cell.GetTag()));
  EXPECT_EQ(g_LD->GetStr("editor_map"), "Map/tiled_shilian/beijing");
  EXPECT_TRUE(exists(game.GetApp().settings.writableFolder / "screen.png"));

  // One monster was left, so 101 means that this tool added a hundred.
  tapTool(100);
  EXPECT_EQ(game.GetText("Text_num"), "101");
  tapTool(2);
  EXPECT_EQ(game.GetText("Text_num"), "0");

  // A touch that moves up to 20 pixels on each axis is still a tap.
  game.Drag({568, 400}, {588, 380});
  EXPECT_EQ(game.GetText("Text_num"), "1");
  // One pixel more than a tap allows, so nothing is placed and the number stays 1.
  game.Drag({300, 400}, {321, 400});
  EXPECT_EQ(game.GetText("Text_num"), "1");
}

}  // namespace
}  // namespace client
