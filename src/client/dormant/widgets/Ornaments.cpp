/*
 * Gives the gift button a looping effect at z-order -1, and builds picture paths: emblem 3 is
 * UI/icon/guild/3.png.
 */
#include "client/dormant/widgets/Ornaments.h"

#include "client/ui/Toolkit.h"

namespace client {

GiftPackButton::GiftPackButton() : Button("UI/button/shibinglibao.png") {
  qz::CreateUIEffect(*this, qz::UIEffect("UI_huodongtishi_01"), {.zorder = -1, .loop = true});
}

std::string GuildEmblem(int number) { return fmt::format("UI/icon/guild/{}.png", number); }

}  // namespace client
