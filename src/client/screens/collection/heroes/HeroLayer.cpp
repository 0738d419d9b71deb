/*
 * Keeps a sorted copy of the hero records, a list item for each at the same index, and a detail
 * pane for the selected one. onCreate loads the records, builds the list and then selects;
 * OnHeroUpdate repeats these steps in the same order, which keeps selected_, vHeroData_ and the
 * list in step. Unlocking and star-ups take place in screens opened from here, and their outcome
 * comes back as HERO_UPDATE. Selected() needs a selection, so code that may run without one tests
 * selected_ first.
 */
#include "client/screens/collection/heroes/HeroLayer.h"

#include <algorithm>

#include "client/player/UserDataManager.h"
#include "client/screens/collection/common/Display.h"
#include "client/screens/collection/common/StepCost.h"
#include "client/ui/Toolkit.h"
#include "rules/GameTables.h"

namespace client {
namespace {

using qz::Property;

constexpr double kSelectedItemScale = 1.2;
constexpr double kStarStartScale = 3;
constexpr double kStarScale = 1.2;
constexpr double kStarGapSeconds = 0.15;
constexpr double kStarDropSeconds = 0.1;
constexpr double kNewStarSeconds = 0.7;
constexpr double kNewStarEffectScale = 0.5;

const char* SlotButton(qz::HeroSkillType type) {
  if (type == qz::HeroSkillType::Halo) return "Button_halo";
  return type == qz::HeroSkillType::Passive ? "Button_passive" : "Button_active";
}

bool IsOwned(const qz::HeroData& hero) { return hero.id != 0; }

// Every entry is made from a row.
const qz::ActorInfo& RowOf(const qz::HeroData& hero) {
  return *qz::Tables().actors.GetHeroInfo(hero.hid);
}

// The marker of an unlock leaves the gold out.
bool IsStepReady(const qz::HeroData& hero) {
  const Step step = NextStep(hero.id, hero.star);
  if (step == Step::Unlock) return HasDebrisFor(GetStepCost(hero));
  // An exchange is never ready, so a hero at the top star gets no arrow.
  return step == Step::StarUp && g_User->CanAfford(GetStepCost(hero));
}

}  // namespace

void HeroLayer::onCreate() {
  LoadUI("HeroInfoDlg", qz::UIPosHorizontal::Center, qz::UIPosVertical::Center, TopBar::Yes);
  list_ = &Find<ListView>("List_heroes");
  InitData();
  InitHeroList();
  SimulationHeroItemClicked(firstHero_);
}

void HeroLayer::DidEnter() {
  // With no hero listed nothing is selected, and the handlers below would read a selection that
  // does not exist, so none is attached.
  if (!selected_) return;
  list_->OnItemTap([this](int index) { OnHeroItemClicked(index); });
  qz::BtnAddTouch(Find<Button>("Button_up_3"), [this] { OnUpBtnClicked(); });
  for (const qz::HeroSkillType type : qz::kHeroSkillSlots) {
    // Selected() is read at the press and not here, so one binding serves whichever hero is shown
    // by then.
    qz::BtnAddTouch(Find<Button>(SlotButton(type)), [this, type] {
      g_MC->OpenModule(
          screen::HeroSkill{.heroId = Selected().id, .type = type, .heroHid = Selected().hid});
    });
  }
  AddCustomEvent<qz::HERO_UPDATE>(
      [this](const qz::HERO_UPDATE& event) { OnHeroUpdate(event.bEvo); });
}

void HeroLayer::InitData() {
  vHeroData_.clear();
  for (const auto& [hid, row] : qz::Tables().actors.GetHeroInfo()) {
    // An owned hero is copied from the player's records. For the others a record is made from the
    // hid alone, and one that cannot be made is left out of the list.
    if (const qz::HeroData* owned = g_User->FindHero(hid)) {
      vHeroData_.push_back(*owned);
    } else if (const auto locked = qz::Tables().strong.MakeHeroData(qz::HeroRecord{.hid = hid})) {
      vHeroData_.push_back(*locked);
    }
  }
  // False sorts before true, so owned heroes lead: an owned hero at star 2, then one at star 5,
  // then the locked ones. Locked heroes share the id 0, and the stable sort keeps those of equal
  // star in the table's order.
  std::ranges::stable_sort(vHeroData_, {}, [](const qz::HeroData& hero) {
    return std::tuple(!IsOwned(hero), hero.star, hero.id);
  });
}

void HeroLayer::InitHeroList() {
  // OnHeroItemClicked ignores the index that is already selected. Without this reset, a hero that
  // keeps its index through a rebuild would leave the new items unmarked and the pane stale.
  selected_.reset();
  list_->RemoveAllItems();
  for (const qz::HeroData& hero : vHeroData_) list_->PushItem(CreateHeroItem(hero));
}

Owned<Widget> HeroLayer::CreateHeroItem(const qz::HeroData& hero) const {
  auto item = LoadLayout("HeroListItem");
  item->SetName(fmt::format("Hero_{}", hero.hid));
  TintByOwnership(item->Find<Sprite>("Image_head").SetPicture(qz::Png(RowOf(hero).head)),
                  IsOwned(hero));
  item->Find("Image_lock").SetVisible(!IsOwned(hero));
  const qz::ItemCost cost = GetStepCost(hero);
  // A cost that needs no debris would pass HasDebrisFor, so num is tested too, which keeps the
  // hint off heroes at the top star.
  if (cost.num > 0 && HasDebrisFor(cost)) AddUsableHint(item->Find("Image_frame"));
  return item;
}

void HeroLayer::SimulationHeroItemClicked(std::optional<int> heroId, bool bEvo) {
  if (vHeroData_.empty()) return;
  // The id is matched with hid, because the record id is 0 for each locked hero and could not tell
  // them apart.
  const auto found = std::ranges::find(vHeroData_, heroId.value_or(0), &qz::HeroData::hid);
  OnHeroItemClicked(found == vHeroData_.end() ? 0 : static_cast<int>(found - vHeroData_.begin()),
                    bEvo);
  list_->Reveal(*list_->GetItem(*selected_));
}

void HeroLayer::OnHeroItemClicked(int index, bool bEvo) {
  // An empty selection equals no index, so the first click after a rebuild goes through.
  if (index == selected_) return;
  selected_ = index;
  for (int place = 0; Node * item : list_->GetItems()) {
    const bool isSelected = place++ == index;
    item->SetScale(isSelected ? kSelectedItemScale : 1);
    item->Find("Image_selected").SetVisible(isSelected);
  }
  RefreshUI(bEvo);
}

void HeroLayer::RefreshUI(bool bEvo) {
  const qz::HeroData& hero = Selected();
  const qz::ActorInfo& row = RowOf(hero);
  TintByOwnership(ShowFigure(Find("Node_figure"), row), IsOwned(hero));
  Find<Label>("Text_name").SetText(row.name);
  Find<Sprite>("Image_rating").SetPicture(qz::RATING_ICON(qz::Rating{row.rate}));
  RefreshStats();
  for (const qz::HeroSkillType type : qz::kHeroSkillSlots) RefreshSlot(type);

  auto& button = Find<Button>("Button_up_3").SetTitle(GetStepTitle(NextStep(hero.id, hero.star)));
  ShowReadyMarker(button, IsStepReady(hero));
  ShowDebris(Find("Panel_exp"), GetStepCost(hero));

  // The server's record follows hard on a star-up, and must not cut its animation short.
  const std::pair stars{hero.hid, hero.star};
  // The exchange stands first so that the pair is stored even when bEvo alone would force the
  // redraw. When hero 7 rises from star 3 to 4, (7, 3) becomes (7, 4) and the stars play; a later
  // update with (7, 4) and bEvo false leaves them alone.
  if (std::exchange(starsShown_, stars) != stars || bEvo) RefreshStars(hero.star, bEvo);
}

void HeroLayer::RefreshStats() {
  const qz::PropertyTable& stats = Selected().property;
  Find<Label>("Text_hp").SetText(qz::GetPropValue(Property::HP, stats[Property::HP]));
  Find<Label>("Text_atk").SetText(qz::GetPropValue(Property::Atk, stats[Property::Atk]));
  Find<Label>("Text_def").SetText(qz::GetPropValue(Property::Def, stats[Property::Def]));
  Find<Label>("Text_asp")
      .SetText(qz::GetPropertyStr(Property::AtkSp, RowOf(Selected()).property[Property::AtkSp]));
  Find<Label>("Text_sp").SetText(qz::GetPropertyStr(Property::Speed, stats[Property::Speed]));
}

void HeroLayer::RefreshSlot(qz::HeroSkillType type) {
  const qz::HeroData& hero = Selected();
  const int worn = hero.Slot(type);
  // A hero that is not owned holds the table id of its halo, which is no record's id.
  const qz::SkillData* record = IsOwned(hero) ? g_User->GetSkillData(worn) : nullptr;
  const qz::SkillInfo* skill = record ? &record->skillInfo : qz::Tables().skills.GetInfo(worn);

  Node& slot = Find(SlotButton(type));
  auto& icon = slot.Find<Sprite>("Image_skill");
  icon.SetPicture(worn != 0 && skill ? qz::Png(skill->icon) : "UI/hero/jia_icon.png");
  // An empty slot stays bright, as does a skill the player has a record of. The halo of a locked
  // hero has no record and is darkened.
  TintByOwnership(icon, worn == 0 || record);
  qz::ShowRP(slot, worn == 0 && IsOwned(hero) && g_User->HaveIdleSkill(type));
}

void HeroLayer::RefreshStars(int star, bool bEvo) {
  for (int place = 1; place <= qz::kMaxStar; ++place) {
    Node& slot = Find(fmt::format("Image_star{}", place));
    // Emptied before the test below, so that places past the new count lose the stars of a hero
    // that had more.
    slot.RemoveAllChildren();
    if (place > star) continue;
    auto& lit = qz::AddRelaPos(slot, Make<Sprite>(qz::StarPicture(true), slot.GetSize()));
    lit.SetScale(kStarScale).SetName("Lit");
    // On a plain refresh the stars drop in one by one: the third waits 2 * 0.15 = 0.3 seconds,
    // appears at scale 3 and shrinks to 1.2 in 0.1 seconds. After a star-up the earlier stars
    // stand at once, and the newest appears after 0.7 seconds, behind its effect.
    if (!bEvo) {
      lit.SetVisible(false).SetScale(kStarStartScale);
      lit.Run(Sequence(Delay((place - 1) * kStarGapSeconds), Show(),
                       ScaleTo(kStarDropSeconds, kStarScale)));
    } else if (place == star) {
      qz::CreateUIEffect(slot, qz::UIEffect("UI_jiesuanxing_01"), {.scale = kNewStarEffectScale});
      lit.SetVisible(false).Run(Sequence(Delay(kNewStarSeconds), Show()));
    }
  }
}

void HeroLayer::OnItemUpdate() {
  BaseDlg::OnItemUpdate();
  if (!selected_) return;
  const qz::HeroData& hero = Selected();
  ShowDebris(Find("Panel_exp"), GetStepCost(hero));
  if (IsOwned(hero)) ShowReadyMarker(Find("Button_up_3"), IsStepReady(hero));
}

void HeroLayer::OnHeroUpdate(bool bEvo) {
  // Copied before InitData clears the vector that Selected() refers to. The index would not do,
  // since a new star can move the hero to another place in the sorted list.
  const int heroId = Selected().hid;
  InitData();
  InitHeroList();
  SimulationHeroItemClicked(heroId, bEvo);
}

void HeroLayer::OnUpBtnClicked() {
  const qz::HeroData& hero = Selected();
  // A locked hero has no record yet, so its unlock is asked for by hid, while the star-up passes
  // the record id.
  switch (NextStep(hero.id, hero.star)) {
    case Step::Unlock:
      g_MC->OpenModule(screen::HeroUnlock{
          .heroId = hero.hid, .iconPos = list_->GetItem(*selected_)->GetWorldPosition()});
      break;
    case Step::StarUp:
      g_MC->OpenModule(screen::HeroUpgrade{.id = hero.id});
      break;
    case Step::Exchange:
      g_MC->OpenModule(screen::ExchangeItem{.itemId = RowOf(hero).unlock.itemId});
      break;
  }
}

}  // namespace client
