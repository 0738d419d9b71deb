#include "battle/map/MapSkin.h"

#include <algorithm>
#include <array>

namespace battle {
namespace {

constexpr std::array<MapSkin, 4> kSkins{{
    {50001,
     "Map/PVP1",
     "Map/billboard_seaside.png",
     "Map/billboard_seaside_posts.png",
     {50, 60, 180, 80}},
    {50002,
     "Map/PVP2",
     "Map/billboard_city.png",
     "Map/billboard_city_posts.png",
     {50, 35, 180, 70}},
    {50003,
     "Map/PVP3",
     "Map/billboard_chengzhen.png",
     "Map/billboard_chengzhen_posts.png",
     {50, 60, 180, 80}},
    {50004,
     "Map/PVP4",
     "Map/billboard_xuedi.png",
     "Map/billboard_xuedi_posts.png",
     {45, 55, 180, 70}},
}};

}  // namespace

const MapSkin* FindMapSkin(int skinId) {
  const auto skin = std::ranges::find(kSkins, skinId, &MapSkin::id);
  return skin == kSkins.end() ? nullptr : &*skin;
}

}  // namespace battle
