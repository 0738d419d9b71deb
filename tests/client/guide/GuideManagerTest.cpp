/*
 * Runs the tutorial guide on a screen with two buttons and checks which touches get through, what
 * ends the different kinds of step and how progress is stored. A test passes its steps to Run; the
 * guide finds their targets through the screen, which offers itself on CHECK_GUIDE, and the target
 * button answers a tap with GUIDE_FINISHED. The guide's index and the two tap counters then tell
 * how far the steps have come and which taps arrived.
 */
#include "client/guide/GuideManager.h"

#include <gtest/gtest.h>

#include "client/app/LocalDataUtil.h"
#include "client/guide/GuideConfig.h"
#include "client/guide/layers/GuideChooseLayer.h"
#include "client/guide/layers/GuideLayer.h"
#include "client/guide/layers/GuideSpeakLayer.h"
#include "client/guide/layers/GuideTipsDlg.h"
#include "client/guide/layers/GuideWeakLayer.h"
#include "client/guide/layers/TypedText.h"
#include "client/player/UserDataManager.h"
#include "client/ui/Toolkit.h"
#include "client/ui/toolkit/Scaling.h"
#include "support/client/Pupil.h"

namespace client {
namespace {

constexpr auto kScreen = qz::UIModule::MainMenu;
constexpr Vec2 kTarget{400, 300};
constexpr Vec2 kElsewhere{800, 300};

// A screen with two buttons, the first of which reports its use to the guide.
class Guide : public testing::Test {
 protected:
  Guide() {
    game.RunEmptyScene();
    auto& screen = game.GetScene().Add<Listening<Layer>>();
    screen.AddCustomEvent<qz::CHECK_GUIDE>([&screen] { g_Guide->GuideUI(kScreen, screen); });
    screen.AddAt<Button>(kTarget, "UI/button/close.png")
        .OnTap([this] {
          ++targetTaps;
          qz::dispatchEvent(qz::GUIDE_FINISHED{kScreen});
        })
        .SetName("target");
    screen.AddAt<Button>(kElsewhere, "UI/button/plus.png")
        .OnTap([this] { ++otherTaps; })
        .SetName("other");
  }

  static GuideStep At(GuideStep step, std::string control = "target") {
    step.uiId = kScreen;
    step.target.nodeName = std::move(control);
    return step;
  }
  static void Run(std::vector<GuideStep> steps) {
    g_Guide->RunGroup(7, {.steps = std::move(steps)});
  }
  // Both values have to be stored before the clearing, which makes the guide read them anew.
  static void Restart(const std::string& saved, int mode) {
    g_LD->SetStr("guide", saved);
    g_LD->SetInt("guideMode", mode);
    GameControl::ClearValueForType(qz::GameControlType::SwichScene);
  }
  static void WinFirstBattle() { g_User->UpdateAchievement({139, qz::AchieveState::Received}); }

  test::Game game{test::TutorialSettings()};
  int targetTaps = 0;
  int otherTaps = 0;
};

TEST_F(Guide, StoredProgressSkipsWhatIsNoGroupAndKeepsItsForm) {
  // Neither the word, the empty entry nor 2.25 comes back. The groups are written in rising order,
  // 2.2 once although it is saved again, and 101 without a second part.
  Restart("3.2,oops,,2.25,2.2", 0);
  g_Guide->SaveGuideGroup(101);
  g_Guide->SaveGuideGroup({2, 2});
  EXPECT_EQ(g_LD->GetStr("guide"), "2.2,3.2,101");
  EXPECT_TRUE(g_Guide->IsGuideGroupOver(4)) << "an unknown group";
}

TEST_F(Guide, TheForcedTutorialFollowsModeAndProgress) {
  Restart("", 9);
  EXPECT_TRUE(g_Guide->CheckForceGuide());
  EXPECT_EQ(g_Guide->GetCurGuideGroup(), guide::kToFirstBattle);

  WinFirstBattle();
  Restart("", 0);
  EXPECT_FALSE(g_Guide->CheckForceGuide());
  Restart("2.2,3.2", qz::ToInt(GuideMode::MidPlayer));
  EXPECT_FALSE(g_Guide->CheckForceGuide());
  // The check has just answered no, yet the forced guide is not over: the two answers are
  // independent.
  EXPECT_FALSE(g_Guide->IsForceGuideOver());

  GuideManager::H_StartGuideGroup({guide::kToFirstBattle, guide::kChoiceGroup});
  GuideManager::H_StartGuideGroup(guide::kNameGroup);
  EXPECT_EQ(g_Guide->GetCurGuideGroup(), guide::kChoiceGroup);
}

TEST(GuideSwitch, SwitchedOffItLeavesThePlayerFree) {
  test::Game game;
  game.RunEmptyScene();
  EXPECT_FALSE(g_Guide->CheckForceGuide());
  EXPECT_EQ(game.FindByType<GuideChooseLayer>(), nullptr);
}

TEST_F(Guide, APointerLetsOnlyItsTargetBeTappedAndEachTapEndsOneStep) {
  Run({At({.type = step::UI{}}), At({.type = step::UI{}, .delay = 2}), At({.type = step::UI{}})});
  game.TapAt(kElsewhere);
  // An end reported by another screen does not count for this step.
  qz::dispatchEvent(qz::GUIDE_FINISHED{qz::UIModule::Dungeon});
  EXPECT_EQ(g_Guide->GetCurGuideIdx(), 1);

  game.TapAt(kTarget);
  EXPECT_EQ(g_Guide->GetCurGuideIdx(), 2);
  // Ends step 2, whose delay of two seconds runs afterwards; the next tap falls into it and is
  // lost, so three taps make two.
  game.TapAt(kTarget);
  game.TapAt(kTarget);
  EXPECT_EQ(targetTaps, 2) << "the delay blocks all touches";
  game.Advance(2.1);
  EXPECT_EQ(g_Guide->GetCurGuideIdx(), 3);
  EXPECT_EQ(otherTaps, 0);
}

// The hand reaches up and to the left of its fingertip, and turns where that would leave the
// screen.
TEST_F(Guide, APointerWaitsForAMissingTargetAndTurnsItsHandToWhereThereIsRoom) {
  Run({At({.type = step::UI{}}, "late")});
  EXPECT_EQ(game.FindByType<GuideLayer>(), nullptr);

  game.Find("other").SetName("late");
  qz::dispatchEvent(qz::CHECK_GUIDE{});
  const auto& finger = game.Find("finger");
  EXPECT_GT(finger.GetScaleX(), 0);
  EXPECT_GT(finger.GetScaleY(), 0);
  // In the top-left corner there is no room up or left, so both scales turn negative after one
  // frame.
  game.Find("late").SetPosition({10, engine::SceneSize().height - 10});
  game.Step();
  EXPECT_LT(finger.GetScaleX(), 0);
  EXPECT_LT(finger.GetScaleY(), 0);
}

TEST_F(Guide, AContinueCountsOnlyWhileTheGuideWaits) {
  Run({At({.type = step::UI{}, .pause = true}), At({.type = step::UI{}})});
  // Sent before the pause begins, so it must not be saved up for it; the CHECK_GUIDE below then
  // finds the guide still waiting.
  qz::dispatchEvent(qz::GUIDE_CONTINUE{});
  game.TapAt(kTarget);
  qz::dispatchEvent(qz::CHECK_GUIDE{});
  EXPECT_EQ(game.FindByType<GuideLayer>(), nullptr);
  qz::dispatchEvent(qz::GUIDE_CONTINUE{});
  EXPECT_NE(game.FindByType<GuideLayer>(), nullptr);
}

TEST_F(Guide, BubblesSlidesEmptyLayersAndHintsEndInTheirOwnWays) {
  using enum step::UI::Style;
  const step::UI bubbles{.style = Bubble,
                         .needCallback = false,
                         .bubbles = {{{"target"}, "gu1039"}, {{"other"}, "a00004"}}};
  Run({At({.type = bubbles}), At({.type = bubbles}),
       At({.type = step::UI{.style = Slide, .to = {"other"}}}),
       At({.type = step::UI{.style = Empty, .needCallback = false}}), At({.type = step::Weak{}})});

  game.Look("guide-bubbles");
  // This tap ends the first bubble step without reaching the button beneath; the second step ends
  // by time, within the 5.1 seconds.
  game.TapAt(kElsewhere);
  EXPECT_EQ(otherTaps, 0);
  game.Advance(5.1);
  EXPECT_EQ(g_Guide->GetCurGuideIdx(), 3);

  // The finger slides from where it was laid on its target, beside the target's middle, and comes
  // back there.
  const engine::Vec2 laid = game.Find("finger").GetPosition();
  EXPECT_NE(laid, kTarget);
  EXPECT_TRUE(game.AdvanceUntil([&] { return game.Find("finger").GetPosition() == kElsewhere; }));
  EXPECT_TRUE(game.AdvanceUntil([&] { return game.Find("finger").GetPosition() != kElsewhere; }));
  EXPECT_EQ(game.Find("finger").GetPosition(), laid);
  game.TapAt(kTarget);
  // Ends the empty step and still reaches the button, as does the tap on the weak hint below:
  // together two taps.
  game.TapAt(kElsewhere);
  EXPECT_NE(game.FindByType<GuideWeakLayer>(), nullptr);
  game.TapAt(kElsewhere);
  EXPECT_EQ(otherTaps, 2);
  EXPECT_FALSE(g_Guide->IsGuiding());
}

TEST_F(Guide, ASpeechIsTypedCompletedByOneTapAndEndedByTheNext) {
  Run({At({.type = step::Speak{"gu1000"}}, "nowhere")});
  EXPECT_FALSE(game.IsShown("spotlight"));
  // Comes too soon to count: after it the text is still being typed.
  game.TapAt(kTarget);
  game.Advance(0.8);
  const std::string begun = game.GetText("Text_speech");
  std::string whole = qz::w("gu1000");
  // The marks split the text into runs and are not shown.
  std::erase(whole, '#');
  EXPECT_TRUE(!begun.empty() && begun != whole && whole.starts_with(begun)) << begun;

  game.TapAt(kTarget);
  game.Advance(0.1);
  EXPECT_EQ(game.GetText("Text_speech"), whole);
  game.TapAt(kTarget);
  game.Advance(0.5);
  EXPECT_FALSE(g_Guide->IsGuiding());
  EXPECT_EQ(targetTaps, 0);
}

TEST_F(Guide, ASpeakerStandsAtThreeTenthsOfTheScreenFromItsSideWhateverItsShape) {
  using Side = step::Speak::Side;
  for (const auto& [side, share] : {std::pair{Side::Left, 0.3}, {Side::Right, 0.7}}) {
    Run({{.type = step::Speak{.content = "gu1000", .style = side}}});
    game.Look(side == Side::Left ? "guide-speech-left" : "guide-speech-right", 1);
    // Also when the window changes shape while the guide speaks, and when it changes back.
    for (const test::ScreenShape& shape : {test::kScreenShapes[1], test::kScreenShapes[2],
                                           test::kScreenShapes[0], test::kScreenShapes[1]}) {
      game.GetDirector().SetFrameSize(shape.pixels);
      game.Step();
      const Vec2 speaker = game.Find("Node_speaker").GetWorldPosition();
      const Size screen = SceneSize();
      const double scale = qz::GetAutoScale();
      // The place is measured from the middle in design units: on the left, 0.3 - 0.5 gives two
      // tenths of the design width, scaled, to the left of it. Where the window is wider than the
      // scaled design, that is not three tenths of the window.
      EXPECT_NEAR(speaker.x, screen.width / 2 + (share - 0.5) * qz::kDesignSize.width * scale, 0.5)
          << shape;
      EXPECT_NEAR(speaker.y, screen.height / 2 - 0.2 * qz::kDesignSize.height * scale, 0.5)
          << shape;
      const Rect dim = game.FindByType<Panel>()->GetWorldBox();
      EXPECT_TRUE(dim.Left() <= 0 && dim.Bottom() <= 0 && dim.Right() >= screen.width &&
                  dim.Top() >= screen.height)
          << shape << ": the dimming covers the window";
    }
    game.TapAt(kTarget);
    game.Advance(0.5);
    game.TapAt(kTarget);
    game.Advance(0.5);
    EXPECT_FALSE(g_Guide->IsGuiding());
  }
}

TEST_F(Guide, ASpeechLetsTheToastsThatShowGo) {
  qz::alert("消耗了120木材");
  game.Advance(0.5);
  ASSERT_TRUE(game.Shows("消耗了120木材"));
  // The start of a speech takes away the toast that shows, but a toast raised during it still
  // appears.
  Run({At({.type = step::Speak{"gu1032"}}, "nowhere")});
  game.Advance(0.3);
  EXPECT_FALSE(game.Shows("消耗了120木材"));
  qz::alert("消耗了20木材");
  game.Advance(0.5);
  EXPECT_TRUE(game.Shows("消耗了20木材"));
}

TEST(TypedText, SkipsEmptyRunsAndStaysInsideACutCharacter) {
  using Runs = std::vector<TypedText::Run>;
  // Each # flips the flag of the text after it. The run between the two marks in a row is empty
  // and is passed over, so two calls give a and the whole of 王. The last byte opens a three-byte
  // character whose rest is missing, and typing has to stop at the end of the text.
  TypedText text("a##王#b#\xE7");
  text.TypeOne();
  text.TypeOne();
  EXPECT_EQ(text.GetRevealed(), (Runs{{"a", false}, {"王", false}}));
  for (int tick = 0; tick < 9; ++tick) text.TypeOne();
  EXPECT_TRUE(text.IsComplete());
  EXPECT_EQ(text.GetRevealed()[2], (TypedText::Run{"b", true}));
}

TEST_F(Guide, ATipClosesByItsButtonWithInputOffAndItsEndDoesNotOutliveTheScene) {
  const step::Tips tips{.style = step::Tips::Style::TitleAndPic,
                        .title = "兵种",
                        .image = {"UI/dungeon/1.png", "UI/dungeon/2.png"},
                        .content = {"gu1039"}};
  // Input is off for this step, yet the tip's own button has to work, or the player could not go
  // on.
  Run({{.type = tips, .enableUI = false}});
  game.Advance(1);
  game.Tap("Button_yes");

  // Switches the scene right after the tap, and a new step begins; the end of the old tip must not
  // end that step.
  Restart("", 0);
  Run({At({.type = step::UI{}})});
  game.Advance(1);
  EXPECT_EQ(game.FindByType<GuideTipsDlg>(), nullptr);
  EXPECT_TRUE(g_Guide->IsGuiding());
}

}  // namespace
}  // namespace client
