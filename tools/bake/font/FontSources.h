// Finds the fonts: the descriptions in content/fonts/, and the installed typeface.
#pragma once

#include <string>
#include <vector>

#include "bake/core/Files.h"
#include "bake/font/BitmapFont.h"

namespace bake {

std::vector<BitmapFont> ReadBitmapFonts(const fs::path& content);

// The text of "Fonts/default.face". Throws BakeError when the typeface is not installed.
std::string LocateDefaultFace();
// The text of "Fonts/emoji.face", the same way.
std::string LocateEmojiFace();

}  // namespace bake
