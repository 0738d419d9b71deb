/*
 * Keeps the map skins in a fixed table searched by id, and derives the name of the posts picture
 * from the board's instead of storing it.
 */
#include "battle/map/MapSkin.h"

#include <algorithm>
#include <array>
#include <string>

namespace battle {
namespace {

constexpr std::array<MapSkin, 4> kSkins{{
    {50001, "Map/PVP1", "Map/billboard_seaside.png", {50, 60, 180, 80}},
    {50002, "Map/PVP2", "Map/billboard_city.png", {50, 35, 180, 70}},
    {50003, "Map/PVP3", "Map/billboard_chengzhen.png", {50, 60, 180, 80}},
    {50004, "Map/PVP4", "Map/billboard_xuedi.png", {45, 55, 180, 70}},
}};

}  // namespace

std::string PostsPicture(const MapSkin& skin) {
  constexpr std::string_view kType = ".png";
  std::string_view board = skin.billboardFile;
  // "Map/billboard_city.png" becomes "Map/billboard_city_posts.png". A name with another ending
  // keeps it and gets "_posts.png" after it.
  if (board.ends_with(kType)) board.remove_suffix(kType.size());
  return std::string(board) + "_posts" + std::string(kType);
}

const MapSkin* FindMapSkin(int skinId) {
  const auto skin = std::ranges::find(kSkins, skinId, &MapSkin::id);
  return skin == kSkins.end() ? nullptr : &*skin;
}

}  // namespace battle
