/*
 * Drives the hero and skill screens by taps on named nodes, then checks what they show, where they
 * place it and what the client's g_User holds. Hold and the Grant calls change the server's
 * record, and the change reaches the client as time is advanced. The usual course is to fill the
 * account, join, open a screen, tap and advance. The seconds given to Tap matter, since 0 or 0.1
 * leaves a reply or an animation still under way for the next line to meet. Placement checks
 * mostly convert nodes into a common space first, so that nesting does not matter.
 */
#include "client/screens/collection/CollectionTest.h"
#include "client/screens/collection/common/CommonEvoDlg.h"
#include "client/screens/collection/common/Display.h"
#include "client/ui/toolkit/SkillText.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkeletonUnit.h"
#include "server/player/Player.h"

namespace client {
namespace {

using qz::ErrorCode;
using qz::UIModule;

class Heroes : public CollectionTest {};
class Skills : public CollectionTest {};

TEST_F(Heroes, TheUnlockReportsGoldFirstAndPointsAtMissingDebris) {
  Hold({{kGold, 0}});
  game.Join();
  Open(screen::Hero{.heroId = 100});
  EXPECT_EQ(game.GetText("Button_up_3"), qz::w("a00107"));
  Tap("Button_up_3");
  Tap("Button_confirm", 0.5);
  // Debris is missing too, yet the error names gold; the red point on the debris icon tells of the
  // other shortage.
  EXPECT_TRUE(ShowsError(ErrorCode::GOLD_NOT_ENOUGH));
  EXPECT_TRUE(HasRedPoint("Line_item/Icon"));
  TapOutside();

  // The marker leaves the gold out; the hub's red point does not.
  Hold({{30100, 8}});
  // Gold is still 0 here, as Hold touches just the debris. Selecting another hero and coming back
  // makes sure that the marker is read for a fresh selection.
  game.Advance(0.5);
  Tap("Hero_110");
  Tap("Hero_100");
  EXPECT_TRUE(HasRedPoint("Button_up_3"));
  Open(screen::Strengthen{});
  EXPECT_FALSE(HasRedPoint("Button_hero"));
}

// Where a node's anchor lies in another node's space.
Vec2 PlaceIn(const Node& space, const Node& node) { return space.ToLocal(node.GetWorldPosition()); }
// Compares axis by axis with a tolerance, because places that went through world space and back
// carry rounding errors. It is a function so that EXPECT_PRED2 can print both points on failure.
bool Near(Vec2 one, Vec2 other) {
  return std::abs(one.x - other.x) < 0.01 && std::abs(one.y - other.y) < 0.01;
}

TEST_F(Heroes, TheUnlockDialogsStandTheirSubjectAboveTheCost) {
  Hold({{kGold, 1000}, {30100, 9}});
  game.Join();
  // Once, as the dialog opens, a glow plays on each frame at twice the frame's 0.6.
  const auto openWithGlow = [&](const auto& request) {
    // Open would advance a whole second, and the glow that plays once might be gone by then; 0.05
    // catches it.
    g_MC->OpenModule(request);
    game.Advance(0.05);
    for (const char* line : {"Line_item/Node_icon", "Line_gold/Node_icon"}) {
      const auto glow = game.Find(line).GetChildren();
      const auto found = std::ranges::find_if(glow, [](const Node* child) {
        const auto* unit = dynamic_cast<const SkeletonUnit*>(child);
        return unit && unit->GetPath() == qz::UIEffect("UI_kezhitishi_01");
      });
      // This returns from the lambda alone: after a missing glow the closing Advance is skipped,
      // but the test's later checks still run.
      ASSERT_NE(found, glow.end()) << line;
      EXPECT_NEAR(ScaleIn(game.Find("Image_bg"), **found), 1.2, 1e-9) << line;
    }
    game.Advance(1);
  };
  openWithGlow(screen::HeroUnlock{.heroId = 100});
  // A pointer and not a reference, because the skill's dialog brings its own Image_bg. expectCost
  // captures it by reference, so once it is set anew the same checks measure the second dialog.
  const Node* bg = &game.Find("Image_bg");
  EXPECT_NEAR(PlaceIn(*bg, game.Find("Node_figure")).y, 0.62 * bg->GetHeight(), 0.01);
  EXPECT_NEAR(PlaceIn(*bg, game.Find("Node_figure")).x, 0.5 * bg->GetWidth(), 0.01);
  const auto expectCost = [&] {
    EXPECT_PRED2(Near, PlaceIn(*bg, game.Find("Line_item/Node_icon")), (Vec2{190, 160}));
    EXPECT_PRED2(Near, PlaceIn(*bg, game.Find("Line_gold/Node_icon")), (Vec2{350, 160}));
    const auto& label = game.Find<Label>("Line_gold/Text_num");
    // The label's left edge, at anchor 0, stands 40 to the right of the gold icon's centre line,
    // at 390, so longer amounts grow away from the icon.
    EXPECT_NEAR(PlaceIn(*bg, label).x, 350 + 40, 0.01);
    EXPECT_EQ(label.GetAnchor().x, 0);
  };
  expectCost();
  game.Look("collection-hero-unlock", 0);

  // Accepted: the trail leaves from the hero's feet, and the flash plays 110 above its middle.
  Tap("Button_confirm", 0.1);
  // The effects are placed in the space of the dialog's root, so the hero's nodes are converted
  // into that space before they are compared.
  const Node& root = *game.Find("Image_bg").GetParent();
  const auto placeOf = [&root](std::string_view path, const test::Game& shown) {
    return root.ToLocal(shown.Find(path).GetWorldPosition());
  };
  const auto* trail = game.FindByType<ParticleSystem>();
  ASSERT_TRUE(trail);
  EXPECT_PRED2(Near, trail->GetPosition(), placeOf("Node_figure", game));
  const SkeletonUnit* flash = nullptr;
  for (Node* child : root.GetChildren()) {
    const auto* unit = dynamic_cast<const SkeletonUnit*>(child);
    if (unit && unit->GetPath() == qz::UIEffect("UI_iconxishou_01")) flash = unit;
  }
  ASSERT_TRUE(flash);
  EXPECT_PRED2(Near, flash->GetPosition(), placeOf("Node_subject", game) + Vec2(0, 110));
  // Enough for the unlock to be answered and its result shown; the tap outside then clears the way
  // for the next dialog.
  game.Advance(3);
  TapOutside();

  openWithGlow(screen::SkillUnlock{.skillId = 2006});
  bg = &game.Find("Image_bg");
  EXPECT_PRED2(Near, PlaceIn(*bg, game.Find("Node_subject")), bg->GetSize().At({0.5, 0.72}));
  EXPECT_NEAR(ScaleIn(*bg, game.Find("Node_subject/Icon")), 0.8, 1e-9);
  expectCost();
  EXPECT_EQ(game.Find<Label>("Line_item/Text_num").GetStyle().size, 20);
  game.Look("collection-skill-unlock", 0);
}

TEST_F(Heroes, TheUnlockPlateColoursOnlyCastersAndArchers) {
  game.Join();
  Open(screen::HeroUnlock{.heroId = 120});
  EXPECT_EQ(PictureOf("Image_Item"), "UI/camp/xiaobing_dikuang_3.png") << "a caster";
  // The picture the layout comes with, read from a fresh copy, so that the cases without a colour
  // need no file name here.
  const std::string kept = dynamic_cast<Sprite&>(*LoadLayout("NamePlate")).GetPictureName();
  using enum qz::CareerType;
  const std::vector<std::pair<qz::CareerType, std::string>> cases{
      {Caster, "UI/camp/xiaobing_dikuang_3.png"},
      {Archer, "UI/camp/xiaobing_dikuang_2.png"},
      {Saber, kept},
      {Fly, kept},
      {Non, kept}};
  for (const auto& [career, picture] : cases) {
    // A copy, since the career is changed for the case and the shared table must stay as it is for
    // later tests.
    qz::ActorInfo hero = *qz::Tables().actors.GetHeroInfo(100);
    hero.career = career;
    // Loaded anew for each case: on a reused plate Saber would keep the picture set for Archer,
    // and the check for an untouched plate would fail.
    const Owned<Widget> layout = LoadLayout("NamePlate");
    auto& plate = dynamic_cast<Sprite&>(*layout);
    ShowHeroNamePlate(plate, hero);
    EXPECT_EQ(plate.GetPictureName(), picture) << qz::ToInt(career);
    EXPECT_EQ(plate.Find<Label>("Text_name").GetText(), hero.name);
  }
}

TEST_F(Heroes, TheStarUpShowsItsStarsUnderTheIconsAndItsStatsInRows) {
  world.server.GrantHero(game.account, kFirstHero, 2);
  game.Join();
  Open(screen::HeroUpgrade{.id = g_User->FindHero(kFirstHero)->id});
  // The first icon is the hero as it is, with the 2 stars granted above, and the second is the
  // hero after the star-up, with 3.
  for (const auto& [icon, stars] : {std::pair{"Image_icon1", 2}, {"Image_icon2", 3}}) {
    const Node& holder = game.Find(icon);
    const double width = holder.GetWidth();
    int count = 0;
    for (const Node* star : holder.GetChildren()) {
      if (!star->GetName().starts_with("Image_star")) continue;
      ++count;
      // Stars are anchored at their bottom right, so x is the right edge. In a holder 100 wide the
      // edges stand at 20, 40 and 60 and a star is 25 wide, so neighbours overlap by 5. The count
      // has to be raised before this line, as the first star stands at one fifth and not at 0.
      EXPECT_EQ(star->GetPosition(), (Vec2{width / 5 * count, -25})) << icon;
      EXPECT_EQ(star->GetAnchor(), anchor::kBottomRight);
      EXPECT_NEAR(star->GetWidth() * star->GetScaleX(), width / 4, 0.01);
    }
    EXPECT_EQ(count, stars) << icon << ": lit stars alone";
  }
  game.Look("collection-hero-star-up", 0);
  const Node& items = game.Find("Panel_items");
  for (const auto& [line, share] : {std::pair{"Line_item", 0.03}, {"Line_gold", 0.35}}) {
    const Node& icon = items.Find(line).Find("Node_icon");
    EXPECT_PRED2(Near, PlaceIn(items, icon), items.GetSize().At({share, 0.6})) << line;
    const Node& count = items.Find(line).Find("Text_num");
    // Unlike in the unlock dialogs, where the amount stands beside its icon, here it shares the
    // icon's x and lies lower.
    EXPECT_NEAR(PlaceIn(items, count).x, PlaceIn(items, icon).x, 0.01) << line << ": beneath";
    EXPECT_LT(PlaceIn(items, count).y, PlaceIn(items, icon).y) << line;
  }
  EXPECT_EQ(game.Find<Label>("Line_gold/Text_num").GetStyle().size, 24);
  const Node& panel = game.Find("Panel_num");
  const auto rows = game.Find("Node_stats").GetChildren();
  ASSERT_EQ(rows.size(), 3u);
  for (int row = 1; const Node* stat : rows) {
    EXPECT_EQ(stat->GetSize(), (Size{600, 30}));
    // A row stands on its height, so that the last one keeps clear of the panel's foot.
    const double foot = panel.ToLocal(stat->ToWorld({0, 0})).y;
    // The three feet lie at 0.7, 0.4 and 0.1 of the panel's height. The row number moves on here,
    // so a check added below would already see the next row's.
    EXPECT_NEAR(foot, panel.GetHeight() * (1 - 0.3 * row++), 0.01);
    EXPECT_EQ(stat->Find("Text_now").GetPosition().x, 0.35 * 600);
    EXPECT_EQ(stat->Find("Text_next").GetPosition().x, 0.8 * 600);
  }
}

TEST_F(Heroes, TheFigureStandsAtOneAndAHalfTimesItsScale) {
  game.Join();
  Open(screen::Hero{.heroId = kFirstHero});
  const Node& part = game.Find("Image_part1");
  const Node& figure = *game.Find("Node_figure").GetChildren().front();
  // The length of one unit of the figure, measured across the part that holds it. This takes in
  // the scales of the nodes between them; a table scale of 0.4 would have to give 0.6.
  const double across =
      (part.ToLocal(figure.ToWorld({1, 0})) - part.ToLocal(figure.ToWorld({0, 0}))).x;
  EXPECT_NEAR(across, qz::Tables().actors.GetHeroInfo(kFirstHero)->scale * 1.5, 0.01);
  EXPECT_PRED2(Near, PlaceIn(part, figure), part.GetSize().At({0.55, 0.25}));
}

TEST_F(Heroes, TheNewStarsStand32Apart) {
  game.Join();
  // Shown directly with a starred copy of the hero, so the layout can be checked without paying
  // for a star-up.
  qz::popView(Make<CommonEvoDlg>(Starred(*g_User->FindHero(kFirstHero))));
  game.Advance(0.1);
  const Node& panel = game.Find("Panel_stars");
  const double width = panel.Find("Image_star1").GetWidth();
  for (int star = 1; star <= 5; ++star) {
    const Node& slot = panel.Find(fmt::format("Image_star{}", star));
    // Takes the anchor's share off the position, which leaves the star's left edge.
    const double left = slot.GetPosition().x - width * slot.GetAnchor().x;
    // Five stars and four gaps of 32 are centred as one row. In a panel 500 wide with stars of 60,
    // (500 - 128 - 300) / 2 = 36 is free on either side and the left edges are 36, 128, 220, 312
    // and 404.
    EXPECT_NEAR(left, (panel.GetWidth() - 4 * 32 - 5 * width) / 2 + (star - 1) * (32 + width),
                0.01);
  }
}

TEST_F(Heroes, ARefusedUnlockMayBeTriedAgainAndCostsOnce) {
  Hold({{kGold, 1000}, {30100, 9}});
  game.Join();
  Open(screen::Strengthen{});
  EXPECT_TRUE(HasRedPoint("Button_hero"));
  Tap("Button_hero");
  Tap("Hero_100");
  Tap("Button_up_3");

  // The gold goes while the dialog is already open, and the debris stays. The refusal must leave
  // the dialog usable, because the second attempt below taps the same button without opening it
  // again.
  Hold({{kGold, 0}});
  Tap("Button_confirm");
  EXPECT_FALSE(g_User->FindHero(100));
  Hold({{kGold, 1000}});
  Tap("Button_confirm", 3);
  EXPECT_TRUE(IsOpen(UIModule::Unlocked));
  EXPECT_FALSE(IsOpen(UIModule::HeroUnlock));
  TapOutside();
  EXPECT_EQ(game.GetText("Button_up_3"), qz::w("a00109"));
  EXPECT_EQ(game.GetText("Panel_exp/Text_num"), "1/8");
  // The unlock costs 300, so 1000 leaves 700; a refused attempt that was charged later would show
  // as 400. Of the 9 debris 8 are spent, hence the 1 in the text above.
  EXPECT_EQ(g_User->GetItemNum(kGold), 700);
}

TEST_F(Heroes, AStarIsCelebratedOnceAndTheHeroStaysSelected) {
  world.server.GrantHero(game.account, kFirstHero, 4);
  Hold({{kGold, 0}});
  game.Join();
  Open(screen::Hero{});
  Tap("Button_up_3");
  Tap("Button_evo", 0.5);
  EXPECT_TRUE(ShowsError(ErrorCode::MATERIAL_NOT_ENOUGH));

  // The upgrade dialog of hero 110 is open while the server sends a new hero 120. The dialog must
  // tell the two apart and not celebrate.
  world.server.GrantHero(game.account, 120);
  Hold({{kGold, 6001}, {30110, 82}});
  game.Advance(2);
  EXPECT_FALSE(game.FindByType<CommonEvoDlg>()) << "another hero's update is no star-up";

  // No time passes in the tap, so AdvanceUntil stops when the celebration first appears and the
  // spans below count from there: still up after 3.5 seconds, gone by 4.2.
  Tap("Button_evo", 0);
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.FindByType<CommonEvoDlg>(); }));
  game.Advance(3.5);
  EXPECT_TRUE(game.FindByType<CommonEvoDlg>());
  game.Advance(0.7);
  EXPECT_FALSE(game.FindByType<CommonEvoDlg>());
  EXPECT_FALSE(IsOpen(UIModule::HeroUpgrade));

  EXPECT_EQ(g_User->FindHero(kFirstHero)->star, 5);
  EXPECT_EQ(g_User->GetItemNum(kGold), 1);
  EXPECT_EQ(game.Find<ListView>("List_heroes").GetItem(1)->GetName(), "Hero_110");
  EXPECT_EQ(game.GetText("Button_up_3"), qz::w("a00266"));
  // The star takes 80 of the 82 debris and 6000 of the 6001 gold. At five stars the amount asked
  // for is 0, and the bar must still read 100 despite that divisor.
  EXPECT_EQ(game.GetText("Panel_exp/Text_num"), "2/0");
  EXPECT_EQ(game.Find<ProgressBar>("LoadingBar").GetPercent(), 100);
  Tap("Button_up_3");
  EXPECT_TRUE(IsOpen(UIModule::ExchangeItem));
}

TEST_F(Heroes, ARefusedStarChangesNothingAndLeavesTheButtonDisabled) {
  Hold({{kGold, 0}, {30110, 10}});
  game.Join();
  // The client now counts 400 gold while Hold has left the server at 0, so the refusal for want of
  // gold has to come from the server.
  g_User->PublicGain({{kGold, 400}});  // which the server knows nothing of
  Open(screen::HeroUpgrade{.id = g_User->FindHero(kFirstHero)->id});
  Tap("Button_evo", 0.5);
  EXPECT_TRUE(ShowsError(ErrorCode::GOLD_NOT_ENOUGH));
  EXPECT_FALSE(game.Find<Button>("Button_evo").IsEnabled());
  EXPECT_EQ(g_User->FindHero(kFirstHero)->star, 1);
  EXPECT_EQ(world.server.ItemCount(game.account, 30110), 10);
}

TEST_F(Heroes, ASlotWearsTheRequestedSkillWhateverIsSelectedMeanwhile) {
  world.server.GrantSkill(game.account, 2010);
  world.server.GrantSkill(game.account, 2017);
  game.Join();
  Open(screen::Hero{});
  EXPECT_TRUE(HasRedPoint("Button_active"));
  EXPECT_FALSE(HasRedPoint("Button_passive"));
  // The slot holds the id of the player's skill record, not the table id such as 2010, so the
  // checks look up the record first. 0 means an empty slot.
  const auto worn = [] { return g_User->FindHero(kFirstHero)->active_skill; };

  Tap("Button_active");
  const Node& item = game.Find("Skill_2017");
  EXPECT_NEAR(ScaleIn(item, item.Find("Node_icon/Icon")), 0.8, 1e-9) << "an item's icon";
  EXPECT_EQ(item.Find("Image_selected").GetSize(), (Size{120, 120}));
  // With 0 seconds the request is still unanswered when the other skill is tapped. The reply must
  // put on 2010, which was selected when the request was made, and not 2017.
  Tap("Button_equip", 0);
  Tap("Skill_2017");
  EXPECT_EQ(worn(), g_User->FindSkill(2010)->id);
  EXPECT_EQ(game.GetText("Button_equip"), qz::w("a00111"));

  Tap("Button_equip");
  EXPECT_FALSE(g_User->FindSkill(2010)->IsEquipped());
  EXPECT_EQ(PictureOf("Button_active/Image_skill"),
            qz::Png(g_User->FindSkill(2017)->skillInfo.icon));
  EXPECT_EQ(game.GetText("Button_equip"), qz::w("a00110"));

  // The same button now takes the skill off, because the selected skill is the one worn.
  Tap("Button_equip");
  EXPECT_EQ(worn(), 0);
  EXPECT_FALSE(g_User->FindSkill(2017)->IsEquipped());
}

TEST_F(Heroes, OneThatIsNotOwnedShowsItsHaloAndOffersNothing) {
  world.server.GrantSkill(game.account, 2010);
  // A record whose id happens to be the table id of the halo.
  world.server.Edit(game.account, [](server::Player& player) {
    // A halo is named by its table id, a worn skill by its record id. Here record 2003 is really
    // skill 2010, so a screen that looked up the halo among the records would show the wrong
    // picture and name.
    player.record.mutable_skills()->rbegin()->set_id(2003);
  });
  game.Join();
  Open(screen::Hero{.heroId = 100});
  EXPECT_EQ(PictureOf("Button_halo/Image_skill"), qz::Png(qz::Tables().skills.GetInfo(2003)->icon));
  Tap("Button_halo");
  EXPECT_TRUE(game.Shows(qz::Tables().skills.GetInfo(2003)->name));
  EXPECT_FALSE(game.IsShown("Button_equip"));
  const Node& bg = game.Find("Image_bg");
  const auto& note = game.Find<Label>("Text_note");
  EXPECT_PRED2(Near, PlaceIn(bg, note), bg.GetSize().At({0.5, 0.12}));
  EXPECT_EQ(note.GetStyle().color, qz::DARK_BLUE);
  EXPECT_EQ(note.GetStyle().size, 18);
  const Node& desc = game.Find("Node_desc");
  EXPECT_EQ(desc.GetSize(), (Size{480, 140}));
  // Moves from the anchor to the middle, so the check holds for a node anchored anywhere: at
  // anchor (0, 0) a node of 480 by 140 adds (240, 70).
  const Vec2 centre = PlaceIn(bg, desc) + desc.GetSize().At(Vec2{0.5, 0.5} - desc.GetAnchor());
  EXPECT_NEAR(centre.x, 0.5 * bg.GetWidth(), 0.5);
  EXPECT_NEAR(centre.y, 0.38 * bg.GetHeight(), 0.5);
  game.Look("collection-halo-slot", 0);
  TapOutside();
  Tap("Button_active");
  EXPECT_TRUE(game.Shows(qz::w("a00112")));
  EXPECT_FALSE(game.Find<Button>("Button_equip").IsEnabled());
}

TEST_F(Heroes, NoDialogOpensOnAnUnknownId) {
  constexpr int kUnknown = 77777;
  game.Join();
  Open(screen::HeroUnlock{.heroId = kUnknown});
  Open(screen::HeroUpgrade{.id = kUnknown});
  Open(screen::SkillUnlock{.skillId = kUnknown});
  Open(screen::UnitUnlock{.soldierId = kUnknown});
  EXPECT_TRUE(g_MC->IsAllModuleClose());

  // The hero screen is the exception: it opens all the same and falls back to a hero the player
  // owns.
  Open(screen::Hero{.heroId = kUnknown});
  EXPECT_TRUE(game.IsShown("Hero_110/Image_selected"));
}

TEST_F(Skills, AreUnlockedAndRaisedFromTheLibrary) {
  // Exactly enough for the unlock and the first star-up together, which is why gold ends at 0 and
  // the count at 0/20.
  Hold({{kGold, 600}, {32006, 20}});
  game.Join();
  Open(screen::SkillLib{});
  EXPECT_TRUE(HasRedPoint("Tab_2"));
  EXPECT_FALSE(HasRedPoint("Tab_3"));
  Tap("Tab_2");
  // Opening the tab clears its point, although the skill inside can still be unlocked.
  EXPECT_FALSE(HasRedPoint("Tab_2"));
  Tap("Button_up");
  Tap("Button_confirm", 3);
  EXPECT_TRUE(game.IsShown("Skill_2006/Hint"));
  TapOutside();
  game.Advance(1);

  EXPECT_EQ(game.GetText("Button_up"), qz::w("a00109"));
  Tap("Button_up");
  const Node& panel = game.Find("Panel_num");
  const auto& desc = game.Find<RichText>("Panel_num/Text_desc");
  EXPECT_EQ(desc.GetSize(), (Size{300, 100}));
  EXPECT_PRED2(Near, PlaceIn(panel, desc) + desc.GetSize().At(anchor::kCenter - desc.GetAnchor()),
               panel.GetSize().Center());
  EXPECT_EQ(desc.GetStyle().size, 18);
  game.Look("collection-skill-star-up", 0);
  EXPECT_EQ(game.Find<Label>("Line_item/Text_num").GetStyle().size, 28);
  EXPECT_EQ(game.Find<Label>("Line_gold/Text_num").GetStyle().size, 28);
  Tap("Button_evo", 6);
  EXPECT_EQ(g_User->FindSkill(2006)->star, 2);
  EXPECT_EQ(g_User->GetItemNum(kGold), 0);
  EXPECT_EQ(game.GetText("Skill_2006/Text_num"), "0/20");
  EXPECT_FALSE(HasRedPoint("Button_up"));
}

TEST_F(Skills, TheLibraryLaysOutItsMarksDetailAndTip) {
  Hold({{kGold, 600}, {32006, 20}});
  game.Join();
  Open(screen::SkillLib{});
  const Node& tab = game.Find("Tab_2");
  ASSERT_TRUE(HasRedPoint("Tab_2"));
  EXPECT_EQ(tab.GetChildByName("RedPoint")->GetPosition(), tab.GetSize().At({0.77, 0.82}));
  EXPECT_EQ(game.Find("Image_btmLight").GetPosition(), (Vec2{450, 9}));

  EXPECT_EQ(game.Find("Pages_skills").GetSize(), (Size{600, 360}));
  const Node& item = game.Find("Skill_2003/Button_item");
  EXPECT_EQ(item.GetSize(), (Size{135, 165}));
  // Shares of the item's size: at 135 by 165 the icon lies at (67.5, 99), the picture at (27,
  // 24.75) and the number at (81, 24.75).
  for (const auto& [part, place] : {std::pair{"Node_icon", Vec2{0.5, 0.6}},
                                    {"Image_item", {0.2, 0.15}},
                                    {"Text_num", {0.6, 0.15}}}) {
    EXPECT_PRED2(Near, PlaceIn(item, item.Find(part)), item.GetSize().At(place)) << part;
  }
  EXPECT_EQ(item.Find<Label>("Text_num").GetStyle().size, 16);
  EXPECT_NEAR(ScaleIn(item, item.Find("Node_icon/Icon")), 0.8, 1e-9) << "the skill's icon";

  Tap("Skill_2003");
  const Node& detail = game.Find("detail_bg");
  const auto& name = game.Find<Label>("Panel_detail/Text_name");
  EXPECT_PRED2(Near, PlaceIn(detail, name), detail.GetSize().At({0.07, 0.92}));
  EXPECT_EQ(name.GetAnchor(), anchor::kLeft);
  EXPECT_EQ(name.GetStyle().size, 22);
  EXPECT_PRED2(Near, PlaceIn(detail, game.Find("Panel_detail/Text_type")), (Vec2{20, 380}));
  const Node& desc = game.Find("Panel_detail/Node_desc");
  EXPECT_EQ(desc.GetSize(), (Size{215, 115}));
  // Measures the top left corner, whatever the anchor: with a centred one, (-107.5, 57.5) is added
  // for a node of 215 by 115.
  EXPECT_PRED2(Near, PlaceIn(detail, desc) + desc.GetSize().At(Vec2{0, 1} - desc.GetAnchor()),
               (Vec2{20, 350}));
  const Node& button = game.Find("Button_up");
  const auto& tip = game.Find<Label>("Button_up/Text_tip");
  EXPECT_TRUE(game.IsShown("Button_up/Text_tip"));
  // At 1.3 of the button's height the tip floats above the button's upper edge. It belongs to the
  // halo selected here and goes when Tab_2 is opened.
  EXPECT_EQ(tip.GetPosition(), button.GetSize().At({0.5, 1.3}));
  EXPECT_EQ(tip.GetStyle().size, 16);
  game.Look("collection-skill-halo", 0);
  EXPECT_EQ(game.Find("Tab_1/Text_title").GetPosition().x, 100) << "selected";
  EXPECT_EQ(game.Find("Tab_2/Text_title").GetPosition().x, 80);
  Tap("Tab_2");
  EXPECT_FALSE(game.IsShown("Button_up/Text_tip"));
  EXPECT_EQ(game.Find("Tab_1/Text_title").GetPosition().x, 80);
  EXPECT_EQ(game.Find<Label>("Tab_2/Text_title").GetColor(), qz::YELLOW);
}

TEST_F(Skills, PagesTurnAndAnEmptyItemHasNoStep) {
  game.Join();
  Open(screen::SkillLib{});
  Tap("Tab_3");
  EXPECT_EQ(game.GetText("Text_page"), "1/2");
  game.Drag({800, 400}, {300, 400});
  game.Advance(1);
  EXPECT_EQ(game.GetText("Text_page"), "2/2");

  // An entry that stands for no skill: it hides the detail, and the button must not open an unlock
  // dialog for it.
  Tap("Skill_none");
  EXPECT_FALSE(game.IsShown("Panel_detail"));
  Tap("Button_up");
  EXPECT_FALSE(IsOpen(UIModule::SkillUnlock));
}

TEST_F(Skills, AHaloLeadsToItsHero) {
  game.Join();
  Open(screen::SkillLib{});
  Tap("Skill_2003");
  world.server.GrantSkill(game.account, 2010);  // must leave the selected entry as it is
  game.Advance(0.5);
  EXPECT_TRUE(game.Shows(qz::w("a00102")));
  Tap("Button_up");
  // The halo 2003 belongs to hero 100, so the button leads to that hero's screen instead of an
  // unlock.
  EXPECT_EQ(game.GetText("Image_part1/Text_name"), qz::Tables().actors.GetHeroInfo(100)->name);
}

TEST_F(Skills, ValuesFillTheDescriptionInTheOrderOfItsText) {
  const auto fill = [](const char* text) {
    auto paragraph = Make<RichText>();
    qz::AddHeroSkillText(*paragraph, text, {"10", "5"}, {"12", "6"});
    return paragraph->GetText();
  };
  // The number in the braces is ignored: {2} comes first in the text and takes the first pair, 10
  // and 12, and {1} takes 5 and 6.
  EXPECT_EQ(fill("a{2}b{1}c"), "a1012b56c");
  // With one place for two pairs, the pair left over is appended after the text and not dropped.
  EXPECT_EQ(fill("a{1}b"), "a1012b56");
}

}  // namespace

}  // namespace client
