/*
 * Shows owned and unowned hero skills in pages, one tab for each slot type. InitData sorts them
 * into vSkillData_ first, since a tab's selection leads to RefreshPageView, which builds its items
 * from there. items_ runs parallel to the entries of the current type, padded with empty items to
 * whole pages, and selected_ is an index into it. When a skill or an item count changes, only the
 * selected item and the detail panel are redrawn.
 */
#include "client/screens/collection/skills/SkillLibLayer.h"

#include "client/player/CheckUtils.h"
#include "client/player/UserDataManager.h"
#include "client/screens/collection/common/Display.h"
#include "client/screens/collection/common/StepCost.h"
#include "client/ui/Toolkit.h"
#include "client/ui/widgets/SideTabs.h"
#include "rules/GameTables.h"

namespace client {
namespace {

using qz::HeroSkillType;

constexpr int kItemsPerPage = 8;
constexpr Vec2 kTabRedPoint{0.77, 0.82};
constexpr Vec2 kLightRest{450, 9};
constexpr double kLightSeconds = 0.4;
constexpr double kListFadeSeconds = 0.2;

// The hero that is born with the halo.
std::optional<int> FindHaloHero(int skillId) {
  // The first matching hero in table order wins; a halo that no hero is born with gives nullopt.
  for (const auto& [id, hero] : qz::Tables().actors.GetHeroInfo()) {
    if (hero.born_skill == skillId) return id;
  }
  return std::nullopt;
}

// True only for a halo that is not owned yet. Such a skill is not unlocked with debris, so the
// button names another way and leads to the hero.
bool ComesWithHero(const qz::SkillData& skill) {
  return skill.id == 0 && skill.type == HeroSkillType::Halo;
}

// Only active and area skills show a cooldown; the others get an empty text.
std::string DescribeCooldown(const qz::SkillInfo& skill) {
  const bool isCast = skill.type == qz::SkillType::Active || skill.type == qz::SkillType::Area;
  return isCast ? fmt::format("CD:{}{}", skill.cd, qz::w("a00018")) : "";
}

}  // namespace

void SkillLibLayer::onCreate() {
  LoadUI("SkillLibLayer", qz::UIPosHorizontal::Center, qz::UIPosVertical::Center, TopBar::Yes);
  pages_ = &Find<PageView>("Pages_skills");
  InitData();
  CreateTabs();
}

void SkillLibLayer::PlayEnterAni() {
  BaseDlg::PlayEnterAni();
  Find("Image_btmLight").Run(Ease(MoveTo(kLightSeconds, kLightRest), ease::BackOut));
  // The list waits for the light to arrive: it starts to fade in after 0.4 seconds and is fully
  // visible after 0.6.
  Find("list_bg").SetOpacity(0).Run(Sequence(Delay(kLightSeconds), FadeIn(kListFadeSeconds)));
}

void SkillLibLayer::DidEnter() {
  Find<Widget>("Node_tabs").SetEnabled(true);
  pages_->OnPageTurn([this](int) { ShowPageNumber(); });
  for (const auto& [name, step] : {std::pair{"Button_previous", -1}, {"Button_next", 1}}) {
    // The step is copied into the handler, as the loop's pair is gone by the time the button is
    // touched.
    qz::BtnAddTouch(Find<Button>(name),
                    [this, step = step] { pages_->TurnToPage(pages_->GetPage() + step); });
  }
  qz::BtnAddTouch(Find<Button>("Button_up"), [this] { OnUpBtnClicked(); });
  AddCustomEvent<qz::SKILL_UPDATE>([this] { OnSkillUpdate(); });
}

void SkillLibLayer::InitData() {
  // Owned skills go in first, so they stand ahead of the unowned ones within each type.
  for (const auto& [id, skill] : g_User->GetSkillData()) vSkillData_[skill.type].push_back(skill);
  for (const auto& [skillId, row] : qz::Tables().skills.GetHeroSkillInfo()) {
    // Already added above from the player's own record; a second entry would show the skill twice.
    if (g_User->FindSkill(skillId)) continue;
    if (const auto skill =
            qz::Tables().skills.MakeSkillData(qz::SkillRecord{.skill_id = skillId})) {
      vSkillData_[skill->type].push_back(*skill);
    } else {
      LogWarning("The hero skill {} has no row in the skill table", skillId);
    }
  }
}

void SkillLibLayer::CreateTabs() {
  const std::vector titles{qz::w("a00103"), qz::w("a00104"), qz::w("a00105")};
  constexpr SideTabs::TitlePlaces kTitles{.resting = 80, .selected = 100};
  const auto onSelect = [this](int) { RefreshPageView(); };
  tabs_ = &Find("Node_tabs").Add<SideTabs>(titles, onSelect, kTitles);
  for (const HeroSkillType type : {HeroSkillType::Passive, HeroSkillType::Active}) {
    // The type's number serves as the tab's number, so the titles above must keep the order of
    // HeroSkillType.
    qz::ShowRP(tabs_->GetTab(qz::ToInt(type)), qz::CheckUpSkillTypeHighlight(type), kTabRedPoint);
  }
  tabs_->Select(qz::ToInt(HeroSkillType::Halo));
}

HeroSkillType SkillLibLayer::GetType() const { return HeroSkillType{tabs_->GetSelected()}; }

qz::SkillData* SkillLibLayer::GetEntry(std::optional<int> index) {
  // Indexes count from 0 and AtPosition from 1. The result is null without an index and for the
  // padding items past the last skill.
  return index ? qz::AtPosition(vSkillData_[GetType()], *index + 1) : nullptr;
}

void SkillLibLayer::RefreshPageView() {
  // The old selection has to go first: its index would point into the new tab's items, and a
  // leftover 0 would make OnItemClicked(0) below return at once.
  selected_.reset();
  items_.clear();
  pages_->RemoveAllItems();
  // Each round adds a full page of 8, so 17 skills make 3 pages with 24 items, the last 7 of them
  // empty. A type without skills gets no page at all.
  while (items_.size() < vSkillData_[GetType()].size()) {
    auto& page = pages_->PushItem(LoadLayout("SkillLibPage")).Find<ListView>("List_items");
    for (int place = 0; place < kItemsPerPage; ++place) {
      const int index = static_cast<int>(items_.size());
      // UpdateItem looks the button up in items_, so it has to be stored before that call.
      items_.push_back(&page.PushItem(CreateItem(index)).Find<Button>("Button_item"));
      UpdateItem(index);
    }
  }
  pages_->JumpToPage(0);
  ShowPageNumber();
  items_.empty() ? RefreshDetailUI() : OnItemClicked(0);
}

void SkillLibLayer::ShowPageNumber() {
  const int page = pages_->GetPage() + 1;
  Find<Label>("Text_page").SetText(fmt::format("{}/{}", page, pages_->GetItemCount()));
  Find<Button>("Button_previous").SetDimmed(page == 1);
  // With >= the button is dimmed for an empty tab as well, where the page count is 0.
  Find<Button>("Button_next").SetDimmed(page >= pages_->GetItemCount());
}

Owned<Widget> SkillLibLayer::CreateItem(int index) {
  auto item = LoadLayout("SkillLibItem");
  const qz::SkillData* skill = GetEntry(index);
  item->SetName(skill ? fmt::format("Skill_{}", skill->skill_id) : "Skill_none");
  qz::BtnAddTouch(item->Find<Button>("Button_item"), [this, index] { OnItemClicked(index); });
  return item;
}

void SkillLibLayer::UpdateItem(int index) {
  Button& item = *items_[index];
  const qz::SkillData* skill = GetEntry(index);
  item.Find("Panel_skill").SetVisible(skill != nullptr);
  item.Find("Image_none").SetVisible(skill == nullptr);
  if (!skill) return;
  auto icon = qz::CreateSkillIcon(skill->skill_id, skill->star, skill->quality);
  if (icon) TintByOwnership(*icon, skill->id != 0);
  Node& holder = item.Find("Node_icon");
  ShowIcon(holder, std::move(icon));
  if (qz::CheckUpSkillHighlight(skill->skill_id)) AddUsableHint(holder);
  const qz::ItemCost cost = GetStepCost(*skill);
  item.Find<Sprite>("Image_item").SetPicture(qz::GetItemIcon(cost.itemId));
  item.Find<Label>("Text_num").SetText(DescribeDebris(cost));
}

void SkillLibLayer::OnItemClicked(int index) {
  // An empty selected_ equals no index, so the first click after a tab change always goes through.
  if (index == selected_) return;
  if (selected_) items_[*selected_]->SetDimmed(false);
  selected_ = index;
  items_[index]->SetDimmed(true);  // its disabled picture is the highlight
  RefreshDetailUI();
}

// Also runs without a selection or on an empty item: it then hides the details and dims the
// button, and stops before it reads the skill.
void SkillLibLayer::RefreshDetailUI() {
  const qz::SkillData* skill = GetEntry(selected_);
  Node& detail = Find("Panel_detail").SetVisible(skill != nullptr);
  auto& button = Find<Button>("Button_up").SetDimmed(skill == nullptr);
  button.Find("Text_tip").SetVisible(skill && ComesWithHero(*skill));
  ShowReadyMarker(button,
                  skill && !ComesWithHero(*skill) && qz::CheckUpSkillHighlight(skill->skill_id));
  if (!skill) return;

  detail.Find<Sprite>("Image_skill").SetPicture(qz::Png(skill->skillInfo.icon));
  detail.Find<Label>("Text_name").SetText(skill->skillInfo.name);
  detail.Find<Label>("Text_type")
      .SetText(qz::w(GetType() == HeroSkillType::Active ? "a00105" : "a00104"));
  detail.Find<Label>("Text_cd").SetText(DescribeCooldown(skill->skillInfo));
  ShowSkillDesc(detail.Find("Node_desc"), skill->skill_id, skill->star);
  button.SetTitle(ComesWithHero(*skill) ? qz::w("a00106")
                                        : GetStepTitle(NextStep(skill->id, skill->star)));
}

// The next step decides where the button leads. Exchange and star-up come first; of what remains,
// an unowned halo opens the hero screen and the rest the unlock dialog. An entry was found, so
// selected_ is set when the item's position is read.
void SkillLibLayer::OnUpBtnClicked() {
  const qz::SkillData* skill = GetEntry(selected_);
  if (!skill) return;
  const Step step = NextStep(skill->id, skill->star);
  if (step == Step::Exchange) {
    const qz::HeroSkillInfo& row = *qz::Tables().skills.GetHeroSkillInfo(skill->skill_id);
    g_MC->OpenModule(screen::ExchangeItem{.itemId = row.unlock_cost.itemId});
  } else if (step == Step::StarUp) {
    g_MC->OpenModule(screen::SkillUpgrade{.id = skill->id});
  } else if (ComesWithHero(*skill)) {
    g_MC->OpenModule(screen::Hero{.heroId = FindHaloHero(skill->skill_id)});
  } else {
    g_MC->OpenModule(screen::SkillUnlock{.skillId = skill->skill_id,
                                         .iconPos = items_[*selected_]->GetWorldPosition()});
  }
}

void SkillLibLayer::OnSkillUpdate() {
  qz::SkillData* entry = GetEntry(selected_);
  const qz::SkillData* record = entry ? g_User->FindSkill(entry->skill_id) : nullptr;
  // Overwrites the entry in place, so a skill just unlocked gets its record id and star but keeps
  // its position, and items_ still matches the list.
  if (record) *entry = *record;
  RefreshSelection();
}

void SkillLibLayer::OnItemUpdate() {
  BaseDlg::OnItemUpdate();
  RefreshSelection();
}

void SkillLibLayer::RefreshSelection() {
  // Covers both no selection and a selected padding item, neither of which has anything to update.
  if (!GetEntry(selected_)) return;
  UpdateItem(*selected_);
  RefreshDetailUI();
}

}  // namespace client
