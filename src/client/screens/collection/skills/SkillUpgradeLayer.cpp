/*
 * Supplies the skill's part of the star-up screen: the text with present and coming values, and
 * the request. The result comes through SKILL_UPDATE and not through a reply handler here.
 */
#include "client/screens/collection/skills/SkillUpgradeLayer.h"

#include "client/net/NetManager.h"
#include "client/player/UserDataManager.h"
#include "client/screens/collection/common/StepCost.h"
#include "client/ui/Toolkit.h"
#include "client/ui/toolkit/SkillText.h"
#include "protocol/pb/SkillProto.pb.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr double kCostFontSize = 28;

std::vector<std::string> ValuesAt(const qz::HeroSkillInfo& row, int star) {
  // Keeps the star within the table, so at the top star the present and the next values are the
  // same, and star 0 reads the values of star 1.
  const auto* values = qz::AtPosition(row.variable, std::clamp(star, 1, qz::kMaxStar));
  return values ? *values : std::vector<std::string>{};
}

}  // namespace

SkillUpgradeLayer::SkillUpgradeLayer(const screen::SkillUpgrade& request,
                                     const qz::SkillData& skill)
    : StarUpLayer(request.kId, Starred(skill), GetStepCost(skill), "X", kCostFontSize),
      skillData_(skill) {}

void SkillUpgradeLayer::onEnter() {
  BaseDlg::onEnter();
  AddCustomEvent<qz::SKILL_UPDATE>([this] {
    // Looked up again by record id, because skillData_ still holds the star from before the
    // upgrade.
    if (const qz::SkillData* fresh = g_User->GetSkillData(skillData_.id)) EvoRes(Starred(*fresh));
  });
}

void SkillUpgradeLayer::ShowGains(Node& panel) {
  auto& paragraph = panel.Find<RichText>("Text_desc");
  const std::string& desc = skillData_.skillInfo.desc;
  if (const auto* row = qz::Tables().skills.GetHeroSkillInfo(skillData_.skill_id)) {
    qz::AddHeroSkillText(paragraph, desc, ValuesAt(*row, skillData_.star),
                         ValuesAt(*row, skillData_.star + 1));
  } else {
    paragraph.AddText(desc, qz::LIGHT_BLUE);
  }
}

void SkillUpgradeLayer::SendRequest() {
  war::UpgradeSkillRequest request;
  request.set_id(skillData_.id);
  g_Net->Send<qz::RequestID::SkillEvo>(request);
}

}  // namespace client
