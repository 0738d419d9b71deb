// The words that pop up over the fight for less than half a second, and remove themselves.
#pragma once

#include <string_view>

#include "client/app/Prelude.h"
#include "engine/scene/Node.h"

namespace client::BattleWord {

// The pictures of "miss", "crit", "block" and "ref", without their extension.
inline constexpr std::string_view kPictures[] = {
    "UI/skill_words/wenzi_shanbi", "UI/skill_words/wenzi_baoji", "UI/skill_words/wenzi_gedang",
    "UI/skill_words/wenzi_fanshe"};

// "miss", "crit", "block", "ref", or the name of a picture without its extension.
Owned<Node> Create(std::string_view word);
// "+12"
Owned<Node> Create(int number);

}  // namespace client::BattleWord
