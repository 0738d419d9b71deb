// Fills the holders that the collection's layouts leave for figures, icons and markers.
#pragma once

#include <initializer_list>

#include "client/app/Prelude.h"
#include "client/battle/view/AnimationComponent.h"
#include "engine/widget/Sprite.h"
#include "rules/tables/ActorInfo.h"

namespace client {

// Stands the figure on the node, in place of an earlier one. The node's scale enlarges it.
AnimationComponent& ShowFigure(Node& stand, const qz::ActorInfo& actor);

// Makes the icon the holder's only child, as wide as the holder. Null leaves the holder empty.
void ShowIcon(Node& holder, Owned<Sprite> icon);

// Fills a NamePlate layout, whose colour tells the career.
void ShowNamePlate(Sprite& plate, const qz::ActorInfo& actor);
// The hero unlock's plate: casters and archers have their colour, other heroes keep the layout's.
void ShowHeroNamePlate(Sprite& plate, const qz::ActorInfo& hero);

// What the skill does at that star, in place of whatever the box held.
void ShowSkillDesc(Node& box, int skillId, int star);

// What the player lacks is darkened.
void TintByOwnership(Node& node, bool owned);

// The arrow on a button whose step can be taken now.
void ShowReadyMarker(Node& button, bool ready);

// The light that runs around an icon whose next step is within reach.
void AddUsableHint(Node& icon, int opacity = kOpaque);

}  // namespace client
