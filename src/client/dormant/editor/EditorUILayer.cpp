/*
 * Lets a developer choose a monster from a list, place it on the map by tapping, and drag it
 * about. Placed figures are children of the scene's map, while placed_ keeps plain pointers to
 * them for counting, dragging and saving. Whatever removes a figure must therefore take it out of
 * placed_ too. Screen points are converted to map points before they are used for a position.
 */
#include "client/dormant/editor/EditorUILayer.h"

#include "client/app/LocalDataUtil.h"
#include "client/battle/view/AnimationComponent.h"
#include "client/dormant/editor/EditorScene.h"
#include "client/ui/Toolkit.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr std::array kTrialMaps{"beijing", "bynsals", "huilingdun", "xini",
                                "lundun",  "mosike",  "dibai"};
constexpr int kPlaceManyTag = 100;
constexpr int kRemoveAllTag = 101;
constexpr int kMany = 100;
constexpr Size kScatterArea{1000, 500};
constexpr double kFigureScale = 0.7;
constexpr Size kCellSize{50, 100};
// The figure stands this far below the middle of its cell.
constexpr double kFigureDrop = 50;
constexpr Size kUsualBody{50, 100};

// As large as the monster's body, and anchored at its feet.
Owned<Node> MakeFigure(const qz::ActorInfo& monster) {
  const Size body = monster.model ? Size{monster.model->width, monster.model->height} : kUsualBody;
  auto holder = Make<Node>(body);
  // The tag carries the monster's id, which Save reads back.
  holder->SetAnchor(anchor::kBottom).SetTag(monster.id);
  auto& figure = qz::AddRelaPos(*holder, MakeAnimationComponent(monster.ani_type, monster.image), 0,
                                anchor::kBottom);
  figure.SetOriScale(kFigureScale);
  figure.PlayAnimation("stand");
  return holder;
}

}  // namespace

EditorUILayer::EditorUILayer(EditorScene& scene) : scene_(scene) {
  ListenForTouches();
  // The layout has to be in place before the three calls below, which look up its nodes.
  AddChild(LoadLayout("dormant/EditorUILayer")).SetSize(SceneSize());
  ListMonsters();
  WireButtons();
  ShowCount();
}

void EditorUILayer::ListMonsters() {
  for (const auto& [id, monster] : qz::Tables().actors.GetMonsterInfo()) {
    if (monster.ani_type != qz::AniType::Frames) continue;
    auto& cell = Find<ListView>("ListView").AddItem<Widget>(kCellSize);
    // The cell's middle is (25, 50), so the feet stand on its lower edge at (25, 0).
    cell.AddChild(MakeFigure(monster)).SetPosition(kCellSize.Center() - Vec2{0, kFigureDrop});
    cell.OnTap([this, id = id] { selectedId_ = id; }).SetTag(id);
  }
}

void EditorUILayer::WireButtons() {
  const auto wire = [this](int tag, std::function<void()> handler) {
    // Buttons are found by tag, and a tag without a widget is passed over.
    auto* button = dynamic_cast<Widget*>(Find("Panel_tools").GetChildByTag(tag));
    if (button) qz::BtnAddTouch(*button, std::move(handler));
  };
  // Tags 1 to 7 stand for the trial maps in the order of the array.
  for (int number = 1; number <= std::ssize(kTrialMaps); ++number) {
    wire(number, [this, number] { ChangeMap(number); });
  }
  wire(kPlaceManyTag, [this] { PlaceMany(); });
  wire(kRemoveAllTag, [this] { RemoveAll(); });
}

// A touch on a monster drags it. Any other goes on to the map, and places one if it is a tap.
void EditorUILayer::ListenForTouches() {
  Add<Node>().SetTouchListener({.ended =
                                    [this](const Touch& touch) {
                                      if (CGameTileMap::IsTap(touch)) DoFocus(touch.start);
                                    },
                                .swallow = false});
  Add<Node>().SetTouchListener(
      {.began = [this](const Touch& touch) { return Grab(ToMap(touch.position)); },
       .moved = [this](const Touch& touch) { Drag(ToMap(touch.position)); },
       .ended = [this](const Touch&) { Drop(); },
       .cancelled = [this](const Touch&) { Drop(); }});
}

void EditorUILayer::DoFocus(Vec2 screenPoint) {
  const qz::ActorInfo* monster = qz::Tables().actors.GetMonsterInfo(selectedId_);
  // Until a monster is chosen from the list, a tap places nothing.
  if (!monster) return;
  placed_.push_back(&scene_.GetGameMap().GetTileMap().AddChild(MakeFigure(*monster)));
  MoveTo(*placed_.back(), ToMap(screenPoint));
  ShowCount();
}

void EditorUILayer::Save() const {
  std::vector<std::string> entries;
  for (const Node* monster : placed_) {
    const Vec2 place = monster->GetPosition();
    // Coordinates lose their fraction: monster 12 at (340.7, 95.2) becomes "12:340:95". Entries
    // are joined with semicolons.
    entries.push_back(fmt::format("{}:{}:{}", monster->GetTag(), static_cast<int>(place.x),
                                  static_cast<int>(place.y)));
  }
  g_LD->SetStr("editor_map", scene_.GetMapFile());
  g_LD->SetStr("editor", fmt::format("{}", fmt::join(entries, ";")));
  scene_.SaveScreen();
}

void EditorUILayer::ChangeMap(int number) {
  // Choosing the current map again does nothing, which keeps the monsters placed on it.
  if (std::exchange(mapNumber_, number) == number) return;
  // Must come before the scene changes maps: the figures are children of the old map, and the
  // pointers in placed_ would outlive them.
  RemoveAll();
  scene_.ChangeMap(fmt::format("Map/tiled_shilian/{}", kTrialMaps[number - 1]));
}

void EditorUILayer::PlaceMany() {
  for (int count = 0; count < kMany; ++count) {
    DoFocus({qz::MenuRandom(1, kScatterArea.width), qz::MenuRandom(1, kScatterArea.height)});
  }
}

void EditorUILayer::RemoveAll() {
  // The dragged figure is one of those removed below, so a later move or drop must not reach it.
  dragged_ = nullptr;
  for (Node* monster : std::exchange(placed_, {})) monster->RemoveFromParent();
  ShowCount();
}

bool EditorUILayer::Grab(qz::Point mapPoint) {
  // Where figures overlap, the one placed first is taken.
  const auto found = std::ranges::find_if(placed_, [&](const Node* monster) {
    return monster->GetBoundingBox().Contains(ToVec2(mapPoint));
  });
  if (found == placed_.end()) return false;
  dragged_ = *found;
  // Remembers where the figure was gripped relative to its feet, so it doesn't jump to the finger.
  // Feet at (100, 200) touched at (110, 240) give (10, 40); a move to (150, 260) then puts the
  // feet at (110, 220).
  grip_ = ToVec2(mapPoint) - dragged_->GetPosition();
  return true;
}

void EditorUILayer::MoveTo(Node& monster, qz::Point mapPoint) const {
  monster.SetPosition(ToVec2(mapPoint));
  // With y up, lower figures are nearer and drawn in front: on a map 1000 high, y 200 gives 800
  // and y 700 gives 300.
  monster.SetZOrder(static_cast<int>(scene_.GetGameMap().GetPiexlSize().height - mapPoint.y));
}

void EditorUILayer::Drag(qz::Point mapPoint) {
  if (!dragged_) return;
  const qz::Point feet = ToPoint(ToVec2(mapPoint) - grip_);
  // A figure vanishes over ground that can't be walked on, which shows that dropping it there will
  // remove it.
  dragged_->SetVisible(scene_.IsWalkable(feet));
  MoveTo(*dragged_, feet);
}

void EditorUILayer::Drop() {
  // Ends the drag first, so that dragged_ never points to a figure removed below.
  Node* monster = std::exchange(dragged_, nullptr);
  if (!monster || scene_.IsWalkable(ToPoint(monster->GetPosition()))) return;
  // Taken from the list while the pointer is still valid, and before the count is shown.
  std::erase(placed_, monster);
  monster->RemoveFromParent();
  ShowCount();
}

void EditorUILayer::ShowCount() { Find<Label>("Text_num").SetNumber(std::ssize(placed_)); }

qz::Point EditorUILayer::ToMap(Vec2 screenPoint) const {
  return scene_.GetGameMap().GetMapPosFromWorldPos(screenPoint);
}

}  // namespace client
