/*
 * Shows one mission in full and starts its battle. onCreate fills the overview, handicaps, units
 * and awards from mission_; the units are filled again at each ROLE_UPDATE, as their padlocks
 * depend on what the player owns. PrepareEnterAni and PlayEnterAni work as a pair, the first
 * shifting the right panel's parts away and the second bringing them back. Start checks the
 * unlocking anew and either starts the battle or tells what is lacking.
 */
#include "client/screens/missions/MissionDetailLayer.h"

#include "client/player/UserDataManager.h"
#include "client/screens/missions/MissionFoe.h"
#include "client/screens/missions/OfflineBattle.h"
#include "client/ui/Toolkit.h"
#include "client/ui/widgets/TapIcons.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr int kHandicapLines = 3;
constexpr double kIconScale = 0.7;
constexpr double kFingerScale = 0.5;
constexpr Vec2 kCountFromCorner{10, 5};
constexpr Vec2 kSlide{700, 0};
constexpr Vec2 kRailSlide{75, 0};
constexpr double kGearTurn = 540;

struct Difficulty {
  const char* nameKey;
  const char* frame;
};

// Modes outside 1 to 3 still get a difficulty: 0 counts as the lowest and 4 as the highest.
Difficulty DifficultyOf(int mode) {
  if (mode <= 1) return {"a00066", "UI/mission/putong_tupian2_kuang.png"};
  if (mode == 2) return {"a00067", "UI/mission/kunnan_tupian2_kuang.png"};
  return {"a00068", "UI/mission/emeng_tupian2_kuang.png"};
}

// Every handicap but HalfGold and WeakKing gets the last text.
const char* TextKeyOf(qz::GameLimit handicap) {
  if (handicap == qz::GameLimit::HalfGold) return "a00063";
  return handicap == qz::GameLimit::WeakKing ? "a00064" : "a00065";
}

// Appends a copy of the list's cell, with the icon under what the cell has of its own.
Node& AddCell(ListView& list, Owned<Sprite> icon) {
  Node& cell = list.PushItem(CloneLayout(list.Find("Cell")));
  // ShowUnits and ShowAwards find the icon again by this name.
  qz::AddRelaPos(cell, std::move(icon), -1).SetScale(kIconScale).SetName("icon");
  return cell;
}

}  // namespace

void MissionDetailLayer::onCreate() {
  LoadUI("MissionDetailLayer", qz::UIPosHorizontal::Center, qz::UIPosVertical::Center, TopBar::Yes);
  SetBg("UI/common/uibg2.png");
  ShowOverview();
  ShowHandicaps();
  ShowUnits();
  ShowAwards();
  qz::BtnAddTouch(Find<Button>("Button_start_3"), [this] { Start(); });
  AddCustomEvent<qz::ROLE_UPDATE>([this] { ShowUnits(); });
}

void MissionDetailLayer::onExit() { qz::dispatchEvent(qz::MISSION_CLOSE{}); }

void MissionDetailLayer::PrepareEnterAni() {
  for (Node* part : Find("Panel_right").GetChildren()) {
    // PlayEnterAni takes the same 700 off again with MoveBy, so a part shifted here without that
    // move would stay out of place.
    part->SetPosition(part->GetPosition() + kSlide);
  }
}

void MissionDetailLayer::PlayEnterAni() {
  BaseDlg::PlayEnterAni();
  for (const int number : {1, 2}) {
    Find(fmt::format("Sprite_gear{}", number)).Run(Ease(RotateBy(1.5, kGearTurn), ease::SineOut));
    Find(fmt::format("Sprite_clip{}", number)).Run(RotateTo(0.5, 0));
  }
  Find("Panel_bg").Run(MoveBy(0.5, kRailSlide));
  // The map waits until the background has faded in, after 0.3 + 0.5 = 0.8 seconds.
  const Action showMap = Call([this] { Find("Image_map").SetVisible(true); });
  Find("Panel_left/Image_bg").Run(Sequence(Delay(0.3), FadeIn(0.5), showMap));
  Find("Image_ribbon").Run(Sequence(Delay(0.55), FadeIn(0.3)));

  for (int number = 1; Node * part : Find("Panel_right").GetChildren()) {
    // Each part starts 0.05 seconds after the one before: the first at 0.35, the second at 0.4.
    part->Run(
        Sequence(Delay(0.3 + 0.05 * number++), Ease(MoveBy(0.3, kSlide * -1), ease::BackOut)));
  }
  G_SoundUtil->PlaySound(kSlideSound);
}

void MissionDetailLayer::ShowOverview() {
  const Difficulty difficulty = DifficultyOf(mission_.mode);
  Find<Sprite>("Image_map").SetPicture(qz::Png(mission_.mini_map));
  Find<Sprite>("Image_mapBg").SetPicture(difficulty.frame);
  ShowMissionFoe(Find("Node_foe"), mission_);
  Find<Label>("Text_name").SetText(mission_.name);
  // The level shown is the number of entries in monster_plan: twelve entries read as 12.
  Find<Label>("Text_recommend_lvl")
      .SetText(fmt::format("{}: {}", qz::w("a00061"), mission_.monster_plan.size()));
  Find<Label>("Text_mode").SetText(qz::w(difficulty.nameKey));
  Find<Label>("Text_goal").SetText(mission_.text);
}

void MissionDetailLayer::ShowHandicaps() {
  for (int line = 1; line <= kHandicapLines; ++line) {
    const qz::GameLimit* handicap = qz::AtPosition(mission_.limit, line);
    // Handicaps fill the lines from the first without gaps, so the first missing one ends the
    // list.
    if (!handicap) return;
    Find(fmt::format("Sprite_target{}", line)).SetVisible(true);
    Find<Label>(fmt::format("Text_desc{}", line)).SetText(qz::w(TextKeyOf(*handicap)));
  }
}

void MissionDetailLayer::ShowUnits() {
  auto& list = Find<ListView>("List_unit");
  // This runs again at each ROLE_UPDATE; without the clearing, the units would be listed twice.
  list.RemoveAllItems();
  for (const int unitId : mission_.units) {
    Node& cell = AddCell(list, Make<UnitIcon>(unitId, /*withFrame=*/true));
    if (g_User->OwnsUnit(unitId)) continue;
    cell.Find("icon").SetColor(qz::BTN_PRESSED_COLOR);
    cell.Find("Image_lock").SetVisible(true);
  }
}

void MissionDetailLayer::ShowAwards() {
  auto& list = Find<ListView>("List_award");
  for (const qz::ItemAmount& award : mission_.award) {
    Node& cell = AddCell(list, Make<TouchIcon>(award.itemId, /*withFrame=*/true));
    // The count sits by the icon's corner: a box starting at (20, 15) puts it at (30, 20).
    cell.Find<Label>("Text_num")
        .SetText(fmt::format("x{}", award.num))
        .SetPosition(cell.Find("icon").GetBoundingBox().origin + kCountFromCorner);
  }
}

void MissionDetailLayer::Start() {
  const qz::UnlockResult unlock =
      qz::Tables().missions.IsMissionUnlock(UserDataManager::GetInstance(), mission_.id);
  if (unlock.IsUnlocked()) {
    StartOfflineBattle({.roomType = qz::RoomType::Mission, .missionId = mission_.id});
  } else if (unlock.code == qz::ErrorCode::UNIT_LOCKED) {
    qz::alertErrorMsg(unlock.code);
    PointAtUnit(unlock.missingUnit);
  } else {
    TellPrerequisite();
  }
}

void MissionDetailLayer::PointAtUnit(int position) {
  auto finger = Make<SkeletonUnit>(qz::UIEffect("UI_shouzhi_01"));
  finger->PlayAni("animation_02", true).SetScale(kFingerScale);
  // Positions count from 1 and the list from 0, so position 3 is item 2. This relies on the cells
  // standing in the order of mission_.units.
  if (Node* cell = Find<ListView>("List_unit").GetItem(position - 1)) {
    qz::ShowRP(*cell, true, anchor::kCenter, std::move(finger));
  }
}

void MissionDetailLayer::TellPrerequisite() {
  const qz::MissionInfo* first = qz::Tables().missions.GetMissionInfo(mission_.unlock_mission);
  if (!first) return qz::alertErrorMsg(qz::ErrorCode::PRE_MISSION_LOCKED);
  // The difficulty named is that of the mode below this mission's: a mission of mode 3 names mode
  // 2.
  const std::string difficulty = qz::w(DifficultyOf(mission_.mode - 1).nameKey);
  qz::alert(qz::w("a00260", first->name, difficulty), /*isError=*/true);
}

}  // namespace client
