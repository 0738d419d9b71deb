/*
 * Offers the skills that one hero slot can take, and wears or takes off the selected one. InitData
 * copies the candidates into vSkillData_ once, and the list items follow its order, so one index
 * serves both. Which skill is worn is not kept here: GetWornSkill asks g_User each time, so a
 * refresh after a successful reply is enough to move the badge.
 */
#include "client/screens/collection/heroes/SkillBagLayer.h"

#include "client/net/NetManager.h"
#include "client/player/UserDataManager.h"
#include "client/screens/collection/common/Display.h"
#include "client/ui/Toolkit.h"
#include "protocol/pb/HeroProto.pb.h"
#include "rules/GameTables.h"

namespace client {

using qz::HeroSkillType;

// InitData comes first because InitUI enables the button by whether vSkillData_ has entries, and
// InitList builds its items from them.
void SkillBagLayer::onCreate() {
  bg = &LoadUI("SkillBagLayer").Find("Image_bg");
  CloseOnTouchOutside(*bg);
  InitData();
  InitUI();
  InitList();
}

void SkillBagLayer::onEnter() {
  BaseDlg::onEnter();
  Hold(g_Net->Register<qz::RequestID::HeroEquipSkill>(
      std::bind_front(&SkillBagLayer::EquipSkillRes, this)));
}

int SkillBagLayer::GetWornSkill() const {
  const qz::HeroData* hero = g_User->GetHeroData(slot_.heroId);
  return hero ? hero->Slot(slot_.type) : 0;
}

void SkillBagLayer::InitData() {
  const bool isHalo = slot_.type == HeroSkillType::Halo;
  if (!g_User->GetHeroData(slot_.heroId)) {
    const qz::ActorInfo* hero = qz::Tables().actors.GetHeroInfo(slot_.heroHid);
    // For a hero the player does not have, only a halo can be shown, made from the hero's
    // born_skill; another kind of slot leaves the list empty.
    if (!isHalo || !hero) return;
    const qz::SkillRecord born{.skill_id = hero->born_skill};
    if (const auto halo = qz::Tables().skills.MakeSkillData(born)) vSkillData_.push_back(*halo);
    return;
  }
  if (const qz::SkillData* worn = g_User->GetSkillData(GetWornSkill())) {
    vSkillData_.push_back(*worn);
  }
  if (isHalo) return;
  // The worn skill already stands first, so skipping equipped ones keeps it from appearing twice.
  for (const auto& [id, skill] : g_User->GetSkillData()) {
    if (skill.type == slot_.type && !skill.IsEquipped()) vSkillData_.push_back(skill);
  }
}

void SkillBagLayer::InitUI() {
  const bool isHalo = slot_.type == HeroSkillType::Halo;
  if (!isHalo) {
    const bool isActive = slot_.type == HeroSkillType::Active;
    Find<Label>("Text_type").SetText(qz::w(isActive ? "a00114" : "a00115") + ":");
    Find<Sprite>("Image_top")
        .SetPicture(isActive ? "UI/hero/zhudongshuoming.png" : "UI/hero/beidongshuoming.png");
  }
  Find("Text_note").SetVisible(isHalo);
  auto& button = Find<Button>("Button_equip");
  button.SetEnabled(!vSkillData_.empty()).SetVisible(!isHalo);
  qz::BtnAddTouch(
      button, [this] { EquipSkillReq(); }, qz::ButtonEffectType::Long);
  qz::BtnAddTouch(Find<Button>("Button_close"), [this] { close(); });
}

void SkillBagLayer::InitList() {
  Find("Text_empty").SetVisible(vSkillData_.empty());
  Find("Image_empty").SetVisible(vSkillData_.empty());
  if (vSkillData_.empty()) return;
  auto& list = Find<ListView>("List_skills");
  for (const qz::SkillData& skill : vSkillData_) {
    auto& item = list.PushItem(LoadLayout("SkillBagItem"));
    item.SetName(fmt::format("Skill_{}", skill.skill_id));
    ShowIcon(item.Find("Node_icon"),
             qz::CreateSkillIcon(skill.skill_id, skill.star, skill.quality));
  }
  list.OnItemTap([this](int index) { OnItemClicked(index); });
  OnItemClicked(0);
}

void SkillBagLayer::OnItemClicked(int index) {
  // selected_ starts empty, so the call with 0 from InitList counts as a change and draws the
  // first item; tapping the same item again does nothing.
  if (std::exchange(selected_, index) != index) RefreshUI();
}

void SkillBagLayer::RefreshUI() {
  if (!selected_) return;
  const auto isWorn = [this](const qz::SkillData& skill) {
    // An empty slot gives 0, so without the first test a skill whose id is 0 would count as worn
    // there.
    return skill.id != 0 && skill.id == GetWornSkill();
  };
  for (int index = 0; Node * item : Find<ListView>("List_skills").GetItems()) {
    item->Find("Image_selected").SetVisible(index == selected_);
    // index moves on here, so the comparison with selected_ has to stay above this line.
    item->Find("Image_worn").SetVisible(isWorn(vSkillData_[index++]));
  }
  const qz::SkillData& skill = vSkillData_[*selected_];
  Find<Label>("Text_name").SetText(skill.skillInfo.name);
  ShowSkillDesc(Find("Node_desc"), skill.skill_id, skill.star);
  Find<Button>("Button_equip").SetTitle(qz::w(isWorn(skill) ? "a00110" : "a00111"));
}

void SkillBagLayer::EquipSkillReq() {
  const int chosen = vSkillData_[*selected_].id;
  war::EquipSkillRequest request;
  request.set_hero_id(slot_.heroId);
  // One button both wears and takes off: with skill 7 worn, choosing 7 sends 0 and choosing 9
  // sends 9.
  request.set_skill_id(chosen == GetWornSkill() ? 0 : chosen);
  request.set_index(qz::ToInt(slot_.type));
  g_Net->Send<qz::RequestID::HeroEquipSkill>(request);
}

void SkillBagLayer::EquipSkillRes(const war::EquipSkillResponse& reply,
                                  const war::EquipSkillRequest* sent) {
  if (!sent || !qz::IsSuccess(reply.state())) return;
  // The change is taken from the request that was answered, and must reach g_User before
  // RefreshUI, which reads the worn skill from there.
  g_User->EquipSkill(sent->hero_id(), HeroSkillType{sent->index()}, sent->skill_id());
  RefreshUI();
  qz::dispatchEvent(qz::HERO_UPDATE{});
}

}  // namespace client
