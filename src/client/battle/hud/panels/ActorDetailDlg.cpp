/*
 * Shows one actor's name, picture, stats, level, skills and health. The actor is remembered by tag
 * and world and looked up again for each use, so the panel holds no pointer to one that may leave.
 * SetData fills in everything, each frame then refreshes the health alone, and KING_UPDATE runs
 * SetData again for a shown King. The panel doesn't remove itself: when its actor falls or goes,
 * it clears the focus or sends an empty SHOW_ACTOR_DETAIL.
 */
#include "client/battle/hud/panels/ActorDetailDlg.h"

#include "battle/actor/ActorManager.h"
#include "battle/actor/Soldier.h"
#include "client/battle/BattleEvents.h"
#include "client/battle/BattleSession.h"
#include "client/battle/hud/panels/ActorInfoTip.h"
#include "client/ui/Toolkit.h"
#include "rules/tables/SkillInfo.h"

namespace client {
namespace {

// Drops the fraction instead of rounding, so 99.9 shows as 99, and health of 0.4 shows as 0 on an
// actor that may still be alive.
long long Whole(double value) { return static_cast<long long>(value); }

}  // namespace

ActorDetailDlg::ActorDetailDlg() {
  SetSize(AddChild(LoadLayout("ActorDetailUI")).GetSize()).SetAnchor(anchor::kCenter);
}

void ActorDetailDlg::onEnter() {
  // Reads the tag and world when an event arrives, so the handlers stay right after SetData has
  // switched to another actor.
  const auto IsShownActor = [this](const auto& event) {
    return event.world == worldType_ && event.tag == actorTag_;
  };
  AddCustomEvent<qz::ACTOR_REMOVE>([IsShownActor](const qz::ACTOR_REMOVE& removed) {
    if (IsShownActor(removed)) qz::dispatchEvent(qz::SHOW_ACTOR_DETAIL{});
  });
  AddCustomEvent<qz::KING_UPDATE>([this, IsShownActor](const qz::KING_UPDATE& king) {
    if (IsShownActor(king)) SetData(king.tag, king.world);
  });
  EveryFrame([this](double) { Update(); });
}

const battle::Actor* ActorDetailDlg::FindActor() const {
  return qz::gdMng->ActorMng(worldType_).FindFighter(actorTag_);
}

void ActorDetailDlg::SetData(int tag, qz::WorldType world) {
  // Both must be stored before FindActor, which looks the actor up by them. If none is found, the
  // texts stay as they were, and the next Update asks for the panel to close.
  actorTag_ = tag;
  worldType_ = world;
  const battle::Actor* actor = FindActor();
  if (!actor) return;

  Find<Label>("Text_name").SetText(actor->GetData().name);
  Find<Sprite>("Image_head").SetPicture(qz::Png(actor->GetData().head));
  ShowStats(*actor);
  ShowLevel(*actor);
  ShowSkills(*actor);
  ShowHp(*actor);
}

void ActorDetailDlg::ShowStats(const battle::Actor& actor) {
  Find<Label>("Text_atk").SetNumber(Whole(actor.GetAttackValue()));
  Find<Label>("Text_def").SetNumber(Whole(actor.GetDefense()));
  Label& third = Find<Label>("Text_asp");
  // The third row serves two values, a King's recovery or the attack speed of any other actor, so
  // each branch sets the caption as well as the number.
  if (actor.GetType() == qz::ActorType::King) {
    Find<Label>("Text_2_0").SetText(qz::w("a00028") + ":");
    Find<Sprite>("Image_asp").SetPicture("UI/icon/re_icon.png");
    third.SetText(fmt::format("{:g}/{}", actor.GetRecovery(), qz::w("a00018")));
  } else {
    Find<Label>("Text_2_0").SetText(qz::w("a00022") + ":");
    third.SetText(qz::GetPropertyStr(qz::Property::AtkSp, actor.GetAttackSpeed()));
    ShowCareer(*this, actor.GetCareerType());
  }
}

void ActorDetailDlg::Update() {
  const battle::Actor* actor = FindActor();
  // A dead actor can still be found for a while, so being found is not enough to keep the panel
  // open.
  if (actor && !actor->IsDead()) return ShowHp(*actor);
  LetGo(actor);
}

void ActorDetailDlg::ShowHp(const battle::Actor& actor) {
  Find<Label>("Text_hp").SetText(
      fmt::format("{}/{}", Whole(actor.GetCurHp()), Whole(actor.GetMaxHp())));
  Find<ProgressBar>("Image_hp").SetPercent(actor.GetHpPercentage());
}

// A fallen actor lies on the map a while before it leaves, or waits there for the next wave; its
// panel closes as it falls, and it gives up the focus with it.
void ActorDetailDlg::LetGo(const battle::Actor* fallen) {
  battle::Focus& focus = qz::gdMng->focus;
  // The test for null matters: with no actor and no focus the two pointers would be equal, and the
  // panel would clear an empty focus instead of asking to close.
  if (fallen && focus.GetFocusNode() == fallen) {
    focus.SetFocusNode(nullptr);
  } else {
    qz::dispatchEvent(qz::SHOW_ACTOR_DETAIL{});
  }
}

void ActorDetailDlg::ShowLevel(const battle::Actor& actor) {
  // The check also makes the cast below valid, and other actors show no level.
  if (actor.GetType() != qz::ActorType::Soldier) return;
  const int builtAs = static_cast<const battle::Soldier&>(actor).GetOriId();
  const std::optional<int> owner = actor.GetBelongPlayerId();
  const auto* trained = owner ? qz::gdMng->players.GetUnitData(*owner, builtAs) : nullptr;
  // A soldier without an owner, or whose owner has no data for this unit, counts as level 1.
  const int level = trained ? trained->level : 1;
  SetLevelText(level == qz::gdMng->constants.ROLE_MAX_LEVEL ? "MAX" : std::to_string(level));
}

void ActorDetailDlg::SetLevelText(std::string_view level) {
  Find("Image_lv").SetVisible(true);
  Find<Label>("Text_lvl").SetText(fmt::format("LV.{}", level));
}

void ActorDetailDlg::ShowSkills(const battle::Actor& actor) {
  const std::vector<const qz::SkillInfo*> skills = GetSpecialSkills(actor.GetData().skill);
  // Slots count from 1 and skills from 0. Skills beyond the last slot are left out, and slots
  // beyond the last skill are not touched.
  for (int slot = 1; slot <= kSkillSlots && slot <= std::ssize(skills); ++slot) {
    ShowSkill(slot, *skills[slot - 1], 1);
  }
}

Node& ActorDetailDlg::ShowSkill(int slot, const qz::SkillInfo& skill, int star) {
  Button& button = Find<Button>(fmt::format("Button_{}", slot));
  button.Find<Label>("Text_title").SetText(skill.name);
  // The tap keeps the skill's id and not the reference, so it doesn't depend on the table row.
  qz::BtnAddTouch(button,
                  [this, &button, id = skill.id, star] { OnSkillClicked(button, id, star); });
  return Find<Sprite>(fmt::format("Image_icon{}", slot)).SetPicture(qz::Png(skill.icon));
}

void ActorDetailDlg::OnSkillClicked(Node& button, int skillId, int star) {
  // A second tap on the selected button would only build the same description again.
  if (curBtn_ == &button) return;
  if (curBtn_) curBtn_->Find("Image_selected").SetVisible(false);
  curBtn_ = &button;
  button.Find("Image_selected").SetVisible(true);
  SetDescription(
      qz::GetSkillDescLabel(skillId, star, Find("Node_desc").GetSize(), kSkillDescFontSize));
}

void ActorDetailDlg::SetDescription(Owned<Node> description) {
  Node& holder = Find("Node_desc");
  // The holder shows one description at a time; without this the new one would lie over the old.
  holder.RemoveAllChildren();
  qz::AddRelaPos(holder, std::move(description));
}

}  // namespace client
