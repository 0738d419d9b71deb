// The colours, fonts and paths that the whole interface shares.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace qz {

inline constexpr engine::Color WIN_COLOR{0, 0, 0, 200};        // the dimming under a dialog
inline constexpr engine::Color BTN_PRESSED_COLOR{80, 80, 80};  // tints what is unavailable
inline constexpr engine::Color GREEN{160, 254, 49};
inline constexpr engine::Color LIGHT_GREEN{120, 244, 191};
inline constexpr engine::Color BLUE{7, 179, 236};
inline constexpr engine::Color LIGHT_BLUE{102, 238, 255};
inline constexpr engine::Color DARK_BLUE{7, 168, 197};
inline constexpr engine::Color RED{254, 41, 29};
inline constexpr engine::Color YELLOW{255, 241, 83};
inline constexpr engine::Color WHITE{255, 255, 255};
inline constexpr engine::Color GRAY{170, 170, 170};
inline constexpr engine::Color BROWN{67, 43, 15};

// For outlines.
inline constexpr engine::Color OL_BLACK{13, 39, 54};
inline constexpr engine::Color OL_BROWN{67, 43, 15};
inline constexpr engine::Color OL_BLUE{102, 238, 255};

// The empty name is the engine's default: the installed font with Chinese glyphs.
inline constexpr const char* DEFAULT_FONT = "";
inline constexpr const char* UI_shuzi_yellow = "Fonts/shuzi_yellow.fnt";
inline constexpr const char* kPowerFont = "Fonts/power.fnt";

inline constexpr const char* GOLD_ICON = "UI/icon/jinbi_icon.png";
inline constexpr const char* Word_Path = "UI/words/";
inline constexpr const char* PNG_Suffix = ".png";

// The file of a picture that a table names.
inline std::string Png(std::string_view name) { return std::string(name) + PNG_Suffix; }
// A title or caption picture: `WordPicture("wenzi_shengji.png")`.
inline std::string WordPicture(std::string_view file) { return Word_Path + std::string(file); }
// An interface animation: `UIEffect("UI_shouzhi_01")`.
inline std::string UIEffect(std::string_view name) {
  return "Spine/UI_effect/" + std::string(name);
}

}  // namespace qz
