/*
 * Makes the standard buttons, swaps their pictures and captions, and wires taps. A Skin gives the
 * picture paths for a button type; CreateBtn finds it by the type itself, EnableButton by the
 * number at the end of the button's name. Tap handling does not depend on the skins, so other
 * widgets can be wired the same way.
 */
#include "client/ui/toolkit/Buttons.h"

#include <fmt/format.h>

#include <charconv>

#include "client/app/ModuleControl.h"
#include "client/app/SoundUtil.h"
#include "client/ui/toolkit/Effects.h"
#include "client/ui/toolkit/Labels.h"
#include "client/ui/toolkit/Nodes.h"

namespace qz {

using namespace engine;

namespace {

constexpr const char* kTitleName = "title";
constexpr double kTitleOutline = 2;

struct Skin {
  BtnType type;
  const char* colour;
  const char* length;

  // BtnGS gives lvse1_duan_button.png here and lvse2_duan_button.png when pressed; the grey
  // picture depends on the length alone.
  std::string Normal() const { return fmt::format("UI/button/{}1_{}_button.png", colour, length); }
  std::string Pressed() const { return fmt::format("UI/button/{}2_{}_button.png", colour, length); }
  std::string Disabled() const { return fmt::format("UI/button/huise_{}_button.png", length); }
};

constexpr Skin BtnGS{BtnType::GreenShort, "lvse", "duan"};
constexpr Skin BtnGL{BtnType::GreenLong, "lvse", "chang"};
constexpr Skin BtnBS{BtnType::BlueShort, "lanse", "duan"};
constexpr Skin BtnBL{BtnType::BlueLong, "lanse", "chang"};
constexpr Skin BtnYS{BtnType::YellowShort, "huangse", "duan"};
constexpr Skin BtnYL{BtnType::YellowLong, "huangse", "chang"};

// Takes a plain number, since one read from a button's name may match no type.
std::optional<Skin> FindSkin(int type) {
  for (const Skin& skin : {BtnGS, BtnGL, BtnBS, BtnBL, BtnYS, BtnYL}) {
    if (Is(type, skin.type)) return skin;
  }
  return std::nullopt;
}

// The whole last part must be a number: "Button_get_3" gives 3, "Button_get_3a" nothing. Without
// an underscore rfind returns npos, and adding 1 wraps to 0, so the whole name is tried.
std::optional<int> NumberEnding(std::string_view name) {
  const std::string_view last = name.substr(name.rfind('_') + 1);
  int number = 0;
  const auto [end, error] = std::from_chars(last.begin(), last.end(), number);
  return error == std::errc() && end == last.end() ? std::optional(number) : std::nullopt;
}

// StartGame, like no effect at all, has no animation here, so it does not hold off further taps.
const char* PressAnimation(std::optional<ButtonEffectType> effect) {
  if (effect == ButtonEffectType::Long) return "UI_anjianfankui_01";
  if (effect == ButtonEffectType::Short) return "UI_anjianfankui_02";
  if (effect == ButtonEffectType::Round) return "UI_kezhitishi_01";
  return nullptr;
}

}  // namespace

Owned<Button> CreateBtn(BtnType type) {
  const Skin skin = FindSkin(ToInt(type)).value_or(BtnGS);
  return Make<Button>(skin.Normal(), skin.Pressed(), skin.Disabled());
}

void EnableButton(Button& button, bool enabled) {
  const std::optional<int> type = NumberEnding(button.GetName());
  if (!type) return;
  const std::optional<Skin> skin = FindSkin(*type);
  if (!enabled) {
    const std::string grey = skin.value_or(BtnGL).Disabled();
    button.SetPressedPicture(grey).SetPicture(grey);
  } else if (skin) {
    button.SetPressedPicture(skin->Pressed()).SetPicture(skin->Normal());
  }
}

Label& BtnSetTitle(Node& button, std::string text, double size, Color color, Vec2 ratio) {
  if (auto* title = dynamic_cast<Label*>(button.GetChildByName(kTitleName))) {
    return title->SetText(std::move(text));
  }
  auto title = CreateLabel(std::move(text), color, size, OL_BLACK, kTitleOutline);
  title->SetName(kTitleName);
  return AddRelaPos(button, std::move(title), 1, ratio);
}

void BtnAddTouch(Widget& button, std::function<void()> handler, int soundId,
                 std::optional<ButtonEffectType> effect) {
  // Shared, as the handler may wire the button anew.
  auto playing = std::make_shared<NodeRef<>>();
  button.OnTap([&button, handler = std::move(handler), soundId, effect, playing] {
    // Comes before the checks, so the red point goes even when the tap is otherwise ignored.
    ShowRP(button, false);
    if (*playing || !client::g_MC->GetEnableUI()) return;

    handler();
    client::G_SoundUtil->PlaySound(soundId);
    // The handler may have taken the button off the screen, and then no effect is started. One
    // that does start blocks taps until its node is gone.
    if (const char* animation = PressAnimation(effect); animation && button.IsRunning()) {
      *playing = NodeRef<>(CreateUIEffect(button, UIEffect(animation)));
    }
  });
}

}  // namespace qz
