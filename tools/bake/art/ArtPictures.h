// The pictures that the symbols of content/art/ stand for.
#pragma once

#include <vector>

#include "bake/art/ArtLibrary.h"
#include "bake/atlas/Picture.h"
#include "bake/core/Cache.h"

namespace bake {

// The pictures draw through `cache`, which must outlive them.
std::vector<Picture> PlanArtPictures(const ArtLibrary& library, const Cache& cache);

}  // namespace bake
