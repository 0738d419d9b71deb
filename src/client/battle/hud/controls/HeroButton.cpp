/*
 * Turns two taps into a build command by way of the shared focus. Arm makes the button the focus
 * node, ActiveFocus shows the build tiles and a hint, and DoFocus then tries the chosen point and
 * gives up the focus, whether or not a command went out.
 */
#include "client/battle/hud/controls/HeroButton.h"

#include "client/battle/BattleEvents.h"
#include "client/battle/hud/command/OwnSeat.h"
#include "client/ui/Toolkit.h"

namespace client {

HeroButton::HeroButton() : Listening("UI/battle/hero_altar.png") {
  SetName("Button_hero");
  SetSize(AddChild(LoadLayout("HeroButton")).GetSize());
  OnTap([this] { Arm(); });
}

void HeroButton::onEnter() {
  AddCustomEvent<qz::SELL_HERO>([this] { SetVisible(true); });
  AddCustomEvent<qz::ADD_HERO_ALTAR>([this](const qz::ADD_HERO_ALTAR& altar) {
    if (altar.playerId == own::PlayerId()) SetVisible(false);
  });
}

// A button that leaves the scene must not stay behind as the focus node.
void HeroButton::onExit() { qz::gdMng->focus.Forget(*this); }

void HeroButton::Arm() {
  if (!g_MC->GetEnableUI()) return;
  qz::gdMng->focus.SetFocusNode(this);
  qz::dispatchEvent(qz::GUIDE_FINISHED{qz::UIModule::BattleUI});
  G_SoundUtil->PlaySound(sound::kButton);
}

void HeroButton::ActiveFocus() {
  Find("Image_selected").SetVisible(true);
  own::ShowBuildTiles(true);
  qz::dispatchEvent(qz::SHOW_UI_MSG{qz::w("gu1042")});
}

void HeroButton::InactiveFocus() {
  Find("Image_selected").SetVisible(false);
  own::ShowBuildTiles(false);
  qz::dispatchEvent(qz::SHOW_UI_MSG{});
}

void HeroButton::DoFocus(qz::Point screenPoint) {
  AddHeroBuilding(screenPoint);
  qz::gdMng->focus.SetFocusNode(nullptr);
}

void HeroButton::AddHeroBuilding(qz::Point screenPoint) {
  if (!own::AllowsBuild({.power = qz::gdMng->constants.ADD_HERO_POWER})) return;
  const std::optional<int> tile = own::PickBuildTile(screenPoint);
  // Hides without waiting for ADD_HERO_ALTAR; with no tile or a dropped command it stays for
  // another try.
  if (tile && own::Issue(qz::command::HeroBuild{*tile})) SetVisible(false);
}

}  // namespace client
