// Makes a self-contained drawing of one element of the art.
#pragma once

#include "bake/art/ArtLibrary.h"
#include "bake/art/Drawing.h"

namespace bake {

// A symbol's box gets its top left corner at the origin. `variables` are set over the palette.
// Throws BakeError for an unknown reference or variable.
Drawing Flatten(const ArtLibrary& library, const ArtElement& element,
                const Declarations& variables = {});

// Nothing for an element that is not a symbol with a viewBox.
std::optional<Box> ViewBoxOf(const ArtElement& element);

}  // namespace bake
