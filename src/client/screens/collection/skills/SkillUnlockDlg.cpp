/*
 * Fills the unlock panel for one skill and supplies the parts that differ by kind: the request,
 * its reply handler, the animation and the announcement. The base class takes the cost through
 * Offer and gets the reply's state through OnReply.
 */
#include "client/screens/collection/skills/SkillUnlockDlg.h"

#include "client/net/NetManager.h"
#include "client/screens/collection/common/Display.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/InformationManager.h"
#include "protocol/pb/SkillProto.pb.h"
#include "rules/GameTables.h"

namespace client {

void SkillUnlockDlg::onCreate() {
  LoadPanel("SkillUnlockDlg");
  // The skill is not owned yet, so its icon is drawn with one star.
  if (auto icon = qz::CreateSkillIcon(levelInfo_.id, 1, levelInfo_.quality)) {
    Find("Node_subject").AddChild(std::move(icon)).SetName("Icon");
  }
  if (const qz::SkillInfo* skill = qz::Tables().skills.GetInfo(levelInfo_.id)) {
    Find<Label>("Text_name").SetText(skill->name);
  }
  Offer(levelInfo_.unlock_cost);
}

void SkillUnlockDlg::onEnter() {
  BaseDlg::onEnter();
  Hold(g_Net->Register<qz::RequestID::SkillUnlock>(
      [this](const war::SyntheticSkillResponse& reply) { OnReply(reply.state()); }));
}

void SkillUnlockDlg::SendRequest() {
  war::SyntheticSkillRequest request;
  request.set_skill_id(levelInfo_.id);
  g_Net->Send<qz::RequestID::SkillUnlock>(request);
}

void SkillUnlockDlg::PlayUnlockAnim() {
  constexpr double kAbsorbSeconds = 0.3;
  UnlockDlg::PlayUnlockAnim();
  // The icon stays for the first 0.3 seconds of the base animation and then disappears.
  Find("Node_subject").Run(Sequence(Delay(kAbsorbSeconds), Hide()));
}

void SkillUnlockDlg::Announce() {
  InformationManager::GetInstance().ShowInfoDlg(SkillReward{levelInfo_.id});
}

}  // namespace client
