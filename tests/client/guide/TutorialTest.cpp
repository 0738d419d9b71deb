// The shipped tutorial, played from outside by a player who taps where it points.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ranges>
#include <regex>
#include <set>

#include "battle/GameDataManager.h"
#include "battle/actor/ActorBase.h"
#include "client/app/EventDispatcher.h"
#include "client/app/LocalDataUtil.h"
#include "client/battle/BattleEvents.h"
#include "client/battle/BattleSession.h"
#include "client/battle/hud/panels/ActorDetailDlg.h"
#include "client/battle/scene/BattleSceneBase.h"
#include "client/battle/view/ActorView.h"
#include "client/battle/view/BattleTargetUI.h"
#include "client/battle/view/MapPoint.h"
#include "client/guide/GuideArea.h"
#include "client/guide/GuideConfig.h"
#include "client/guide/GuideManager.h"
#include "client/guide/layers/GuideChooseLayer.h"
#include "client/guide/layers/GuideLayer.h"
#include "client/guide/layers/GuideSpeakLayer.h"
#include "client/player/UserDataManager.h"
#include "client/ui/BaseDlg.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/AchievementToast.h"
#include "engine/animation/SkeletonUnit.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/widget/EditBox.h"
#include "support/Folders.h"
#include "support/client/Battles.h"
#include "support/client/Hand.h"
#include "support/client/Pupil.h"

namespace client {
namespace {

using Groups = std::vector<std::string>;

// The menu goes on to its usual first visit once the tutorial has let go of the player.
bool IsFree() { return !g_MC->IsFirstEnter(qz::UIModule::MainMenu); }

GuideStep CurrentStep() {
  return guide_config(*g_Guide->GetCurGuideGroup())
      ->steps.at(static_cast<size_t>(g_Guide->GetCurGuideIdx()) - 1);
}

// A new account at the game's first start.
struct Newcomer {
  explicit Newcomer(test::Pupil::Manner manner = {},
                    const test::ScreenShape& shape = test::kScreenShapes[1])
      : game(world, world.server.CreateAccount("ann"), test::TutorialSettings(shape)),
        pupil(game, std::move(manner)) {
    game.LogIn();
  }

  test::World world;
  test::OnlineGame game;
  test::Pupil pupil;
};

// Where a target shows under the root, with the words and figures its control carries, such as a
// price under a button; nothing for a control still hidden.
std::vector<engine::Rect> Showing(const GuideTarget& target, engine::Node& root) {
  const auto area = qz::GetGuideArea(target, root);
  if (target.nodeName.empty()) return area ? std::vector{*area} : std::vector<engine::Rect>{};
  const engine::Node* control = qz::GetGuideTarget(target, root);
  if (!control || !control->IsShown() || !area) return {};
  std::vector<engine::Rect> parts{*area};
  // Of a part of a control, such as one item of a page, only the words on that part.
  const auto addWords = [&](const engine::Node& node, const auto& self) -> void {
    for (const engine::Node* child : node.GetChildren()) {
      if (!child->IsShown()) continue;
      const bool isWord =
          dynamic_cast<const engine::Label*>(child) || dynamic_cast<const engine::RichText*>(child);
      if (isWord && (!target.size || child->GetWorldBox().Intersects(*area)))
        parts.push_back(child->GetWorldBox());
      self(*child, self);
    }
  };
  addWords(*control, addWords);
  return parts;
}

// Where the player's farmers stand, from the feet, in map space.
std::vector<engine::Rect> OwnFarmers() {
  const auto* scene = BattleSceneBase::GetRunning();
  if (!scene) return {};
  const battle::GameDataManager& battle = *qz::gdMng;
  const int playerId = *battle.room.playerId;
  std::vector<engine::Rect> farmers;
  for (int farmer = 1; farmer <= battle.economy[playerId].farmNum; ++farmer) {
    const auto spot = battle.gameMap.GetFarmerPos(playerId, farmer);
    if (!spot) continue;
    farmers.push_back(engine::Rect::Between(
        scene->GetMap().GetWorldPosFromMapPos(spot->pos + qz::Point{-25, -10}),
        scene->GetMap().GetWorldPosFromMapPos(spot->pos + qz::Point{25, 80})));
  }
  return farmers;
}

// What a speech speaks of: the area it lights up, the controls it is about, what the guide points
// at next when that is on the screen already, each with its words and prices, the toasts that show,
// and in a battle the goal, the wave's reward and the player's own people.
std::vector<std::pair<std::string, engine::Rect>> SubjectsOf(test::Game& game) {
  std::vector<std::pair<std::string, engine::Rect>> subjects;
  const auto add = [&](const std::string& name, const GuideTarget& target) {
    for (const engine::Rect& part : Showing(target, game.GetScene()))
      subjects.emplace_back(name, part);
  };
  if (const auto* speech = game.FindByType<GuideSpeakLayer>(); speech && speech->GetArea()) {
    subjects.emplace_back("the lit area", *speech->GetArea());
    subjects.emplace_back("the spotlight's frame", speech->Find("spotlight").GetWorldBox());
  }
  const std::vector<GuideStep> steps = guide_config(*g_Guide->GetCurGuideGroup())->steps;
  const GuideStep& current = steps.at(static_cast<size_t>(g_Guide->GetCurGuideIdx()) - 1);
  if (current.uiId) add("the lit control", current.target);
  for (const GuideTarget& part : std::get<step::Speak>(current.type).about) {
    add(part.nodeName, part);
  }
  if (const auto idx = static_cast<size_t>(g_Guide->GetCurGuideIdx()); idx < steps.size()) {
    const GuideStep& next = steps[idx];
    if (std::holds_alternative<step::UI>(next.type)) add("the next pointer's target", next.target);
  }
  // What is live whatever the step says: the soldier slots, the gold, the wave box and the chest
  // slots, where no panel of a soldier that the player has opened lies over them.
  const auto* panel = game.FindByType<ActorDetailDlg>();
  const auto isUnderPanel = [panel](const engine::Rect& box) {
    return panel && panel->GetWorldBox().Contains(box.Center());
  };
  for (int slot = 1; slot <= 6; ++slot) {
    for (const char* part : {"Image_head", "Text_cost"}) {
      const std::string name = fmt::format("SoldierBtn_{}/{}", slot, part);
      if (game.IsShown(name) && !isUnderPanel(game.Find(name).GetWorldBox()))
        subjects.emplace_back(name, game.Find(name).GetWorldBox());
    }
  }
  for (int slot = 1; slot <= 4; ++slot) {
    const std::string name = fmt::format("box{}", slot);
    if (game.IsShown(name)) subjects.emplace_back(name, game.Find(name).GetWorldBox());
  }
  // The menu's buttons, with their words, while no dialog is open over the menu.
  constexpr const char* kMenuButtons[] = {
      "Panel_bottom/Button_6",     "Panel_center/Button_battle",   "Panel_center/Button_mission",
      "Panel_center/Button_arena", "Panel_center/Button_battle_2", "Panel_center/Button_act",
      "Panel_center/Button_task",  "Panel_center/Button_mail",     "Panel_center/Button_friend",
      "Panel_bottom/Button_1",     "Panel_bottom/Button_2",        "Panel_bottom/Button_3",
      "Panel_bottom/Button_4",     "Panel_bottom/Button_5",        "Panel_top/Button_head",
      "Panel_top/Button_strength", "Panel_top/Button_gold",        "Panel_top/Button_diamond",
      "Panel_top/Button_chat",     "Panel_top/Button_setting"};
  for (const char* button : kMenuButtons) {
    if (!game.FindByType<BaseDlg>() && game.IsShown(button))
      subjects.emplace_back(button, game.Find(button).GetWorldBox());
  }
  if (game.IsShown("CoinLabelNode"))
    subjects.emplace_back("the gold", game.Find("CoinLabelNode").GetWorldBox());
  // The wave and its clock, read all through a battle.
  if (game.IsShown("Panel_wave"))
    subjects.emplace_back("the wave box", game.Find("Panel_wave").GetWorldBox());
  for (const char* line : {"Text_reward", "Text_bonus"}) {  // of a wave's end
    if (game.IsShown(line)) subjects.emplace_back(line, game.Find(line).GetWorldBox());
  }
  // The goal stays up for the whole lesson; a toast is read as it rises.
  for (engine::Node* node : game.GetShownNodes()) {
    if (const auto* goal = dynamic_cast<BattleTargetUI*>(node)) {
      subjects.emplace_back("the goal", goal->GetRowsBox());
    } else if (node->GetName() == "Toast") {
      subjects.emplace_back("a toast", node->GetWorldBox());
    }
  }
  constexpr engine::Rect kBody{{-30, -20}, {60, 110}};  // from the feet, in map space
  for (engine::Node* node : game.GetShownNodes()) {
    const auto* view = dynamic_cast<ActorView*>(node);
    if (!view || !view->GetActor().IsLocalPlayers()) continue;
    if (view->GetActor().GetType() == qz::ActorType::King) continue;
    subjects.emplace_back(fmt::format("actor {} of type {}", view->GetActor().GetID(),
                                      qz::ToInt(view->GetActor().GetType())),
                          view->GetWorldTransform().Bounds(kBody));
  }
  for (const engine::Rect& farmer : OwnFarmers()) subjects.emplace_back("a farmer", farmer);
  return subjects;
}

// What the guide shows while it speaks: the figure, which fills the lower left of its portrait (the
// rest of the picture is clear), the name badge and the speech box.
std::vector<std::pair<std::string, engine::Rect>> SpeakerOf(test::Game& game) {
  const engine::Node& icon = game.Find("Node_speaker/Image_icon");
  const engine::Size size = icon.GetSize();
  const engine::Rect figure{{0.05 * size.width, 0}, {0.65 * size.width, 0.78 * size.height}};
  return {
      {"the speaker", icon.GetWorldTransform().Bounds(figure)},
      {"the name badge", game.Find("Node_speaker/Text_name").GetParent()->GetWorldBox()},
      {"the speech box", game.Find("Node_speaker/Image_box").GetWorldBox()},
  };
}

// Expects that the speaker, its name badge and its box leave what the speech speaks of in sight.
void ExpectInSight(test::Game& game, const std::string& album, const std::string& when) {
  const engine::Rect screen{{}, engine::SceneSize()};
  const std::vector<std::pair<std::string, engine::Rect>> speaker = SpeakerOf(game);
  bool isHidden = false;
  for (const auto& [subject, box] : SubjectsOf(game)) {
    if (!box.Intersects(screen)) continue;
    for (const auto& [part, cover] : speaker) {
      EXPECT_FALSE(cover.Intersects(box)) << when << ": " << part << " covers " << subject;
      isHidden = isHidden || cover.Intersects(box);
    }
  }
  // What the speech lights up holds each word whole, or leaves it out: the spotlight cuts none.
  if (const auto* speech = game.FindByType<GuideSpeakLayer>(); speech && speech->GetArea()) {
    const engine::Rect lit = *speech->GetArea();
    for (engine::Node* node : game.GetShownNodes()) {
      const bool isWord =
          dynamic_cast<engine::Label*>(node) || dynamic_cast<engine::RichText*>(node);
      bool isSpeakers = false;
      for (const engine::Node* up = node; up && !isSpeakers; up = up->GetParent()) {
        isSpeakers = up == speech;
      }
      if (!isWord || isSpeakers) continue;
      const engine::Rect word = node->GetWorldBox();
      const engine::Rect inside = lit.Intersection(word);
      if (inside.size.IsEmpty()) continue;
      EXPECT_GE(inside.size.width * inside.size.height, 0.99 * word.size.width * word.size.height)
          << when << ": the spotlight cuts across the word \"" << node->GetName() << "\"";
    }
  }
  // The figure may lean on the screen's edge; its words are read whole.
  for (const auto& [part, cover] : speaker | std::views::drop(1)) {
    EXPECT_TRUE(screen.Intersection(cover) == cover)
        << when << ": " << part << " leaves the screen";
  }
  if (isHidden)
    game.Screenshot(
        fmt::format("{}-covered-{}", album, std::regex_replace(when, std::regex("[/ ]"), "-")));
}

// Reads every speech at its own screen shape, then after the window has taken the next shape and
// after it has come back, and expects each time that its subject stays in sight.
std::function<void(test::Game&, const std::string&)> Reader(const std::string& album,
                                                            const test::ScreenShape& shape) {
  return [album, shape](test::Game& game, const std::string& step) {
    const auto other = std::ranges::find_if(
        test::kScreenShapes, [&](const auto& one) { return one.pixels != shape.pixels; });
    ExpectInSight(game, album, step);
    game.GetDirector().SetFrameSize(other->pixels);
    game.Advance(0.5);
    ExpectInSight(game, album, fmt::format("{} at {}", step, other->name));
    game.GetDirector().SetFrameSize(shape.pixels);
    game.Advance(0.5);
    ExpectInSight(game, album, fmt::format("{} back at {}", step, shape.name));
  };
}

// Watches the speaker frame by frame: from its first frame on the screen it stays on its side and
// at its height as it slides in, and once its box opens it stands still until it leaves, so that it
// never shows at one stand and then jumps to another. A change of the window's shape may move it,
// before the first frame at the new shape.
class SpeakerWatch {
 public:
  void Look(test::Game& game, const std::string& step) {
    const auto* speech = game.FindByType<GuideSpeakLayer>();
    const engine::Node* speaker = speech ? speech->TryFind("Node_speaker") : nullptr;
    const engine::Node* box = speaker ? speaker->TryFind("Image_box") : nullptr;
    const engine::Rect figure =
        speaker ? speaker->Find("Image_icon").GetWorldBox() : engine::Rect{};
    const double now = game.GetDirector().GetRealTime();
    const bool isOnScreen = box && figure.Intersects({{}, engine::SceneSize()});
    std::optional<Seen> seen;
    if (isOnScreen) {
      seen = Seen{speech,
                  step,
                  engine::SceneSize(),
                  now,
                  speaker->GetParent()->GetScaleX() < 0,
                  figure.origin,
                  box->IsShown()};
    }
    if (seen && last_ && IsSameShowing(*last_, *seen)) {
      const bool moved = last_->isRight != seen->isRight ||
                         std::abs(last_->at.y - seen->at.y) > kStill ||
                         (last_->isOpen && std::abs(last_->at.x - seen->at.x) > kStill);
      EXPECT_FALSE(moved) << step << ": the speaker jumps from " << last_->at.x << ","
                          << last_->at.y << (last_->isRight ? " on the right" : " on the left")
                          << " to " << seen->at.x << "," << seen->at.y
                          << (seen->isRight ? " on the right" : " on the left");
      if (moved) game.Screenshot("speaker-jumps-" + std::regex_replace(step, std::regex("/"), "-"));
    }
    last_ = seen;
  }

 private:
  static constexpr double kStill = 0.5;  // pixels
  struct Seen {
    const GuideSpeakLayer* speech;
    std::string step;
    engine::Size screen;
    double time;
    bool isRight;
    engine::Vec2 at;  // of the figure
    bool isOpen;
  };
  // The same speech at the same shape, on the next frame.
  static bool IsSameShowing(const Seen& before, const Seen& now) {
    constexpr double kNextFrame = 1.5 * test::Driver::kFrameSeconds;
    return before.speech == now.speech && before.step == now.step && before.screen == now.screen &&
           now.time - before.time < kNextFrame;
  }

  std::optional<Seen> last_;
};

// The control's like, as the player sees it: every other control of its kind and size on the
// screen, such as the other slots of the soldier bar or the other cards of the camp, however
// deeply each stands in its own holder.
std::vector<const engine::Node*> LikesOf(const engine::Node* control, const engine::Node& screen) {
  std::vector<const engine::Node*> likes;
  if (!control) return likes;
  const auto visit = [&](const engine::Node& node, const auto& self) -> void {
    for (const engine::Node* other : node.GetChildren()) {
      if (!other->IsShown() || other == control) continue;
      if (typeid(*other) == typeid(*control) && other->GetSize() == control->GetSize())
        likes.push_back(other);
      self(*other, self);
    }
  };
  visit(screen, visit);
  return likes;
}

// A picture's name for what a step shows at the present shape.
std::string ShotOf(const std::string& what, const std::string& step) {
  const engine::Size screen = engine::SceneSize();
  return fmt::format("{}-{}-{}x{}", what, std::regex_replace(step, std::regex("[/ ]"), "-"),
                     screen.width, screen.height);
}

// Expects that the finger leaves the words and prices of what it points at in sight.
void ExpectFingerClear(test::Game& game, const std::string& step) {
  const auto* pointer = game.FindByType<GuideLayer>();
  const auto* finger = pointer ? pointer->TryFind<engine::SkeletonUnit>("finger") : nullptr;
  if (!finger) return;
  const std::vector<GuideStep> steps = guide_config(*g_Guide->GetCurGuideGroup())->steps;
  const GuideTarget& target = steps.at(static_cast<size_t>(g_Guide->GetCurGuideIdx()) - 1).target;
  // Of the screen that the pointer points into, which may lie over another that has a control of
  // the same name.
  engine::Node& root = pointer->GetRoot() ? *pointer->GetRoot() : game.GetScene();
  const std::vector<engine::Rect> parts = Showing(target, root);
  if (parts.empty()) return;
  // The ring of the tap lies on what the player sees of the target alone, so that a tap on it is
  // taken: not on the seam with a neighbour in a row of buttons or tiles, nor on the clear margin
  // of a button's picture, nor on the rim of a ring around an option.
  const test::HandLook hand = test::LookOf(*finger);
  const engine::Node* pointed = qz::GetGuideTarget(target, root);
  const engine::Rect area = *pointer->GetArea();
  const engine::Rect drawn = pointed ? area.Intersection(qz::GetDrawnBox(*pointed)) : area;
  test::ExpectOn(hand, drawn.size.IsEmpty() ? area : drawn, step);
  // Nor does the hand lie on the target's like beside it, in a row of buttons or of cards, nor on
  // the words it carries, such as a slot's price on its pill below it.
  for (const engine::Node* other : LikesOf(target.size ? nullptr : pointed, root)) {
    bool isOn = hand.hand.Intersects(qz::GetDrawnBox(*other));
    for (const engine::Rect& word : qz::GetWordsOn(*other))
      isOn = isOn || hand.hand.Intersects(word);
    if (isOn) game.Screenshot(ShotOf("finger-on-neighbour", step));
    EXPECT_FALSE(isOn) << step << ": the hand lies on " << other->GetName() << " of "
                       << other->GetParent()->GetName() << " beside its target";
  }
  // The first is the area that it points into; the words on it are what the finger taps.
  for (const engine::Rect& word : parts | std::views::drop(1)) {
    if (parts[0].Contains(word.Center())) continue;
    EXPECT_FALSE(hand.bounds.Intersects(word))
        << step << ": the finger covers a word of its target";
  }
  // Nor does it hide the other words and prices of the screen that it points into, such as what
  // the button that it points at would buy, or the tip that a first tap on a tech menu's offer
  // opens beside it; only the target's neighbours in a grid of its like, which the hand must lie
  // on to keep the ring on the target alone.
  const engine::Node* control = pointed;
  if (!control) return;
  // Of a part of a control, such as one item of a page, the rest of the control is its like.
  std::vector<engine::Rect> neighbours;
  if (target.size) neighbours.push_back(control->GetWorldBox());
  for (const engine::Node* other : LikesOf(control, root))
    neighbours.push_back(other->GetWorldBox());
  for (const engine::Rect& word : qz::GetWordsOn(root)) {
    if (parts[0].Contains(word.Center())) continue;
    if (std::ranges::any_of(neighbours,
                            [&](const auto& box) { return box.Contains(word.Center()); }))
      continue;
    if (hand.bounds.Intersects(word)) game.Screenshot(ShotOf("finger-over-words", step));
    EXPECT_FALSE(hand.bounds.Intersects(word))
        << step << ": the finger covers a word of the screen at " << word.origin.x << ","
        << word.origin.y;
  }
}

// The usual shapes, and a small wide screen, where the menu's buttons leave the guide least room.
constexpr test::ScreenShape kGuideShapes[] = {test::kScreenShapes[0],
                                              test::kScreenShapes[1],
                                              test::kScreenShapes[2],
                                              {"1024x576", {1024, 576}}};

class Tutorial : public testing::TestWithParam<test::ScreenShape> {
 protected:
  static test::Pupil::Manner Manner() {
    const std::string album = std::string("tutorial-") + GetParam().name;
    return {.album = album,
            .pictured = {"2.1/2", "101/11", "102/5", "103/2"},
            .reading = Reader(album, GetParam()),
            .pointing = ExpectFingerClear};
  }
};

TEST_P(Tutorial, LeadsANewPlayerThroughBothLessonsToTheFreeMenu) {
  Newcomer ann(Manner(), GetParam());
  ASSERT_NO_FATAL_FAILURE(ann.pupil.Enrol("Ann", "Button_new"));
  SpeakerWatch watch;
  ASSERT_TRUE(ann.pupil.FollowUntil(
      [&] {
        watch.Look(ann.game, ann.pupil.GetStep());
        return IsFree();
      },
      600));

  EXPECT_EQ(ann.pupil.GetGroups(), (Groups{"0", "0.1", "1", "101", "2.1", "102", "1021", "3.1"}));
  // The guide has led to both lessons' rewards, as it said it would after the first.
  for (const int lessonWon : {139, 140}) {
    ASSERT_NE(g_User->GetAchievements(lessonWon), nullptr);
    EXPECT_EQ(g_User->GetAchievements(lessonWon)->receive, qz::AchieveState::Received) << lessonWon;
  }
  EXPECT_EQ(g_LD->GetStr("guide"), "3.1");
  EXPECT_TRUE(g_MC->GetEnableUI());
}

TEST_P(Tutorial, TheCareerLessonEndsWithTheBattleInThePlayersHands) {
  test::World world;
  test::OnlineGame ann(world, "Ann", test::TutorialSettings(GetParam()));
  test::Pupil pupil(ann, Manner());
  ann.Join();
  const BattleSceneBase& scene = test::StartGuideBattle(ann, 103);
  ASSERT_TRUE(pupil.FollowTo("103/7"));
  EXPECT_TRUE(test::BattleOf(ann).IsPause());
  ASSERT_TRUE(pupil.FollowTo(""));

  ann.Advance(2);
  EXPECT_FALSE(test::BattleOf(ann).IsPause());
  EXPECT_TRUE(scene.GetMap().IsTouchable());
  ann.Tap("SoldierBtn_1");
  EXPECT_NE(test::BattleOf(ann).focus.GetFocusNode(), nullptr);
}

// A tap where the finger points is taken with the map zoomed out, where the wave's badge at its
// gate is smaller on the screen.
TEST_P(Tutorial, ATapAtTheFingertipIsTakenOnAZoomedMap) {
  test::World world;
  test::OnlineGame ann(world, "Ann", test::TutorialSettings(GetParam()));
  test::Pupil pupil(ann, {});
  ann.Join();
  const BattleSceneBase& scene = test::StartGuideBattle(ann, 101);
  ASSERT_TRUE(pupil.FollowTo("101/3"));
  scene.GetMap().SetZoom(0.7);
  ann.Advance(0.2);
  ASSERT_TRUE(pupil.FollowUntil([&] { return CurrentStep().target.nodeName == "HeroBtn"; }));
}

// A soldier's panel that the player left open lies over the soldier slots at the bottom of the
// screen; a step that points at a slot beneath it puts it away, so that the tap at the fingertip
// reaches the slot rather than the panel.
TEST_P(Tutorial, ATapAtTheFingertipReachesASlotUnderAnOpenPanel) {
  test::World world;
  test::OnlineGame ann(world, "Ann", test::TutorialSettings(GetParam()));
  test::Pupil pupil(ann, {});
  ann.Join();
  test::StartGuideBattle(ann, 101);
  ASSERT_TRUE(pupil.FollowUntil([] { return CurrentStep().name == "growth"; }));
  const ActorView* lancer = nullptr;
  for (engine::Node* node : ann.GetShownNodes()) {
    const auto* view = dynamic_cast<ActorView*>(node);
    if (view && view->GetActor().IsLocalPlayers() &&
        view->GetActor().GetType() == qz::ActorType::Soldier)
      lancer = view;
  }
  ASSERT_NE(lancer, nullptr);
  // As a tap on him opens it.
  const battle::ActorBase& actor = lancer->GetActor();
  qz::dispatchEvent(qz::SHOW_ACTOR_DETAIL{
      qz::ActorSelection{actor.GetTag(), actor.GetWorldType(), actor.GetType()}});
  ann.Advance(0.1);
  const auto* panel = ann.FindByType<ActorDetailDlg>();
  ASSERT_TRUE(panel);
  ASSERT_TRUE(panel->GetWorldBox().Intersects(ann.Find("SoldierBtn_1/Image_head").GetWorldBox()))
      << "the panel leaves the first slot free";

  // The player taps at the fingertip of the slot's step, and fails the test if it is not taken.
  const auto isSlotsStep = [] { return CurrentStep().target.nodeName == "SoldierBtn_1"; };
  ASSERT_TRUE(pupil.FollowUntil(isSlotsStep));
  ASSERT_TRUE(pupil.FollowUntil([&] { return !isSlotsStep(); }));
  EXPECT_NE(test::BattleOf(ann).focus.GetFocusNode(), nullptr) << "no slot was armed";
}

// In the monster shop's grid, where every monster has a neighbour's price below or above it, the
// hand that points at the second pick leaves every other monster's price whole in sight, its pill
// and wood with its figure.
TEST_P(Tutorial, TheMonsterShopsHandLeavesTheOtherPricesInSight) {
  test::World world;
  test::OnlineGame ann(world, "Ann", test::TutorialSettings(GetParam()));
  test::Pupil pupil(ann, {});
  ann.Join();
  test::StartGuideBattle(ann, 102);
  ASSERT_TRUE(pupil.FollowUntil([&] {
    const auto* pointer = ann.FindByType<GuideLayer>();
    return pointer && !pointer->IsDone() && CurrentStep().target.nodeName == "PageView";
  }));
  ann.Advance(1);
  const auto& pointer = *ann.FindByType<GuideLayer>();
  const test::HandLook hand = test::LookOf(*pointer.TryFind<engine::SkeletonUnit>("finger"));
  const engine::Vec2 pointed = pointer.GetArea()->Center();
  int prices = 0;
  for (engine::Node* node : ann.GetShownNodes()) {
    if (node->GetName() != "Text_price") continue;
    const engine::Node& pill = *node->GetParent();
    if (pill.GetParent()->GetParent()->GetWorldBox().Contains(pointed)) continue;  // its own
    ++prices;
    EXPECT_FALSE(hand.hand.Intersects(pill.GetWorldBox()))
        << "the hand lies on the price " << dynamic_cast<engine::Label&>(*node).GetText();
  }
  EXPECT_EQ(prices, 7);
  ann.Look(fmt::format("monster-shop-hand-{}", GetParam().name), 0);
}

// The speech about the monsters waiting in their pen leaves the pen in sight.
TEST_P(Tutorial, TheGuideSpeaksBesideTheMonsterPenItSpeaksOf) {
  constexpr qz::Point kPen{1450, 370};
  test::World world;
  test::OnlineGame ann(world, "Ann", test::TutorialSettings(GetParam()));
  test::Pupil pupil(ann, {});
  ann.Join();
  const BattleSceneBase& scene = test::StartGuideBattle(ann, 102);
  ASSERT_TRUE(pupil.FollowTo("102/18"));
  ASSERT_TRUE(ann.AdvanceUntil([&] { return ann.IsShown("Text_speech"); }, 5));
  ann.Advance(1);

  // The pen, the coming wave's badge at its gate or its marker at the edge, and the wave box.
  const MapView& map = scene.GetMap();
  std::vector<std::pair<std::string, engine::Rect>> subjects{
      {"the pen", engine::Rect::Between(map.GetWorldPosFromMapPos(kPen - qz::Point{90, 40}),
                                        map.GetWorldPosFromMapPos(kPen + qz::Point{90, 40}))}};
  for (const char* control : {"TroopTip", "TroopTipMarker", "Panel_wave"}) {
    if (ann.IsShown(control)) subjects.emplace_back(control, ann.Find(control).GetWorldBox());
  }
  ASSERT_GE(subjects.size(), 3u) << "the badge or its marker shows with the wave box";
  for (const char* part : {"Node_speaker/Image_icon", "Image_box"}) {
    for (const auto& [name, subject] : subjects) {
      const bool covers = ann.Find(part).GetWorldBox().Intersects(subject);
      if (covers) ann.Screenshot(fmt::format("speech-over-pen-{}", GetParam().name));
      EXPECT_FALSE(covers) << part << " covers " << name;
    }
  }
}

// Each lesson keeps its soldier slots out of sight until the trigger that brings them: the first
// after speaking of the clock, the others at their ends; the waves shown before that answer only
// their own hides. Then the slots stand at the bottom edge.
TEST_P(Tutorial, EachLessonBringsItsSlotsUpAtTheStepThatBringsThem) {
  const struct {
    int lesson;
    std::vector<const char*> hidden;
    const char* up;  // "" for the lesson's end
  } lessons[] = {
      {101, {"101/2", "101/4"}, "101/6"},
      {102, {"102/2", "102/13", "102/19"}, ""},
      {103, {"103/3", "103/7"}, ""},
  };
  for (const auto& [lesson, hidden, up] : lessons) {
    SCOPED_TRACE(lesson);
    test::World world;
    test::OnlineGame ann(world, "Ann", test::TutorialSettings(GetParam()));
    test::Pupil pupil(ann, {});
    ann.Join();
    test::StartGuideBattle(ann, lesson);
    for (const char* step : hidden) {
      ASSERT_TRUE(pupil.FollowTo(step));
      ann.Advance(1);
      EXPECT_FALSE(ann.IsShown("SoldierBtn_1")) << step;
    }
    ASSERT_TRUE(pupil.FollowTo(up));
    ann.Advance(1);
    ASSERT_TRUE(ann.IsShown("SoldierBtn_1"));
    const engine::Rect slot = ann.Find("SoldierBtn_1/Image_head").GetWorldBox();
    EXPECT_GE(slot.Bottom(), 0);
    EXPECT_LE(slot.Top(), 140);
  }
}

// How high a box on the screen may reach: below the top strip, and below each goal banner and the
// status panel over its columns.
double CeilingOver(test::Game& game, const engine::Rect& box) {
  const auto isOver = [&box](const engine::Rect& above) {
    return above.Left() < box.Right() && above.Right() > box.Left();
  };
  double lowest = game.Find("Node_strip").GetWorldBox().Bottom();
  for (engine::Node* node : game.GetShownNodes()) {
    const auto* goal = dynamic_cast<BattleTargetUI*>(node);
    if (goal && isOver(goal->GetRowsBox())) lowest = std::min(lowest, goal->GetRowsBox().Bottom());
  }
  const engine::Rect panel = game.Find("Node_display").GetWorldBox();
  if (game.IsShown("Node_display") && isOver(panel)) lowest = std::min(lowest, panel.Bottom());
  return lowest;
}

// The own King with his plate, on the screen; none when no part of him shows.
std::optional<engine::Rect> OwnKingOnScreen(test::Game& game) {
  constexpr engine::Rect kBody{{-60, -20}, {120, 200}};  // from the feet, in map space
  for (engine::Node* node : game.GetShownNodes()) {
    const auto* view = dynamic_cast<ActorView*>(node);
    if (!view || view->GetActor().GetType() != qz::ActorType::King ||
        view->GetActor().GetWorldType() != qz::gdMng->room.selfWorld)
      continue;
    return view->GetWorldTransform().Bounds(kBody).Union(view->Find("KingPlate").GetWorldBox());
  }
  return std::nullopt;
}

// Each place on the screen that stands below the interface in a lesson's field as it rests: the
// markers of the build tiles while a slot is armed and the buttons of an open ring; each named,
// with its box.
std::vector<std::pair<std::string, engine::Rect>> HeldInTheField(test::Game& game) {
  std::vector<std::pair<std::string, engine::Rect>> held;
  if (game.IsShown("TroopTiles")) {
    constexpr double kHalf = battle::TroopTile::kSize / 2;
    const engine::Affine toScreen = game.Find("TroopTiles").GetWorldTransform();
    for (const auto& [index, tile] : qz::gdMng->gameMap.GetTroopTiles(*qz::gdMng->room.playerId)) {
      held.emplace_back(
          fmt::format("build tile {}", index),
          toScreen.Bounds(engine::Rect::Between(ToVec2(tile.centre) - engine::Vec2{kHalf, kHalf},
                                                ToVec2(tile.centre) + engine::Vec2{kHalf, kHalf})));
    }
  }
  // An open ring, once its guide points into it; one that spins away is done with.
  const qz::UIModule screen = *CurrentStep().uiId;
  for (const char* ring : {"CircleMenu", "HeroMenu"}) {
    if (!game.IsShown(ring) ||
        (screen != qz::UIModule::CircleMenu && screen != qz::UIModule::HeroMenu))
      continue;
    for (const engine::Node* button : game.Find(ring).GetChildren()) {
      if (dynamic_cast<const engine::Button*>(button) && button->IsShown())
        held.emplace_back(fmt::format("button {} of the ring", button->GetTag()),
                          button->GetWorldBox());
    }
  }
  return held;
}

// On the screen, each of the player's own soldiers and heroes, from the feet up.
std::vector<std::pair<int, engine::Rect>> OwnFigures(test::Game& game) {
  constexpr engine::Rect kBody{{-30, -20}, {60, 110}};  // in map space
  std::vector<std::pair<int, engine::Rect>> figures;
  for (engine::Node* node : game.GetShownNodes()) {
    const auto* view = dynamic_cast<ActorView*>(node);
    if (!view || !view->GetActor().IsLocalPlayers()) continue;
    const qz::ActorType type = view->GetActor().GetType();
    if (type != qz::ActorType::Soldier && type != qz::ActorType::Hero) continue;
    figures.emplace_back(view->GetActor().GetID(), view->GetWorldTransform().Bounds(kBody));
  }
  return figures;
}

// All through the first lesson its goal stays up; the finger points only at what stands below the
// top strip and the goal over it, the tiles and the soldiers on them among it, and what the player
// has built stays whole below them too. A tile's step already brings the soldier who will stand
// there into view, so the camera moves at most once for each place. So too when the window has
// changed its shape in the middle of the lesson.
TEST_P(Tutorial, TheDefenceLessonPointsBelowTheGoalAndTheTopStrip) {
  std::vector<test::ScreenShape> begins{GetParam()};
  if (GetParam().pixels != test::kScreenShapes[0].pixels) begins.push_back(test::kScreenShapes[0]);
  for (const test::ScreenShape& begun : begins) {
    const std::string run = fmt::format("begun at {}", begun.name);
    SCOPED_TRACE(run);
    test::World world;
    test::OnlineGame ann(world, "Ann", test::TutorialSettings(begun));
    test::Pupil pupil(ann, {});
    ann.Join();
    const BattleSceneBase& scene = test::StartGuideBattle(ann, 101);
    int pointed = 0;
    bool goalUp = false;
    std::string last;
    std::optional<GuideTarget> soldier;
    int rings = 0;
    struct View {
      qz::Point place;
      qz::Point centre;
      double zoom;
    };
    std::optional<View> lastPlace;
    bool resized = false;
    ASSERT_TRUE(pupil.FollowUntil(
        [&] {
          if (!client::BattleSceneBase::GetRunning()) return goalUp;
          if (test::BattleOf(ann).IsGameOver()) return false;  // the result puts the interface away
          if (pupil.GetStep() == "101/22" && !resized) {
            resized = true;
            ann.GetDirector().SetFrameSize(GetParam().pixels);
            ann.Advance(0.2);
          }
          const auto* goal = ann.FindByType<client::BattleTargetUI>();
          if (goalUp) {
            EXPECT_NE(goal, nullptr) << "the goal went at " << pupil.GetStep();
          }
          goalUp = goalUp || goal;
          const auto* pointer = ann.FindByType<client::GuideLayer>();
          if (!pointer || pointer->IsDone() || !pointer->GetArea()) return false;
          const std::string step = pupil.GetStep();
          const bool isNew = step != last;
          if (isNew) ++pointed;
          last = step;
          const engine::Rect& area = *pointer->GetArea();
          EXPECT_LE(area.Top(), CeilingOver(ann, area))
              << step << ": the finger's place reaches " << area.Top();
          const qz::UIModule screen = *CurrentStep().uiId;
          if (isNew) {
            for (const auto& [what, box] : HeldInTheField(ann)) {
              const bool under = box.Top() > CeilingOver(ann, box);
              const bool cut = box.Left() < 0 || box.Right() > engine::SceneSize().width;
              EXPECT_FALSE(under) << step << ": " << what << " reaches " << box.Top()
                                  << " under the top of the interface";
              EXPECT_FALSE(cut) << step << ": " << what << " is cut at a side edge";
              if (under || cut) ann.Screenshot(ShotOf("defence-lesson-under-the-interface", step));
            }
            // A view zoomed out for the field brings the own King in whole, his plate below the
            // top strip, the goal and the status panel, or leaves him out.
            const auto king = OwnKingOnScreen(ann);
            if (king && king->Intersects({{}, engine::SceneSize()})) {
              EXPECT_GE(king->Left(), 0) << step << ": the own King is cut at the left edge";
              EXPECT_LE(king->Right(), engine::SceneSize().width) << step << ": at the right edge";
              EXPECT_LE(king->Top(), CeilingOver(ann, *king))
                  << step << ": the King's plate lies under the interface";
              if (king->Top() > CeilingOver(ann, *king))
                ann.Screenshot(ShotOf("defence-lesson-king-under-the-interface", step));
            }
          }
          if (screen == qz::UIModule::BattleScene && isNew) {
            for (const auto& [id, figure] : OwnFigures(ann)) {
              EXPECT_LE(figure.Top(), CeilingOver(ann, figure))
                  << step << ": soldier " << id << " stands under the top of the interface";
              EXPECT_GE(figure.Bottom(), 0) << step << ": soldier " << id;
            }
            // A tile's step and the step on the soldier who now stands there share one view.
            const View view{CurrentStep().target.pos, scene.GetMap().GetCentre(),
                            scene.GetMap().GetZoom()};
            if (lastPlace && lastPlace->place.x == view.place.x &&
                std::abs(lastPlace->place.y - view.place.y) <= 40) {
              EXPECT_NEAR(view.centre.y, lastPlace->centre.y, 1) << step << ": the map moved again";
              EXPECT_NEAR(view.zoom, lastPlace->zoom, 1e-9) << step << ": the map zoomed again";
            }
            lastPlace = view;
          }
          // A ring opens on the soldier last pointed at, whole on the screen, and stays there when
          // the window takes another shape.
          const auto expectOnSoldier = [&](const std::string& when) {
            const engine::Rect box = ann.Find("CircleMenu").GetWorldBox();
            const auto feet = qz::GetGuideArea(*soldier, ann.GetScene());
            ASSERT_TRUE(feet);
            EXPECT_TRUE(feet->Contains(box.Center())) << when << ": the ring is off its soldier";
            EXPECT_TRUE(engine::Rect({}, engine::SceneSize()).Intersection(box) == box)
                << when << ": the ring leaves the screen";
          };
          if (ann.IsShown("CircleMenu") && soldier && screen == qz::UIModule::CircleMenu) {
            expectOnSoldier(step);
            if (++rings == 1) {
              ann.GetDirector().SetFrameSize(test::kScreenShapes[0].pixels);
              ann.Advance(0.2);
              expectOnSoldier(step + " at 4x3");
              ann.GetDirector().SetFrameSize(begun.pixels);
              ann.Advance(0.2);
            }
          } else if (screen == qz::UIModule::BattleScene) {
            soldier = CurrentStep().target;
          }
          return false;
        },
        300));
    ann.Screenshot(fmt::format("defence-lesson-end-{}-begun-{}", GetParam().name, begun.name));
    EXPECT_TRUE(goalUp);
    EXPECT_GT(pointed, 10);
    EXPECT_GE(rings, 4);
  }
}

// Where each world's army shows on the screen: its soldiers and heroes, from the feet up.
battle::PerWorld<std::optional<engine::Rect>> ArmiesOnScreen(test::Game& game) {
  constexpr engine::Rect kBody{{-30, -20}, {60, 110}};  // in map space
  battle::PerWorld<std::optional<engine::Rect>> armies;
  for (engine::Node* node : game.GetShownNodes()) {
    const auto* view = dynamic_cast<ActorView*>(node);
    if (!view) continue;
    const battle::ActorBase& actor = view->GetActor();
    if (actor.GetType() != qz::ActorType::Soldier && actor.GetType() != qz::ActorType::Hero)
      continue;
    const engine::Rect box = view->GetWorldTransform().Bounds(kBody);
    std::optional<engine::Rect>& army = armies[actor.GetWorldType()];
    army = army ? army->Union(box) : box;
  }
  return armies;
}

// The second lesson shows its first wave from further out, near enough that soldiers and monsters
// keep more than half their size and no further out than the map's whole height: the player's own
// army whole below the top of the interface, and the rival's too wherever the map's height leaves
// room for both, else lying past the far edge; the own King whole or out of sight; at every shape
// and once the window has changed its shape. Both armies cut at the screen's edges showed a piece
// of each fight the player was asked to watch.
TEST_P(Tutorial, TheAttackLessonsWideViewShowsTheArmiesWholeAndReadable) {
  constexpr double kMargin = 8;
  constexpr double kLeastSize = 0.55;  // of the usual zoom
  test::World world;
  test::OnlineGame ann(world, "Ann", test::TutorialSettings(GetParam()));
  test::Pupil pupil(ann, {});
  ann.Join();
  const BattleSceneBase& scene = test::StartGuideBattle(ann, 102);
  ASSERT_TRUE(pupil.FollowUntil([&] { return !test::BattleOf(ann).IsPreparing(); }, 60));

  std::vector<test::ScreenShape> shapes{GetParam()};
  for (const test::ScreenShape& shape : kGuideShapes) {
    if (shape.name != GetParam().name) shapes.push_back(shape);
  }
  for (const test::ScreenShape& shape : shapes) {
    ann.GetDirector().SetFrameSize(shape.pixels);
    ann.Advance(0.5);
    const std::string seen = fmt::format("{} from {}", shape.name, GetParam().name);
    ann.Screenshot(fmt::format("attack-lesson-wide-{}-from-{}", shape.name, GetParam().name));
    const MapView& map = scene.GetMap();
    const engine::Size screen = engine::SceneSize();
    const double zoom = map.GetZoom();
    EXPECT_LT(zoom, MapView::GetDefaultZoom()) << seen;
    EXPECT_GE(zoom, kLeastSize * MapView::GetDefaultZoom()) << seen;
    EXPECT_GE(zoom, screen.height / map.GetPiexlSize().height - 1e-9)
        << seen << ": the screen shows past the map's edge";

    const double top = std::min(ann.Find("Node_strip").GetWorldBox().Bottom(),
                                ann.Find("Image_display").GetWorldBox().Bottom());
    const auto armies = ArmiesOnScreen(ann);
    ASSERT_TRUE(armies.left && armies.right) << seen;
    EXPECT_LE(armies.left->Top(), top) << seen << ": the own army under the top of the interface";
    EXPECT_GE(armies.left->Bottom(), kMargin) << seen;
    EXPECT_GE(armies.left->Left(), kMargin) << seen << ": the own army cut at the left edge";
    EXPECT_LE(armies.left->Right(), screen.width - kMargin) << seen;
    // In map pixels: both armies, and the widest view that the map's height allows.
    const double span = (armies.right->Right() - armies.left->Left()) / zoom;
    const double widest = screen.width / screen.height * map.GetPiexlSize().height;
    if (span + 2 * kMargin / zoom <= widest) {
      EXPECT_LE(armies.right->Top(), top) << seen << ": the rival's army under the interface";
      EXPECT_LE(armies.right->Right(), screen.width - kMargin)
          << seen << ": the rival's army cut at the right edge";
    } else {
      EXPECT_GT(armies.right->Right(), screen.width) << seen;
    }
    if (const auto king = OwnKingOnScreen(ann); king && king->Right() > 0) {
      EXPECT_GE(king->Left(), 0) << seen << ": the own King cut at the left edge";
    }
  }
}

// Wherever the attack lesson's camera rests while the guide speaks, the player's own King shows
// whole, his plate below the top strip and the status panel, or he does not show at all: never cut
// at the screen's side edges.
TEST_P(Tutorial, TheAttackLessonsViewsShowTheOwnKingWholeOrNotAtAll) {
  test::World world;
  test::OnlineGame ann(world, "Ann", test::TutorialSettings(GetParam()));
  int looked = 0;
  test::Pupil pupil(
      ann, {.reading = [&](test::Game& game, const std::string& step) {
        const auto king = OwnKingOnScreen(game);
        const engine::Rect screen{{}, engine::SceneSize()};
        if (!king || !king->Intersects(screen)) return;
        ++looked;
        double top = game.Find("Node_strip").GetWorldBox().Bottom();
        const engine::Rect panel = game.Find("Node_display").GetWorldBox();
        if (game.IsShown("Node_display") && panel.Left() < king->Right() &&
            panel.Right() > king->Left())
          top = std::min(top, panel.Bottom());
        const std::string seen = fmt::format("{} at {}", step, GetParam().name);
        EXPECT_GE(king->Left(), 0) << seen << ": the King is cut at the left edge";
        EXPECT_LE(king->Right(), screen.Right()) << seen << ": cut at the right edge";
        // Over a place low on the map, at the map's lower edge, the top of a tall
        // screen may still cut him (the farmers at 4:3); there his plate is out
        // of sight, and under nothing.
        if (king->Top() <= screen.Top()) {
          EXPECT_LE(king->Top(), top) << seen << ": his plate under the interface";
        }
        if (king->Left() < 0 || king->Right() > screen.Right() ||
            (king->Top() > top && king->Top() <= screen.Top()))
          game.Screenshot(fmt::format("attack-lesson-king-cut-{}-{}", GetParam().name,
                                      std::regex_replace(step, std::regex("/"), "-")));
      }});
  ann.Join();
  test::StartGuideBattle(ann, 102);
  ASSERT_TRUE(pupil.FollowUntil([&] { return test::BattleOf(ann).IsGameOver(); }, 400));
  if (GetParam().name == std::string("21x9")) {
    EXPECT_GT(looked, 0) << "the King never showed";
  }
}

// The attack lesson's view moves only as its camera pans and zooms, each once to its place: no step
// shown at a place the camera came to moves the map again, so nothing the speaker or the finger
// stands by jumps under them.
TEST_P(Tutorial, TheAttackLessonsViewMovesOnlyByItsPansAndZooms) {
  test::World world;
  test::OnlineGame ann(world, "Ann", test::TutorialSettings(GetParam()));
  test::Pupil pupil(ann, {});
  ann.Join();
  const BattleSceneBase& scene = test::StartGuideBattle(ann, 102);
  const MapView& map = scene.GetMap();
  qz::Point centre = map.GetCentre();
  double zoom = map.GetZoom();
  bool wasMoving = map.HasActions();
  int jumps = 0;
  ASSERT_TRUE(pupil.FollowUntil(
      [&] {
        const bool moving = map.HasActions();
        const bool moved =
            qz::Distance(map.GetCentre(), centre) > 0.5 || std::abs(map.GetZoom() - zoom) > 1e-6;
        if (moved && !moving && !wasMoving && jumps++ == 0) {
          ADD_FAILURE() << "the view jumped from (" << centre.x << ", " << centre.y << ") to ("
                        << map.GetCentre().x << ", " << map.GetCentre().y << ") at step "
                        << pupil.GetStep() << ", " << GetParam().name;
          ann.Screenshot(fmt::format("attack-lesson-jump-{}", GetParam().name));
        }
        centre = map.GetCentre();
        zoom = map.GetZoom();
        wasMoving = moving;
        return test::BattleOf(ann).IsGameOver();
      },
      400));
  EXPECT_EQ(jumps, 0);
}

// The guide asks which kind of player one is beside the three cards, leaving each card's title,
// picture, words and button in sight, at every shape and after the window changes to another; the
// cards still take the choice.
TEST_P(Tutorial, TheGuideAsksForAModeBesideTheCardsAtEveryShape) {
  Newcomer ann({}, GetParam());
  // The greeting and the question, each at its stand from its first frame.
  SpeakerWatch watch;
  const auto watchedUntil = [&](const std::function<bool()>& condition) {
    return [&, condition] {
      watch.Look(ann.game, ann.pupil.GetStep());
      return condition();
    };
  };
  const auto isAt = [&](const std::string& step) {
    return [&, step] { return ann.pupil.GetStep() == step; };
  };
  ASSERT_TRUE(ann.pupil.FollowUntil(watchedUntil(isAt("0/1"))) &&
              ann.pupil.FollowUntil(watchedUntil(isAt(""))));
  ann.game.TypeInto("Edit_name", "Ann");
  ann.game.Tap("Button_1");
  ASSERT_TRUE(ann.pupil.FollowTo("0.1/1"));
  ASSERT_TRUE(ann.game.AdvanceUntil(
      watchedUntil([&] { return ann.game.IsShown("Node_speaker/Image_more"); }), 5));

  std::vector<test::ScreenShape> shapes(std::begin(test::kScreenShapes),
                                        std::end(test::kScreenShapes));
  shapes.push_back(GetParam());  // and back again
  for (const test::ScreenShape& shape : shapes) {
    ann.game.GetDirector().SetFrameSize(shape.pixels);
    ann.game.Advance(1);
    for (const char* mode : {"new", "mid", "old"}) {
      const engine::Rect card = ann.game.Find(fmt::format("Image_card_{}", mode)).GetWorldBox();
      EXPECT_TRUE(card.Intersects({{}, engine::SceneSize()})) << shape << " " << mode;
      for (const auto& [part, box] : SpeakerOf(ann.game)) {
        EXPECT_FALSE(box.Intersects(card)) << shape << ": " << part << " covers card " << mode;
      }
    }
    ann.game.Look(fmt::format("mode-choice-speech-{}", shape.name), 0);
  }

  ASSERT_TRUE(ann.pupil.FollowTo(""));
  ann.game.Tap("Button_new");
  ann.game.Advance(0.7);
  ann.game.TapText(qz::w("a00004"));
  EXPECT_TRUE(ann.pupil.FollowTo("1/1"));
  EXPECT_EQ(ann.game.FindByType<GuideChooseLayer>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Tutorial, testing::ValuesIn(kGuideShapes),
                         [](const auto& info) { return info.param.name; });

class TutorialModes : public testing::TestWithParam<test::ScreenShape> {
 protected:
  static test::Pupil::Manner Manner(const char* mode) {
    const std::string album = fmt::format("tutorial-{}-{}", mode, GetParam().name);
    return {.album = album,
            .pictured = {"2.2/3", "3.2/1", "3.3/3"},
            .reading = Reader(album, GetParam()),
            .pointing = ExpectFingerClear};
  }
};

TEST_P(TutorialModes, AMidPlayerHasOneLessonAndATour) {
  Newcomer ann(Manner("mid"), GetParam());
  ASSERT_NO_FATAL_FAILURE(ann.pupil.Enrol("Ann", "Button_mid"));
  SpeakerWatch watch;
  ASSERT_TRUE(ann.pupil.FollowUntil([&] {
    watch.Look(ann.game, ann.pupil.GetStep());
    return IsFree();
  }));
  EXPECT_EQ(ann.pupil.GetGroups(), (Groups{"0", "0.1", "1", "101", "2.2", "3.2"}));
  EXPECT_TRUE(g_User->IsAchieveReached(139));
  EXPECT_EQ(g_LD->GetStr("guide"), "2.2,3.2");
  EXPECT_TRUE(g_MC->GetEnableUI());
}

TEST_P(TutorialModes, AnOldPlayerGetsTheFirstLessonsChestWithoutPlayingIt) {
  Newcomer ann(Manner("old"), GetParam());
  ASSERT_NO_FATAL_FAILURE(ann.pupil.Enrol("Ann", "Button_old"));
  SpeakerWatch watch;
  // The achievement that the choice earns waits for the tour's speeches, which follow at once.
  std::set<std::string> spokenOver;
  ASSERT_TRUE(ann.pupil.FollowUntil([&] {
    watch.Look(ann.game, ann.pupil.GetStep());
    if (ann.game.FindByType<client::AchievementToast>() &&
        ann.game.FindByType<client::GuideSpeakLayer>()) {
      spokenOver.insert(ann.pupil.GetStep());
    }
    return IsFree();
  }));
  EXPECT_EQ(ann.pupil.GetGroups(), (Groups{"0", "0.1", "3.3"}));
  EXPECT_TRUE(g_User->IsAchieveReached(139));
  EXPECT_THAT(spokenOver, testing::IsEmpty()) << "an achievement's banner over these speeches";
  EXPECT_TRUE(g_MC->GetEnableUI());
}

INSTANTIATE_TEST_SUITE_P(Shapes, TutorialModes, testing::ValuesIn(kGuideShapes),
                         [](const auto& info) { return info.param.name; });

TEST(TutorialMidPlayer, KeepsTheLessonThroughABackPressInTheDungeon) {
  Newcomer ann;
  ASSERT_NO_FATAL_FAILURE(ann.pupil.Enrol("Ann", "Button_mid"));
  ASSERT_TRUE(ann.pupil.FollowTo("1/4"));
  ann.game.Advance(1);
  ann.game.PressBack();
  ASSERT_TRUE(ann.pupil.FollowUntil(IsFree));
  EXPECT_EQ(ann.pupil.GetGroups(), (Groups{"0", "0.1", "1", "101", "2.2", "3.2"}));
}

TEST(TutorialSpeech, ATapWhileTheGuideTypesShowsTheRestAndOnlyTheNextEndsIt) {
  Newcomer ann;
  ASSERT_NO_FATAL_FAILURE(ann.pupil.Enrol("Ann", "Button_new"));
  std::string whole = qz::w("gu1017");
  std::erase(whole, '#');
  const auto shown = [&] {
    const auto* speech = ann.game.FindByType<GuideSpeakLayer>();
    const auto* text = speech ? speech->TryFind<engine::RichText>("Text_speech") : nullptr;
    return text ? text->GetText() : "";
  };
  ASSERT_TRUE(ann.pupil.FollowUntil([&] {
    const std::string typed = shown();
    return !typed.empty() && typed != whole && whole.starts_with(typed);
  }));
  const std::string step = ann.pupil.GetStep();

  ann.game.TapAt({8, 300});
  ann.game.Advance(2);
  EXPECT_EQ(shown(), whole);
  EXPECT_EQ(ann.pupil.GetStep(), step);
  ann.game.TapAt({8, 300});
  ann.game.Advance(1);
  EXPECT_NE(ann.pupil.GetStep(), step);
}

// A newcomer who taps the name field while the guide greets them, and types at once, keeps the
// name: the tap shows the rest of the greeting and gives the field the keyboard, and the tap that
// ends the greeting leaves the name as it was typed.
TEST(TutorialSpeech, ANameTypedWhileTheGuideGreetsIsKept) {
  Newcomer ann;
  ASSERT_TRUE(ann.pupil.FollowTo("0/1"));
  const auto typing = [&] {
    const auto* text = ann.game.TryFind<engine::RichText>("Text_speech");
    return text && !text->GetText().empty();
  };
  ASSERT_TRUE(ann.game.AdvanceUntil(typing, 5));
  auto& field = ann.game.Find<engine::EditBox>("Edit_name");
  ann.game.TapAt(field.GetWorldBox().Center());
  ann.game.Type("Ann");
  ann.game.Advance(1);
  EXPECT_EQ(ann.pupil.GetStep(), "0/1");
  EXPECT_EQ(field.GetText(), "Ann");

  ASSERT_TRUE(ann.pupil.FollowTo(""));
  EXPECT_EQ(ann.game.Find<engine::EditBox>("Edit_name").GetText(), "Ann");
  ann.game.Tap("Button_1");
  ASSERT_TRUE(ann.pupil.FollowTo("0.1/1"));
  EXPECT_EQ(g_User->GetNickname(), "Ann");
}

TEST(TutorialChoice, TheLateAnswerToAnAbandonedChoiceChangesNothing) {
  Newcomer ann;
  ASSERT_TRUE(ann.pupil.FollowTo("0/1") && ann.pupil.FollowTo(""));
  ann.game.TypeInto("Edit_name", "Ann");
  ann.game.Tap("Button_1");
  ASSERT_TRUE(ann.pupil.FollowTo("0.1/1") && ann.pupil.FollowTo(""));

  ann.world.HoldServer(true);
  for (const char* button : {"Button_old", "Button_new"}) {
    ann.game.Tap(button);
    ann.game.Advance(0.7);
    ann.game.TapText(qz::w("a00004"));
  }
  ASSERT_TRUE(ann.pupil.FollowTo("1/2"));
  ann.world.HoldServer(false);
  ann.game.Advance(1);
  EXPECT_EQ(ann.pupil.GetStep(), "1/2");
  // The server has counted the first lesson as won, and the tutorial goes on from there.
  EXPECT_TRUE(ann.pupil.FollowTo("2.1/1"));
}

TEST(TutorialResuming, StartsTheUnfinishedLessonAgainAndNoEarlierOne) {
  test::World world;
  const test::Account account = world.server.CreateAccount("ann");
  const test::TempFolder device;
  Settings settings = test::TutorialSettings();
  settings.writableFolder = device.path();

  const auto playUntil = [&](const std::string& step, const std::string& mode = "") {
    test::OnlineGame game(world, account, settings);
    test::Pupil pupil(game, {});
    game.LogIn();
    if (!mode.empty()) pupil.Enrol("Ann", mode);
    EXPECT_TRUE(pupil.FollowTo(step));
    return pupil.GetGroups();
  };
  playUntil("101/11", "Button_new");
  EXPECT_EQ(playUntil("102/2"), (Groups{"1", "101", "2.1", "102"}));
  EXPECT_EQ(playUntil("102/1"), (Groups{"2.1", "102"}));
}

// How the claim of an entry of the training camp shows: its glow, and its green tag.
struct ClaimLook {
  bool glows = false;
  bool shown = false;
  bool operator==(const ClaimLook&) const = default;
};
ClaimLook LookOfClaim(test::Game& game, int entry) {
  const engine::Node& button = game.Find(fmt::format("Button_{}", entry));
  return {.glows = !button.Find("Panel/Node_claim").GetChildren().empty(),
          .shown = button.Find("Image_claim").IsShown()};
}

// Expects the finger on the entry's claim: the ring of its tap on the green tag alone, the hand off
// the tag's words, and the claim's light within the entry's edge.
void ExpectPointedAtClaim(test::Game& game, int entry) {
  const engine::Node& button = game.Find(fmt::format("Button_{}", entry));
  const engine::Node& tag = button.Find("Image_claim");
  const auto* pointer = game.FindByType<GuideLayer>();
  ASSERT_TRUE(pointer && pointer->TryFind<engine::SkeletonUnit>("finger")) << entry;
  const test::HandLook hand = test::LookOf(*pointer->TryFind<engine::SkeletonUnit>("finger"));
  const engine::Rect card = button.GetWorldBox();
  const std::string what = fmt::format("entry {}", entry);
  test::ExpectOn(hand, tag.GetWorldBox(), what);
  // The tag's words lie on the tag, and a side of it leaves them free: at most the edge of a letter
  // reaches under the fingertip, less than a quarter of its width.
  for (const engine::Node* node : tag.GetChildren()) {
    const auto* word = dynamic_cast<const engine::Label*>(node);
    if (!word) continue;
    const engine::Rect box = word->GetWorldBox();
    const auto letters = std::ranges::count_if(word->GetText(), [](char byte) {
      return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    });
    const engine::Rect hidden = hand.hand.Intersection(box);
    const double width = hidden.size.IsEmpty() ? 0 : hidden.size.width;
    EXPECT_LT(width, box.size.width / static_cast<double>(letters) / 4)
        << what << ": the hand hides its words";
  }
  for (const engine::Node* light : button.Find("Panel/Node_claim").GetChildren()) {
    const auto& unit = dynamic_cast<const engine::SkeletonUnit&>(*light);
    const engine::Rect box = unit.GetWorldTransform().Bounds(unit.GetBounds());
    const bool inside = box.Left() >= card.Left() && box.Right() <= card.Right() &&
                        box.Bottom() >= card.Bottom() && box.Top() <= card.Top();
    EXPECT_TRUE(inside) << what << ": the claim's light at " << box.Left() << "," << box.Bottom()
                        << " " << box.size.width << "x" << box.size.height
                        << " leaves its entry at " << card.Left() << "," << card.Bottom() << " "
                        << card.size.width << "x" << card.size.height;
  }
}

// After the second lesson the guide leads through the camp's claims to ranked play. A claim that
// the finger lets no one touch neither glows nor shows its tag; the one it points at does both. The
// farewell's end lets the menu's first visit of the login open the activity centre, and once that
// is closed the battle button starts ranked play with nothing of the guide left over it.
class TutorialFarewell : public testing::TestWithParam<test::ScreenShape> {};

TEST_P(TutorialFarewell, LeadsThroughTheClaimsAndTheActivityCentreToRankedPlay) {
  Newcomer ann({}, GetParam());
  ann.pupil.Enrol("Ann", "Button_new");
  ASSERT_TRUE(ann.pupil.FollowTo("2.1/5"));
  ann.game.Advance(1);
  EXPECT_EQ(LookOfClaim(ann.game, 1), (ClaimLook{.glows = false, .shown = false}));

  ASSERT_TRUE(ann.pupil.FollowTo("3.1/2"));
  ann.game.Advance(1);
  EXPECT_EQ(LookOfClaim(ann.game, 1), (ClaimLook{.glows = true, .shown = true}));
  EXPECT_EQ(LookOfClaim(ann.game, 2), (ClaimLook{.glows = false, .shown = false}));
  ExpectPointedAtClaim(ann.game, 1);
  ann.game.Look(fmt::format("tutorial-farewell-claim-1-{}", GetParam().name), 0);
  ASSERT_TRUE(ann.pupil.FollowTo("3.1/3"));
  ASSERT_TRUE(ann.pupil.FollowUntil([&] { return ann.game.FindByType<GuideLayer>(); }));
  ann.game.Advance(1);
  EXPECT_EQ(LookOfClaim(ann.game, 2), (ClaimLook{.glows = true, .shown = true}));
  ExpectPointedAtClaim(ann.game, 2);
  ann.game.Look(fmt::format("tutorial-farewell-claim-2-{}", GetParam().name), 0);

  ASSERT_TRUE(ann.pupil.FollowTo("3.1/5"));
  const auto isOver = [&] { return ann.pupil.GetStep().empty(); };
  ASSERT_TRUE(ann.pupil.FollowUntil(isOver, 30));
  ASSERT_TRUE(ann.game.AdvanceUntil([] { return g_MC->IsModuleShowing(qz::UIModule::Activity); }));
  ann.game.Look("tutorial-farewell-activity-centre");
  ann.game.TapAt({4, 4});  // beside the centre
  ASSERT_TRUE(ann.game.AdvanceUntil([] { return g_MC->IsAllModuleClose(); }));

  EXPECT_FALSE(ann.game.FindByType<GuideLayer>());
  EXPECT_FALSE(ann.game.FindByType<GuideSpeakLayer>());
  EXPECT_TRUE(g_MC->GetEnableUI());
  ann.game.Look("tutorial-farewell-free");
  ann.game.Tap("Button_battle");
  EXPECT_TRUE(
      ann.game.AdvanceUntil([] { return g_MC->IsModuleShowing(qz::UIModule::BattleReady); }));
}

INSTANTIATE_TEST_SUITE_P(Shapes, TutorialFarewell, testing::ValuesIn(kGuideShapes),
                         [](const auto& info) { return info.param.name; });

// A game closed while the last group leads through the claims starts that group again before the
// first claim, and lets the player go after it; in neither case does anything wait for ever.
TEST(TutorialResuming, TheClaimsOfTheLastGroupSurviveARestart) {
  for (const char* stop : {"3.1/2", "3.1/3"}) {
    SCOPED_TRACE(stop);
    test::World world;
    const test::Account account = world.server.CreateAccount("ann");
    const test::TempFolder device;
    Settings settings = test::TutorialSettings();
    settings.writableFolder = device.path();
    {
      test::OnlineGame game(world, account, settings);
      test::Pupil pupil(game, {});
      game.LogIn();
      pupil.Enrol("Ann", "Button_new");
      ASSERT_TRUE(pupil.FollowTo(stop));
    }
    test::OnlineGame game(world, account, settings);
    test::Pupil pupil(game, {});
    game.LogIn();
    ASSERT_TRUE(pupil.FollowUntil(IsFree, 120));
    const Groups groups = pupil.GetGroups();
    EXPECT_EQ(groups, std::string(stop) == "3.1/2" ? Groups{"3.1"} : Groups{});
    if (std::string(stop) == "3.1/2") {
      EXPECT_EQ(g_User->GetAchievements(140)->receive, qz::AchieveState::Received);
    }
    EXPECT_TRUE(g_MC->GetEnableUI());
  }
}

// How the screen goes for the twenty seconds that a speech holds the battle: smoothly, or slowly,
// with the longest frames the desktop passes on and the window taking another shape now and then.
struct ReadingScreen {
  const char* name;
  std::function<void(test::OnlineGame&)> spend;
};

void PrintTo(const ReadingScreen& screen, std::ostream* out) { *out << screen.name; }

const ReadingScreen kReadingScreens[] = {
    {"Smooth", [](test::OnlineGame& game) { game.Advance(20); }},
    {"SlowAndResized",
     [](test::OnlineGame& game) {
       constexpr double kLongestFrame = 0.25;
       for (int frame = 1; frame <= 80; ++frame) {
         if (frame % 20 == 0) {
           game.GetDirector().SetFrameSize(test::kScreenShapes[(frame / 20) % 3].pixels);
         }
         game.GetDirector().Step(kLongestFrame);
       }
     }},
};

class TutorialClock : public testing::TestWithParam<ReadingScreen> {};

// A speech that holds the battle holds its preparation countdown too, however long it is read and
// however slowly the screen went meanwhile: the battle makes up none of that time. The speech that
// lets go of the first fight calls its wave in three seconds, as the speech says, and those are
// counted at one second a second.
TEST_P(TutorialClock, TheCountdownStandsWhileASpeechHoldsTheBattle) {
  test::World world;
  test::OnlineGame ann(world, "Ann", test::TutorialSettings(test::kScreenShapes[0]));
  test::Pupil pupil(ann, {});
  ann.Join();
  test::StartGuideBattle(ann, 101);
  const battle::GameDataManager& battle = test::BattleOf(ann);
  ASSERT_TRUE(pupil.FollowTo("101/12"));
  const double held = battle.waves.GetTimeInterval();
  GetParam().spend(ann);
  ASSERT_EQ(pupil.GetStep(), "101/12");
  EXPECT_EQ(battle.waves.GetTimeInterval(), held);
  ann.GetDirector().SetFrameSize(test::kScreenShapes[0].pixels);

  ASSERT_TRUE(pupil.FollowUntil([&] { return !battle.IsPause(); }));
  EXPECT_NEAR(battle.waves.GetTimeInterval(), 3, 0.1);
  // The window may change its shape meanwhile: the count goes on at its pace.
  for (const double left : {2, 1}) {
    ann.Advance(0.5);
    ann.GetDirector().SetFrameSize(test::kScreenShapes[static_cast<int>(left)].pixels);
    ann.Advance(0.5);
    ASSERT_TRUE(battle.waves.IsPreparing());
    EXPECT_NEAR(battle.waves.GetTimeInterval(), left, 0.1);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialClock, testing::ValuesIn(kReadingScreens),
                         [](const auto& info) { return std::string(info.param.name); });

class RestlessPlayer : public testing::TestWithParam<int> {};

TEST_P(RestlessPlayer, CannotLoseTheWayInEitherLesson) {
  const unsigned seed = GetParam();
  test::World world;
  test::OnlineGame ann(world, world.server.CreateAccount("ann"),
                       test::TutorialSettings(test::kScreenShapes[seed % 3]));
  test::Pupil pupil(ann, {.reaction = 0.03, .restless = seed});
  ann.Join();

  test::StartGuideBattle(ann, 101);
  ASSERT_TRUE(pupil.FollowUntil([&] { return pupil.GetStep() == "101/33"; }, 150));
  test::StartGuideBattle(ann, 102);
  ASSERT_TRUE(pupil.FollowUntil([&] { return pupil.GetStep() == "102/19"; }, 100));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RestlessPlayer, testing::Range(1, 4));

}  // namespace
}  // namespace client
