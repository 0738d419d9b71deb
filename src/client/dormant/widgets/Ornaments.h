// The gift pack's button, and the guilds' emblems.
#pragma once

#include <string>

#include "client/app/Prelude.h"
#include "engine/widget/Button.h"

namespace client {

// It shines, and has no action of its own.
class GiftPackButton final : public Button {
 public:
  GiftPackButton();
};

inline constexpr int kGuildEmblems = 15;
// Emblems count from 1.
std::string GuildEmblem(int number);

}  // namespace client
