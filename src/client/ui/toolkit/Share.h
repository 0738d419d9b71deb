// Pictures for sharing, with the player's card on them.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/scene/Node.h"
#include "engine/widget/Sprite.h"
#include "rules/enums/BattleEnums.h"

namespace qz {

// Adds the card with the player's portrait, name and rank in that mode.
engine::Node& AddShareUI(engine::Node& parent, RoomType room = RoomType::Single);

// Each gives the file it wrote, or tells the player of the failure and gives nothing.
std::optional<std::filesystem::path> ScreenShoot(RoomType room);
std::optional<std::filesystem::path> CreateSharePic();
// The picture that CreateSharePic saves, on one of its backdrops.
engine::Owned<engine::Sprite> MakeSharePicture();

}  // namespace qz
