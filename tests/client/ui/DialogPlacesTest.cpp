#include <gmock/gmock.h>

#include "client/app/LocalDataUtil.h"
#include "client/battle/hud/command/OwnSeat.h"
#include "client/screens/collection/common/CommonEvoDlg.h"
#include "client/screens/login/RegisterDlg.h"
#include "client/screens/pvp/arena/ArenaBuyDlg.h"
#include "client/ui/BaseDlg.h"
#include "client/ui/CommonTopBar.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/InformationManager.h"
#include "rules/GameTables.h"
#include "support/client/Battles.h"
#include "support/client/OnlineGame.h"

namespace client {
namespace {

bool Overlap(const Rect& one, const Rect& other) {
  return one.Left() < other.Right() && other.Left() < one.Right() && one.Bottom() < other.Top() &&
         other.Bottom() < one.Top();
}

bool Contains(const Rect& outer, const Rect& inner) {
  constexpr double kTolerance = 0.5;
  return inner.Left() >= outer.Left() - kTolerance && inner.Right() <= outer.Right() + kTolerance &&
         inner.Bottom() >= outer.Bottom() - kTolerance && inner.Top() <= outer.Top() + kTolerance;
}

Rect Around(const Rect& one, const Rect& other) {
  const Vec2 low{std::min(one.Left(), other.Left()), std::min(one.Bottom(), other.Bottom())};
  const Vec2 high{std::max(one.Right(), other.Right()), std::max(one.Top(), other.Top())};
  return {low, Size{high.x - low.x, high.y - low.y}};
}

bool IsWithin(const Node& node, const Node& ancestor) {
  for (const Node* part = &node; part; part = part->GetParent()) {
    if (part == &ancestor) return true;
  }
  return false;
}

struct ShownText {
  std::string text;
  Rect box;
};

// The shown texts in or out of a part of the screen.
std::vector<ShownText> TextsOf(const test::Driver& driver, const Node& part, bool inside) {
  std::vector<ShownText> texts;
  for (const Node* node : driver.GetShownNodes()) {
    if (IsWithin(*node, part) != inside) continue;
    const auto* label = dynamic_cast<const Label*>(node);
    if (label && !label->GetText().empty()) {
      texts.push_back({label->GetText(), node->GetWorldTransform().Bounds(label->GetTextRect())});
    }
  }
  return texts;
}

class DialogPlaces : public testing::TestWithParam<test::ScreenShape> {
 protected:
  // A dialog stays one piece: its title is clear of every text of the dialog, its panel holds all
  // of them, and the whole stands in the window. It stands centred at the scale of the screen, or,
  // where its title would lie in the toasts' way there, just below that way, moved down or made a
  // little smaller, or else just above it. A toast raised while it shows, as its own buttons raise
  // them, moves it not at all, and passes clear of its title.
  void ExpectWhole(std::string_view name) {
    const auto* dialog = game.FindByType<BaseDlg>();
    ASSERT_TRUE(dialog) << name;
    const Node* title = dialog->TryFind("Image_ribbon");
    if (!title) title = dialog->TryFind("Image_title");
    ASSERT_TRUE(title && title->GetParent()) << name;
    const Node* layout = title;
    while (layout->GetParent() != dialog) layout = layout->GetParent();
    const double scale = qz::GetAutoScale();
    const double centred = (SceneSize().height - qz::kDesignSize.height * scale) / 2;
    const Vec2 placed = layout->GetPosition();
    const Rect titleBox = title->GetWorldBox();
    const Rect whole = Around(title->GetParent()->GetWorldBox(), titleBox);
    // Where the title stands in a dialog laid at its place.
    const Rect inLayout = layout->GetWorldTransform().Inverse().Bounds(titleBox);
    const double laidBottom = centred + inLayout.Bottom() * scale;
    const qz::ToastBand band = qz::GetToastBand();
    const bool laidInTheWay = band.Meets(laidBottom, laidBottom + inLayout.size.height * scale);
    const bool atItsPlace =
        std::abs(placed.y - centred) < 0.5 && std::abs(layout->GetScale() - scale) < 1e-6;
    // A dialog too tall to stand below the toasts' way even a tenth smaller keeps its place.
    constexpr double kSmallest = 0.9;
    const double clearance = 8 * scale;
    const bool fits = (band.bottom - 2 * clearance) / (titleBox.Top() - whole.Bottom()) *
                          layout->GetScale() / scale >=
                      kSmallest - 1e-6;
    // One that does not fit even so stands with its title just above the toasts' way, where the
    // title fits below the screen's top.
    const double laidTop = laidBottom + inLayout.size.height * scale;
    const bool fitsAbove = laidTop + band.top + clearance - laidBottom <= SceneSize().height + 0.5;
    if (laidInTheWay && !fits && fitsAbove) {
      EXPECT_NEAR(titleBox.Bottom(), band.top + clearance, 0.5) << name << " not above the toasts";
      EXPECT_NEAR(layout->GetScale(), scale, 1e-6) << name << " made smaller";
    } else if (laidInTheWay && !fits) {
      EXPECT_TRUE(atItsPlace) << name << " too tall for the room below or above the toasts";
    } else if (laidInTheWay) {
      EXPECT_FALSE(band.Meets(titleBox.Bottom(), titleBox.Top())) << name << " in the toasts' way";
      EXPECT_GE(layout->GetScale(), kSmallest * scale - 1e-6) << name << " made too small";
      EXPECT_GE(whole.Bottom(), 0) << name << " off the screen";
      EXPECT_NEAR(whole.Center().x, SceneSize().width / 2, 1) << name << " off the middle";
    } else {
      EXPECT_TRUE(atItsPlace) << name << " stands off its place";
    }
    for (const ShownText& text : TextsOf(game, *dialog, true)) {
      EXPECT_TRUE(Contains(whole, text.box)) << name << ": " << text.text << " is on the panel";
      EXPECT_TRUE(Contains(titleBox, text.box) || !Overlap(titleBox, text.box))
          << name << ": " << text.text << " is clear of the title";
    }

    qz::alert("金币不足");
    for (double shown = 0; shown < 2.5; shown += 0.25) {
      game.Advance(0.25);
      ASSERT_NEAR(layout->GetPosition().y, placed.y, 0.5) << name << " moved under the player";
      if (laidInTheWay && fits) {
        for (const Rect& way : qz::GetToastWays()) {
          EXPECT_FALSE(Overlap(way, title->GetWorldBox())) << name << " under the toast";
        }
      }
    }
    game.Screenshot(fmt::format("dialog-{}-toast-{}", name, GetParam().name));
  }

  // A reward that a sign-in pays, over the activity centre.
  void OpenARewardOverTheCentre() {
    game.Join();
    game.RunEmptyScene();
    g_MC->OpenModule(screen::Activity{});
    game.Advance(1);
    InformationManager::GetInstance().ShowInfoDlg(ItemReward{{{qz::ItemID::Gold, 200}}});
    game.Advance(1);
  }
  // The titles that show, the uppermost dialog's first.
  std::vector<const Node*> Ribbons() const {
    std::vector<const Node*> ribbons;
    for (const Node* node : game.GetShownNodes()) {
      if (node->GetName() == "Image_ribbon") ribbons.push_back(node);
    }
    return ribbons;
  }

  test::World world;
  test::OnlineGame game{world, "Ann", test::TestSettings(GetParam())};
};

// The notice comes up over the login screen, whose advice and credits along its edges stay in
// sight.
TEST_P(DialogPlaces, TheNoticeLeavesTheLoginScreensEdgesInSight) {
  g_LD->SetWXUId(game.account.id);
  g_LD->SetJoinKey(game.account.key);
  g_MC->RunScene(screen::Login{});
  ASSERT_TRUE(game.WaitUntil([&] { return game.IsShown("Button_yes"); }));
  game.Advance(1);
  ExpectWhole("notice");
  const Node& ribbon = game.Find("Image_ribbon");
  const Rect notice = Around(ribbon.GetParent()->GetWorldBox(), ribbon.GetWorldBox());
  for (const char* edge : {"Text_advice", "Text_footer"}) {
    EXPECT_FALSE(Overlap(game.Find(edge).GetWorldBox(), notice)) << edge;
  }
  game.Screenshot(fmt::format("notice-on-login-{}", GetParam().name));
}

TEST_P(DialogPlaces, DialogsStayWholeClearOfTheToastsAndStillWhileToastsPass) {
  const std::vector<std::pair<std::string_view, std::function<void()>>> dialogs{
      {"register", [] { qz::popView(Make<RegisterDlg>([](const servlets::AccountGrant&) {})); }},
      {"name", [] { g_MC->OpenModule(screen::Name{}); }},
      {"settings", [] { g_MC->OpenModule(screen::Setting{}); }},
      {"arena-ticket", [] { qz::popView(Make<ArenaBuyDlg>(ArenaBuyDlg::Actions{})); }},
      {"star-up",
       [] {
         qz::HeroData hero;
         hero.hid = 110;
         hero.star = 4;
         hero.name = "Aiden";
         qz::popView(Make<CommonEvoDlg>(Starred(hero)));
       }},
  };
  for (const auto& [name, open] : dialogs) {
    game.RunEmptyScene();
    open();
    game.Advance(1);
    ExpectWhole(name);
  }
}

// The ticket that the arena offers a player who has none leaves the arena's top bar, with the
// counters it is paid from, in sight: a dialog that rises above the toasts' way stops below the top
// bar of the screen beneath, not only below its own.
TEST_P(DialogPlaces, TheArenaTicketLeavesTheArenasTopBarInSight) {
  game.Join();
  g_MC->OpenModule(screen::Arena{});
  game.Advance(2);
  const auto* bar = game.FindByType<CommonTopBar>();
  const auto* ticket = game.FindByType<ArenaBuyDlg>();
  ASSERT_TRUE(bar && ticket);
  const Rect strip = bar->Find("Image_bg").GetWorldBox();
  for (const char* part : {"Image_ribbon", "Button_close"}) {
    const Node* node = ticket->TryFind(part);
    ASSERT_TRUE(node) << part;
    EXPECT_FALSE(Overlap(node->GetWorldBox(), strip)) << part << " on the top bar";
  }
  game.Screenshot(fmt::format("arena-ticket-over-the-arena-{}", GetParam().name));
}

// The send-monsters dialog of a battle, over the battle's interface, as it opens and after the
// window changes its shape.
TEST_P(DialogPlaces, TheMonsterShopStaysStillUnderItsOwnToasts) {
  test::StartGuideBattle(game, 0);
  game.Advance(3);
  game.Tap("Button_monster");
  game.Advance(1);
  ExpectWhole("monster-shop");
  for (const test::ScreenShape& shape : test::kScreenShapes) {
    game.GetDirector().SetFrameSize(shape.pixels);
    game.Advance(0.5);
    ExpectWhole(fmt::format("monster-shop-resized-to-{}", shape.name));
  }
}

// The toast that a send raises comes up above the shop's title at every shape: the shop stands at
// its full size just below the toasts' way, whole on the screen.
TEST_P(DialogPlaces, ASendsToastLeavesTheMonsterShopsTitleWhole) {
  test::StartGuideBattle(game, 0);
  game.Advance(3);
  qz::gdMng->economy[client::own::PlayerId()].woodNum = 1000;
  game.Tap("Button_monster");
  game.Advance(1);
  const Node& title = game.Find("Image_ribbon");
  const Node* layout = &title;
  while (!dynamic_cast<const BaseDlg*>(layout->GetParent())) layout = layout->GetParent();
  const double scale = qz::GetAutoScale();
  EXPECT_NEAR(layout->GetScale(), scale, 1e-6) << "made smaller";
  const Rect panel = title.GetParent()->GetWorldBox();
  EXPECT_GE(panel.Bottom(), 0) << "the panel's foot is off the screen";
  const qz::ToastBand band = qz::GetToastBand();
  // Centred on the screen, or where that puts its title in the toasts' way, just below that way.
  const Rect titleBox = title.GetWorldBox();
  const double centredTop = (SceneSize().height + titleBox.Top() - panel.Bottom()) / 2;
  EXPECT_NEAR(titleBox.Top(), std::min(centredTop, band.bottom - 8 * scale), 1)
      << "not as near the middle as the toasts allow";

  game.Tap("Button_buy");
  const std::string sent = qz::w("a00017", qz::Tables().actors.GetMonBuyInfo(1)->cost);
  ASSERT_TRUE(game.Shows(sent));
  // Through the toast's life, in tenths of a second.
  for (int tenth = 0; tenth < 20; ++tenth) {
    if (tenth == 5) game.Screenshot(fmt::format("monster-shop-send-{}", GetParam().name));
    const std::vector<Node*> shown = game.GetShownNodes();
    const bool covered = std::ranges::any_of(shown, [&](const Node* node) {
      return node->GetName() == "Toast" && Overlap(node->GetWorldBox(), title.GetWorldBox());
    });
    ASSERT_FALSE(covered) << sent << " over the title after " << tenth / 10.0 << " s";
    game.Advance(0.1);
  }
}

// A reward that a sign-in pays comes up over the activity centre, its title clear of the centre's,
// and its panel whole on the screen.
TEST_P(DialogPlaces, ARewardOverTheActivityCentreKeepsItsTitleOffTheCentres) {
  OpenARewardOverTheCentre();
  const std::vector<const Node*> ribbons = Ribbons();
  ASSERT_EQ(ribbons.size(), 2u) << "the reward's title, then the centre's";
  const Rect reward = ribbons[0]->GetWorldBox();
  EXPECT_FALSE(Overlap(reward, ribbons[1]->GetWorldBox())) << "the titles lie on each other";
  EXPECT_GE(ribbons[0]->GetParent()->GetWorldBox().Bottom(), 0) << "the reward's panel is whole";
  game.Screenshot(fmt::format("reward-over-activities-{}", GetParam().name));
}

// A dialog over another takes its place by one rule as it opens and on a change of the window's
// shape: the reward over the activity centre keeps its title off the centre's at every shape the
// window takes, and stands where it stood once the window has its first shape again.
TEST_P(DialogPlaces, ARewardOverTheCentreTakesOnePlaceAtAShapeHoweverItCameThere) {
  OpenARewardOverTheCentre();
  ASSERT_EQ(Ribbons().size(), 2u);
  const Rect opened = Ribbons()[0]->GetWorldBox();
  for (const test::ScreenShape& other : test::kScreenShapes) {
    if (other.pixels == GetParam().pixels) continue;
    for (const test::ScreenShape& shape : {other, GetParam()}) {
      game.GetDirector().SetFrameSize(shape.pixels);
      game.Advance(0.5);
      const std::vector<const Node*> shown = Ribbons();
      ASSERT_EQ(shown.size(), 2u);
      EXPECT_FALSE(Overlap(shown[0]->GetWorldBox(), shown[1]->GetWorldBox()))
          << "the titles lie on each other at " << shape.name << " (resized to " << other.name
          << " and back)";
    }
    const Rect back = Ribbons()[0]->GetWorldBox();
    EXPECT_NEAR(back.Top(), opened.Top(), 1) << "back from " << other.name;
    EXPECT_NEAR(back.size.height, opened.size.height, 1) << "back from " << other.name;
  }
}

// The box that asks a player to confirm a surrender comes up over the battle's settings with its
// title just below theirs, so both stay readable, and its panel whole on the screen.
TEST_P(DialogPlaces, TheSurrendersConfirmBoxKeepsTheSettingsTitleInSight) {
  game.Join();
  test::StartNetworkBattle({&game});
  game.Tap("Button_pause");
  game.Advance(1);
  game.Tap("Button_action");
  game.Advance(1);
  const Node* settings = &game.Find("Image_title");
  const Rect under = settings->GetWorldBox();
  while (settings && !dynamic_cast<const BaseDlg*>(settings)) settings = settings->GetParent();
  ASSERT_TRUE(settings) << "the settings' title stands in a dialog";
  const auto isTitle = [](const ShownText& text) { return text.text == qz::w("a00006"); };
  const std::vector<ShownText> texts = TextsOf(game, *settings, false);
  const auto title = std::ranges::find_if(texts, isTitle);
  ASSERT_NE(title, texts.end()) << "the box's title";
  EXPECT_FALSE(Overlap(title->box, under)) << "the box's title lies on the settings'";
  EXPECT_LE(title->box.Top(), under.Bottom() + 0.5) << "the box's title stands above the settings'";
  for (const ShownText& text : texts) {
    EXPECT_GE(text.box.Bottom(), 0) << text.text << " off the screen";
  }
  game.Screenshot(fmt::format("surrender-over-settings-{}", GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Shapes, DialogPlaces,
                         testing::Values(test::kScreenShapes[0], test::kScreenShapes[1],
                                         test::kScreenShapes[2],
                                         test::ScreenShape{"1024x576", {1024, 576}}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace client
