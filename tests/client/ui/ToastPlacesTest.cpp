#include <gmock/gmock.h>

#include "client/battle/BattleScreens.h"
#include "client/guide/GuideStep.h"
#include "client/guide/layers/GuideSpeakLayer.h"
#include "client/player/UserDataManager.h"
#include "client/screens/collection/common/CommonEvoDlg.h"
#include "client/screens/login/RegisterDlg.h"
#include "client/screens/pvp/arena/ArenaBuyDlg.h"
#include "client/ui/BaseDlg.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/AchievementToast.h"
#include "client/ui/popups/InformationManager.h"
#include "engine/scene/NodeAccess.h"
#include "support/client/Battles.h"
#include "support/client/Game.h"

namespace client {
namespace {

struct ShownText {
  std::string text;
  Rect box;
};

template <class T>
std::optional<ShownText> ReadAs(const Node& node) {
  const auto* text = dynamic_cast<const T*>(&node);
  if (!text || text->GetText().empty()) return std::nullopt;
  return ShownText{text->GetText(), node.GetWorldTransform().Bounds(text->GetTextRect())};
}

std::optional<ShownText> Read(const Node& node) {
  const auto label = ReadAs<Label>(node);
  return label ? label : ReadAs<RichText>(node);
}

bool Overlap(const Rect& one, const Rect& other) {
  return one.Left() < other.Right() && other.Left() < one.Right() && one.Bottom() < other.Top() &&
         other.Bottom() < one.Top();
}

bool Inside(const Rect& outer, const Rect& inner) {
  constexpr double kTolerance = 0.5;
  return inner.Left() >= outer.Left() - kTolerance && inner.Right() <= outer.Right() + kTolerance &&
         inner.Bottom() >= outer.Bottom() - kTolerance && inner.Top() <= outer.Top() + kTolerance;
}

// A button that would take a tap now.
bool IsLiveControl(const Node& node) {
  const auto* button = dynamic_cast<const Button*>(&node);
  return button && button->IsEnabled() && engine::NodeAccess::GetTouchListener(node);
}

bool IsToast(const Node& node) {
  for (const Node* part = &node; part; part = part->GetParent()) {
    if (part->GetName() == "Toast" || dynamic_cast<const AchievementToast*>(part)) return true;
  }
  return false;
}

class ToastPlaces : public testing::TestWithParam<test::ScreenShape>, public test::Game {
 protected:
  ToastPlaces() : Game(GetParam()) {}

  // The texts of the screen that some toast covers at that moment, its live controls and the named
  // pictures, but for what lies on the given title.
  std::set<std::string> CoveredTexts(const std::vector<std::string>& pictures,
                                     const std::optional<Rect>& title) const {
    std::vector<Rect> toasts;
    for (const Node* node : GetShownNodes()) {
      if (node->GetName() == "Toast" || dynamic_cast<const AchievementToast*>(node)) {
        toasts.push_back(node->GetWorldBox());
      }
    }
    std::set<std::string> covered;
    for (const Node* node : GetShownNodes()) {
      std::optional<ShownText> shown = IsToast(*node) ? std::nullopt : Read(*node);
      if (std::ranges::count(pictures, node->GetName()) ||
          (!IsToast(*node) && IsLiveControl(*node))) {
        shown = ShownText{node->GetName(), node->GetWorldBox()};
      }
      if (shown && title && Inside(*title, shown->box)) continue;
      for (const Rect& toast : toasts) {
        if (shown && Overlap(shown->box, toast)) covered.insert(shown->text);
      }
    }
    return covered;
  }

  // The box of the dialog's title, when it keeps its place in the toasts' way.
  std::optional<Rect> TitleInTheToastsWay() const {
    const auto* dialog = FindByType<BaseDlg>();
    const Node* title = dialog ? dialog->TryFind("Image_ribbon") : nullptr;
    if (dialog && !title) title = dialog->TryFind("Image_title");
    if (!title) return std::nullopt;
    const Rect box = title->GetWorldBox();
    if (!qz::GetToastBand().Meets(box.Bottom(), box.Top())) return std::nullopt;
    return box;
  }

  // A toast and an achievement banner over the screen, through their lives. Nothing that the player
  // reads or uses next goes under them; only the title of a dialog too tall to stand below them,
  // which keeps its place, may. A stranger's chat brings a toast of its own.
  void ExpectReadableUnderToasts(std::string_view screen, const std::function<void()>& open,
                                 const std::vector<std::string>& pictures = {}) {
    for (const bool achievement : {false, true}) {
      // A battle's scene goes before its managers, as it does through the clear scene.
      RunEmptyScene();
      GameControl::ClearValueForType(qz::GameControlType::SwichScene);
      RunEmptyScene();
      open();
      Advance(1);
      if (achievement) {
        InformationManager::GetInstance().addAchievementText(139);
      } else {
        qz::alert(qz::w("a00259", 7), true);
      }
      std::vector<std::string> shown = pictures;
      shown.insert(shown.end(), {"Image_ribbon", "Image_title"});
      const std::optional<Rect> title = TitleInTheToastsWay();
      std::set<std::string> covered;
      for (const double step : {0.3, 0.7, 0.7}) {
        Advance(step);
        covered.merge(CoveredTexts(shown, title));
      }
      if (!covered.empty()) Screenshot(fmt::format("toast-over-{}-{}", screen, GetParam().name));
      EXPECT_THAT(covered, testing::IsEmpty())
          << screen << (achievement ? ", under an achievement" : ", under a toast");
      Advance(4);
    }
  }
};

TEST_P(ToastPlaces, DialogsKeepTheirTextsOutOfTheWayOfToasts) {
  ExpectReadableUnderToasts("name", [] { g_MC->OpenModule(screen::Name{}); });
  ExpectReadableUnderToasts("chat", [] { g_MC->OpenModule(screen::ChatDlg{"stranger"}); });
  ExpectReadableUnderToasts("arena-ticket",
                            [] { qz::popView(Make<ArenaBuyDlg>(ArenaBuyDlg::Actions{})); });
  ExpectReadableUnderToasts(
      "register", [] { qz::popView(Make<RegisterDlg>([](const servlets::AccountGrant&) {})); });
  ExpectReadableUnderToasts("settings", [] { g_MC->OpenModule(screen::Setting{}); });
  ExpectReadableUnderToasts("star-up", [] {
    qz::HeroData hero;
    hero.hid = 110;
    hero.star = 4;
    hero.name = "Aiden";
    qz::popView(Make<CommonEvoDlg>(Starred(hero)));
  });
  // Each send toasts over the shop, so its tabs, cards and buy button keep below them.
  ExpectReadableUnderToasts("monster-shop", [this] {
    test::StartMission(*this);
    Advance(4);  // the banner of the preparation has gone
    g_MC->OpenModule(screen::BuyMonster{});
  });
  // Its rules button stands beside the middle, where a short toast passes.
  ExpectReadableUnderToasts("team-room",
                            [] { g_MC->OpenModule(screen::TeamReadyRoom{.isMaster = true}); });
  ExpectReadableUnderToasts("guide-speech", [] {
    GuideStep step{.type = step::Speak{.content = "ti0001"}};
    GuideSpeakLayer::AddToScene(nullptr, step);
  });
}

// A screen whose content an achievement comes up over: the outcome of a battle.
TEST_P(ToastPlaces, AchievementsComeUpBesideTheOutcome) {
  ExpectReadableUnderToasts(
      "defeat",
      [this] {
        test::StartMission(*this);
        g_MC->OpenModule(screen::FightOver{{.type = qz::RoomType::Single, .bWin = false}});
        ASSERT_TRUE(AdvanceUntil([this] { return IsShown("Panel_statistics"); }, 10));
      },
      {"Image_win"});
}

// The first achievement of a login comes up while the activity centre opens over the menu: the
// banner keeps its place, and the centre, as tall as a wide screen, stands with its title above it.
TEST_P(ToastPlaces, AnAchievementComesUpClearOfTheActivityCentresTitle) {
  RunEmptyScene();
  g_MC->OpenModule(screen::Activity{});
  Advance(1);
  InformationManager::GetInstance().addAchievementText(139);
  ASSERT_TRUE(AdvanceUntil([this] { return FindByType<AchievementToast>() != nullptr; }, 2));
  const Node& title = Find("Image_ribbon");
  for (double shown = 0; shown < AchievementToast::kSeconds; shown += 0.1) {
    const auto* banner = FindByType<AchievementToast>();
    ASSERT_TRUE(banner);
    EXPECT_FALSE(Overlap(banner->GetWorldBox(), title.GetWorldBox())) << "after " << shown << " s";
    if (std::abs(shown - 1) < 0.05)
      Screenshot(fmt::format("achievement-over-activities-{}", GetParam().name));
    Advance(0.1);
  }
  const Rect panel = title.GetParent()->GetWorldBox();
  EXPECT_LE(title.GetWorldBox().Top(), SceneSize().height + 0.5) << "the title is cut";
  EXPECT_GE(panel.Bottom(), -0.5) << "the panel is cut";
}

INSTANTIATE_TEST_SUITE_P(Shapes, ToastPlaces,
                         testing::Values(test::kScreenShapes[0], test::kScreenShapes[1],
                                         test::kScreenShapes[2],
                                         test::ScreenShape{"1024x576", {1024, 576}}));

}  // namespace
}  // namespace client
