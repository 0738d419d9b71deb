// The standard buttons, and the way nearly every button of the game is wired.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "client/app/SoundConfig.h"
#include "client/ui/toolkit/Style.h"
#include "engine/widget/Button.h"

namespace qz {

// A layout's button may carry its type at the end of its name: "Button_get_3" is GreenShort.
enum class BtnType { YellowShort = 1, YellowLong, GreenShort, GreenLong, BlueShort, BlueLong };

// The animation played on a tapped button, which ignores further taps meanwhile.
enum class ButtonEffectType { Long = 1, Short, StartGame, Round };

engine::Owned<engine::Button> CreateBtn(BtnType type);

// Swaps the pictures of a button whose name carries its type. It goes on taking taps.
void EnableButton(engine::Button& button, bool enabled);

// Sets the caption. Size, colour and place apply only when the button has none yet.
engine::Label& BtnSetTitle(engine::Node& button, std::string text, double size = 22,
                           engine::Color color = WHITE,
                           engine::Vec2 ratio = engine::anchor::kCenter);

// A tap removes the red point and, unless input is switched off, calls the handler and then plays
// the sound and the effect.
void BtnAddTouch(engine::Widget& button, std::function<void()> handler,
                 int soundId = client::sound::kButton, std::optional<ButtonEffectType> effect = {});
inline void BtnAddTouch(engine::Widget& button, std::function<void()> handler,
                        ButtonEffectType effect) {
  BtnAddTouch(button, std::move(handler), client::sound::kButton, effect);
}

}  // namespace qz
