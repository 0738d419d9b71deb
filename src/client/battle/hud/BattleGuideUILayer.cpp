/*
 * Adds the tutorial's steps to the played battle's interface. The guide asks for a step by an
 * event; the step shows a control or explains one, then sends GUIDE_CONTINUE. In the other
 * direction, opening menus reports GUIDE_FINISHED.
 */
#include "client/battle/hud/BattleGuideUILayer.h"

#include "client/battle/BattleSession.h"
#include "client/battle/hud/controls/HeroButton.h"
#include "client/battle/hud/controls/TechButton.h"
#include "client/battle/hud/panels/ControlShowcase.h"
#include "client/guide/GuideManager.h"
#include "client/ui/Toolkit.h"

namespace client {
namespace {

constexpr double kPopSeconds = 0.3;
constexpr double kSoldiersSeconds = 2;

void ContinueGuide() { qz::dispatchEvent(qz::GUIDE_CONTINUE{}); }

void PopIn(Node& button) {
  // Shrunk before it becomes visible, so that it does not flash at full size. The guide goes on
  // only after the pop has ended, 0.3 seconds later.
  button.SetScale(0).SetVisible(true);
  button.Run(Sequence(Ease(ScaleTo(kPopSeconds, 1), ease::BackOut), Call(ContinueGuide)));
}

}  // namespace

void BattleGuideUILayer::AddListeners() {
  PlayerUILayer::AddListeners();
  AddCustomEvent<qz::CHECK_GUIDE>([this] { CheckGuide(); });
  AddCustomEvent<qz::GUIDE_HERO>([this] { PopIn(*heroBtn); });
  AddCustomEvent<qz::GUIDE_TECH>([this] { PopIn(*upTechBtn); });
  AddCustomEvent<qz::GUIDE_BUY_MON>([this] { PopIn(Find("Button_monster")); });
  AddCustomEvent<qz::GUIDE_SOLDIER>([this] { BringUpSoldiers(); });
  AddCustomEvent<qz::GUIDE_GOLD>([this] { ShowUIUsage("CoinLabelNode", "gu1039"); });
  AddCustomEvent<qz::GUIDE_WOOD>([this] { ShowUIUsage("WoodLabelNode", "gu1040"); });
  AddCustomEvent<qz::GUIDE_DATA>([this] { ShowUIUsage("Node_display", "gu1041"); });
}

void BattleGuideUILayer::OnShowCircleMenu(const qz::SHOW_UNIT_MENU& event) {
  PlayerUILayer::OnShowCircleMenu(event);
  // Sent after the base has handled the menu, and also for an event without a request, which
  // closes the ring.
  qz::dispatchEvent(qz::GUIDE_FINISHED{qz::UIModule::BattleScene});
}

void BattleGuideUILayer::OnShowHeroMenu(const qz::SHOW_HERO_MENU& event) {
  PlayerUILayer::OnShowHeroMenu(event);
  qz::dispatchEvent(qz::GUIDE_FINISHED{qz::UIModule::BattleScene});
}

void BattleGuideUILayer::CheckGuide() { g_Guide->GuideUI(uiId, *this); }

void BattleGuideUILayer::BringUpSoldiers() {
  ShowWavePrepare(false);
  // Gives the player two seconds to see the slots before the next step.
  After(kSoldiersSeconds, ContinueGuide);
}

void BattleGuideUILayer::ShowUIUsage(std::string_view control, std::string_view textKey) {
  // An actor's details would lie over the showcase, and over the slots that the next steps need.
  qz::gdMng->focus.SetFocusNode(nullptr);
  // ContinueGuide is handed over rather than called here, so the step stays open while the
  // showcase is up.
  ShowcaseControl(*panel_top, Find(control), qz::w(textKey), ContinueGuide);
}

}  // namespace client
