#include "client/guide/GuideConfig.h"

#include <algorithm>
#include <map>

namespace client {
namespace {

using enum qz::UIModule;

constexpr int kWonFirstBattle = 139;  // achievements
constexpr int kWonSecondBattle = 140;

// ---- Where the steps point ----

struct Place {
  qz::UIModule screen;
  GuideTarget target;
};

Place Control(qz::UIModule screen, std::string name, NodePath children = {}) {
  return {screen, {.nodeName = std::move(name), .childId = std::move(children)}};
}

Place SizedControl(qz::UIModule screen, std::string name, Size size, Vec2 offset = {}) {
  return {screen, {.nodeName = std::move(name), .offset = offset, .size = size}};
}

Place OnMap(qz::Point point, Size size) { return {BattleScene, {.pos = point, .size = size}}; }

// At the map's usual zoom this lies wholly within a build tile: a refused placement would put the
// soldier button away, and leave nothing to do as the finger asks.
Place Tile(qz::Point centre) { return OnMap(centre, {58, 58}); }

// Whoever stands on a tile can be tapped from the feet up.
Place ActorOn(const Place& tile) {
  constexpr qz::Point kToBody{0, 34};
  return Tile(tile.target.pos + kToBody);
}

Place Chest() { return Control(MainMenu, "box1"); }
Place TrainingButton() { return Control(MainMenu, "Button_6"); }
Place BattleButton() { return Control(MainMenu, "Button_battle"); }
// The tag of a training entry's waiting reward, which lies on the entry and whose tap it takes.
Place TrainingClaim(int entry) {
  return Control(Dungeon, fmt::format("Button_{}/Image_claim", entry));
}
// A control wherever it shows.
GuideTarget Part(std::string name, NodePath children = {}) {
  return {.nodeName = std::move(name), .childId = std::move(children)};
}

// Over these the guide greets a new player, and asks which kind of player they are.
std::vector<GuideTarget> NameDialog() {
  return {Part("Text_title"), Part("Text_welcome"), Part("Edit_name")};
}
// Each card whole: its title, picture, stars, words and button.
std::vector<GuideTarget> ModeCards() {
  std::vector<GuideTarget> cards;
  for (const char* mode : {"new", "mid", "old"}) {
    cards.push_back(Part(fmt::format("Image_card_{}", mode)));
  }
  return cards;
}
// Where the monsters bought for the rival wait for the next wave.
Place MonsterPen() { return OnMap({1450, 370}, {180, 80}); }
// The badge of the coming wave at its gate, whose box is what takes its tap.
Place WaveTip() { return Control(BattleScene, "TroopTip"); }
Place SoldierButton(int slot) {
  return Control(BattleUI, "SoldierBtn_" + std::to_string(slot), {1});
}

// A menu acts on the second press of a button, so steps that point at these come in pairs.
Place Branch(int number) { return Control(CircleMenu, "CircleMenu", {number}); }
Place SummonHero() { return Control(HeroMenu, "HeroMenu", {4}); }
Place RaiseTech() { return Control(TechMenu, "bg", {1}); }
Place HireFarmer() { return Control(TechMenu, "bg", {2}); }

// ---- The words in which the script is written ----

struct Line : GuideStep {
  // The rules of the battle that answer this step know it by this name.
  Line& Named(std::string stepName) {
    name = std::move(stepName);
    return *this;
  }
  Line& At(const Place& place) {
    uiId = place.screen;
    target = place.target;
    return *this;
  }
  // What a speech is about, without lighting it up: the speaker keeps clear of it, wherever on the
  // scene it is.
  Line& About(std::vector<GuideTarget> parts) {
    std::get<step::Speak>(type).about = std::move(parts);
    return *this;
  }
  Line& Sound(int id) {
    sound = id;
    return *this;
  }
  Line& Input(bool enabled) {
    enableUI = enabled;
    return *this;
  }
  Line& ThenDelay(double seconds) {
    delay = seconds;
    return *this;
  }
  Line& ThenSave() {
    save = true;
    return *this;
  }
  Line& ThenWait() {
    pause = true;
    return *this;
  }
};

Line Say(std::string key) { return {{.type = step::Speak{.content = std::move(key)}}}; }

Line SayFromRight(std::string key) {
  return {{.type = step::Speak{.content = std::move(key), .style = step::Speak::Side::Right}}};
}

Line Point(const Place& place, step::UI pointer = {}) {
  return Line{{.type = std::move(pointer)}}.At(place);
}

Line Show(step::Tips tips) { return {{.type = std::move(tips)}}; }

ConditionRow Reached(int achievement) {
  return {.type = qz::ConditionType::Achieve, .achieveId = achievement};
}
ConditionRow Saved() { return {.type = qz::ConditionType::LocalSave}; }
ConditionRow PlayedRanked() { return {.type = qz::ConditionType::Match, .num = 1}; }

// ---- The battles. TriggerConfig.cpp answers the named steps. ----

std::vector<GuideStep> DefenceLesson() {
  const Place front = Tile({910, 955});
  const Place altar = Tile({750, 955});
  const Place upper = Tile({910, 1110});
  const Place lower = Tile({910, 800});
  return {
      // The King, the coming wave and the clock
      SayFromRight("gu1014")
          .Named("king")
          .At(OnMap({140, 1030}, {200, 250}))
          .Sound(2004)
          .Input(false),
      Say("gu1015").Named("waves").Sound(2005),
      Point(WaveTip()).Input(true).ThenDelay(2),
      Say("gu1016")
          .Named("clock")
          .At(Control(BattleUI, "Panel_wave"))
          .Sound(2006)
          .Input(false)
          .ThenWait(),
      // A first soldier
      Say("gu1017")
          .Named("coins")
          .About({Part("SoldierBtn_1", {1}), Part("SoldierBtn_6", {1}), Part("CoinLabelNode")})
          .Sound(2007)
          .ThenWait(),
      Point(SoldierButton(4)).Sound(2008).Input(true),
      Point(front),
      // His upgrade
      Say("gu1018").Sound(2009),
      Point(ActorOn(front)),
      Point(Branch(2)),
      Point(Branch(2)).Input(false),
      // The first wave
      Say("gu1019").Named("lancer").Sound(2010).ThenWait(),
      Say("gu1020").Named("fighting").Sound(2011),
      Point(ActorOn(front), {.needCallback = false}).Named("watch").Input(true).ThenWait(),
      // The hero, and the second wave
      Say("gu1021").Named("hero").Sound(2012).ThenWait(),
      Point(SizedControl(BattleUI, "HeroBtn", {70, 70})),
      Point(altar),
      Point(ActorOn(altar)),
      Point(SummonHero()),
      Point(SummonHero()),
      // The coins and the tiles must be left alone for the steps to come.
      Say("gu1022").Named("aura").Sound(2013).Input(false).ThenWait(),
      // Two more soldiers, and the third wave
      Say("gu1023").Named("growth").Sound(2014).ThenWait(),
      Point(SoldierButton(1)).Input(true),
      Point(upper),
      Point(ActorOn(upper)),
      Point(Branch(1)),
      Point(Branch(1)),
      Point(SoldierButton(1)),
      Point(lower),
      Point(ActorOn(lower)),
      Point(Branch(1)),
      Point(Branch(1)).Named("lastEvolution").ThenWait(),
      Say("gu1024").Named("farewell"),
  };
}

std::vector<GuideStep> AttackLesson() {
  const Place techButton = Control(BattleUI, "Button_tech");
  const Place buyButton = Control(BuyMonster, "Button_buy");
  return {
      // A wave to watch
      Say("gu1025").Named("rival").Sound(2017).Input(false).ThenWait(),
      Say("gu1026").Named("stalemate").Sound(2018),
      // Wood and farmers
      Say("gu1027").Named("wood").Sound(2031).ThenWait(),
      Say("gu1028"),
      SayFromRight("gu1029")
          .Named("farmers")
          .At(OnMap({240, 385}, {340, 260}))
          .Sound(2032)
          .ThenWait(),
      Point(techButton).Sound(2033).Input(true),
      Point(HireFarmer()),
      Point(HireFarmer()),
      // Tech
      Say("gu1030").Sound(2036),
      Point(techButton),
      Point(RaiseTech()),
      Point(RaiseTech()),
      // Sending monsters
      Say("gu1031").Named("attack").Sound(2038).Input(false).ThenWait(),
      Point(Control(BattleUI, "Button_monster")).Input(true),
      Point(buyButton),
      Point(SizedControl(BuyMonster, "PageView", {70, 70}, {150, 50})),
      Point(buyButton).Named("bought").ThenWait(),
      Say("gu1032").Named("pen").About({MonsterPen().target}).Sound(2039).ThenWait(),
      Say("gu1033").Named("overToYou").Sound(2040),
  };
}

// The two lessons' rewards, claimed together as the guide promised before the second, and then on
// to ranked play. Once the first is claimed the group counts as done: started again, it would point
// at an entry that now starts its lesson.
std::vector<GuideStep> NewPlayerFarewell() {
  return {
      Point(TrainingButton()),
      Point(TrainingClaim(1)).ThenSave(),
      Point(TrainingClaim(2)),
      Point(Control(Dungeon, "Button_back"), {.needCallback = false}),
      Say("gu1010").At(BattleButton()).ThenSave(),
  };
}

std::vector<GuideStep> CareerLesson() {
  using enum step::Tips::Style;
  return {
      Say("gu1035").Named("careers").Input(false),
      Show({.style = TitleAndPic, .title = "兵种", .image = {"UI/tips/bingzhongjieshao_bg.png"}}),
      Say("gu1036"),
      Show({.style = Pic, .image = {"UI/tips/kezhiguanxi_bg.png"}}),
      Point(WaveTip()).Input(true).ThenDelay(2),
      Say("gu1037"),
      Say("gu1038").Named("copier"),
  };
}

std::map<GuideGroupId, GuideGroup> AllGroups() {
  return {
      {guide::kNameGroup, {.steps = {Say("gu1000").About(NameDialog()).Sound(2001)}}},
      {guide::kChoiceGroup, {.steps = {Say("gu1001").About(ModeCards())}}},
      {guide::kToFirstBattle,
       {{Reached(kWonFirstBattle)},
        {Say("gu1002"), Say("gu1003").Sound(2002), Point(TrainingButton()),
         Point(Control(Dungeon, "Button_1"))}}},
      {guide::kToSecondBattle,
       {{Reached(kWonSecondBattle), Saved()},
        {Say("gu1004"), Say("gu1005").At(Chest()).Sound(2003), Say("gu1006"),
         Point(TrainingButton()), Point(Control(Dungeon, "Button_2"))}}},
      {guide::kMidPlayerTour,
       {{Reached(kWonSecondBattle), Saved()},
        {Say("gu1007"), Say("gu1008").At(Chest()).Sound(2003),
         Say("gu1009").At(TrainingButton()).ThenSave()}}},
      {guide::kNewPlayerFarewell, {{PlayedRanked(), Saved()}, NewPlayerFarewell()}},
      {guide::kMidPlayerFarewell,
       {{PlayedRanked(), Saved()}, {Say("gu1011").At(BattleButton()).ThenSave()}}},
      {guide::kOldPlayerFarewell,
       {{PlayedRanked(), Saved()},
        {Say("gu1012"), Say("gu1013").At(Chest()).Sound(2003),
         Say("gu1010").At(BattleButton()).ThenSave()}}},
      {guide::kDefenceLesson, {.steps = DefenceLesson()}},
      {guide::kAttackLesson, {.steps = AttackLesson()}},
      {guide::kRivalBroken, {.steps = {Say("gu1034")}}},
      {guide::kCareerLesson, {.steps = CareerLesson()}},
  };
}

const std::map<GuideGroupId, GuideGroup>& Groups() {
  static const std::map<GuideGroupId, GuideGroup> groups = AllGroups();
  return groups;
}

}  // namespace

std::optional<GuideGroup> guide_config(GuideGroupId id) {
  const auto found = Groups().find(id);
  return found == Groups().end() ? std::nullopt : std::optional(found->second);
}

std::optional<int> guide_step_index(GuideGroupId id, std::string_view name) {
  const auto found = Groups().find(id);
  if (found == Groups().end() || name.empty()) return std::nullopt;
  const std::vector<GuideStep>& steps = found->second.steps;
  const auto step = std::ranges::find(steps, name, &GuideStep::name);
  if (step == steps.end()) return std::nullopt;
  return static_cast<int>(step - steps.begin()) + 1;
}

}  // namespace client
