/*
 * Offers two buttons, one to the hero screen and one to the skill library, each with a red point
 * when its check asks for it. The checks run once, as the layer is created.
 */
#include "client/screens/collection/StrengthenLayer.h"

#include "client/player/CheckUtils.h"
#include "client/screens/collection/common/Display.h"
#include "client/ui/Toolkit.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr Vec2 kRedPointPlace{0.97, 0.97};

// Request must be default-constructible, as the tap opens the module with a fresh one.
template <class Request>
void Route(Button& button, bool highlight) {
  qz::BtnAddTouch(button, [] { g_MC->OpenModule(Request{}); });
  qz::ShowRP(button, highlight, kRedPointPlace);
}

}  // namespace

void StrengthenLayer::onCreate() {
  LoadUI("StrengthenLayer", qz::UIPosHorizontal::Center, qz::UIPosVertical::Center, TopBar::Yes);
  Route<screen::Hero>(Find<Button>("Button_hero"), qz::CheckUpHeroClassHighlight());
  Route<screen::SkillLib>(Find<Button>("Button_skill"), qz::CheckUpSkillClassHighlight());
  Decorate();
}

// The layout names the heroes and skills on the two cards by their tags.
void StrengthenLayer::Decorate() {
  for (Node* stand : Find("Node_heroes").GetChildren()) {
    // A tag that names no hero leaves its stand as the layout has it.
    if (const auto* hero = qz::Tables().actors.GetHeroInfo(stand->GetTag())) {
      ShowFigure(*stand, *hero);
    }
  }
  for (Node* frame : Find("Node_skills").GetChildren()) {
    ShowIcon(frame->Find("Node_icon"), qz::CreateSkillIcon(frame->GetTag()));
  }
}

}  // namespace client
