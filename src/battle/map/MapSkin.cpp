#include "battle/map/MapSkin.h"

#include <algorithm>
#include <array>

namespace battle {
namespace {

constexpr std::array<MapSkin, 4> kSkins{{
    {50001, "Map/PVP1", "Map/billboard_seaside.png", {50, 60, 180, 80}, {32, 44, 235, 133}},
    {50002, "Map/PVP2", "Map/billboard_city.png", {50, 35, 180, 70}, {32, 19, 216, 136}},
    {50003, "Map/PVP3", "Map/billboard_chengzhen.png", {50, 60, 180, 80}, {20, 44, 240, 136}},
    {50004, "Map/PVP4", "Map/billboard_xuedi.png", {45, 55, 180, 70}, {22, 39, 226, 124}},
}};

}  // namespace

const MapSkin* FindMapSkin(int skinId) {
  const auto skin = std::ranges::find(kSkins, skinId, &MapSkin::id);
  return skin == kSkins.end() ? nullptr : &*skin;
}

}  // namespace battle
