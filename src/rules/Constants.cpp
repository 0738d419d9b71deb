/*
 * Maps the names in the server's constant list to members of Constants, so that a value can be set
 * or listed without a branch for each name. One table pairs each name with a member pointer: Set
 * searches it for one key and writes, List walks it from top to bottom and reads. A member without
 * an entry would keep its built-in value and stay out of the list, so a new member of the struct
 * needs a line in the table too.
 */
#include "rules/Constants.h"

#include <cmath>
#include <limits>
#include <variant>

namespace qz {
namespace {

struct Entry {
  std::string_view key;
  std::variant<int Constants::*, double Constants::*> member;
};

constexpr Entry kEntries[] = {
    {"INIT_COIN", &Constants::INIT_COIN},
    {"INIT_WOOD", &Constants::INIT_WOOD},
    {"INIT_FARMER", &Constants::INIT_FARMER},
    {"INIT_TECH", &Constants::INIT_TECH},
    {"INIT_PREPARE_TIME", &Constants::INIT_PREPARE_TIME},
    {"PREPARE_TIME", &Constants::PREPARE_TIME},
    {"SPAWN_MON_TIME", &Constants::SPAWN_MON_TIME},
    {"WOOD_RATIO", &Constants::WOOD_RATIO},
    {"FARMER_COIN", &Constants::FARMER_COIN},
    {"FARMER_POWER", &Constants::FARMER_POWER},
    {"MAX_FARMER", &Constants::MAX_FARMER},
    {"KING_MAX_LEVEL", &Constants::KING_MAX_LEVEL},
    {"ROLE_MAX_LEVEL", &Constants::ROLE_MAX_LEVEL},
    {"BUY_SUPER_MONSTER_WAVE", &Constants::BUY_SUPER_MONSTER_WAVE},
    {"REFRESH_COST", &Constants::REFRESH_COST},
    {"REFRESH_COST_ADD", &Constants::REFRESH_COST_ADD},
    {"MAX_REFRESH", &Constants::MAX_REFRESH},
    {"ADD_HERO_POWER", &Constants::ADD_HERO_POWER},
    {"HERO_FIVE_POWER", &Constants::HERO_FIVE_POWER},
    {"HERO_TEN_POWER", &Constants::HERO_TEN_POWER},
    {"ARENA_COST_NUM", &Constants::ARENA_COST_NUM},
    {"ARENA_WAR_NUM", &Constants::ARENA_WAR_NUM},
    {"ARENA_OPEN_TIME", &Constants::ARENA_OPEN_TIME},
    {"ARENA_CLOSE_TIME", &Constants::ARENA_CLOSE_TIME},
    {"COOP_OPEN_TIME", &Constants::COOP_OPEN_TIME},
    {"COOP_CLOSE_TIME", &Constants::COOP_CLOSE_TIME},
    {"MAX_FRIEND_NUM", &Constants::MAX_FRIEND_NUM},
    {"NAME_MAX_LEN", &Constants::NAME_MAX_LEN},
    {"GoldLotteryTimeGap", &Constants::GoldLotteryTimeGap},
    {"DiamondLotteryTimeGap", &Constants::DiamondLotteryTimeGap},
    {"ItemID_Gold", &Constants::ItemID_Gold},
    {"ItemID_Diamond", &Constants::ItemID_Diamond},
    {"ItemID_Stamina", &Constants::ItemID_Stamina},
    {"ItemID_Force", &Constants::ItemID_Force},
    {"HB_GAP_NORMAL", &Constants::HB_GAP_NORMAL},
    {"HB_GAP_BATTLE", &Constants::HB_GAP_BATTLE},
    {"HB_GAP_VIDEO", &Constants::HB_GAP_VIDEO},
    {"MAX_RETRY_CONNECT_TIME", &Constants::MAX_RETRY_CONNECT_TIME},
    {"MAX_RETRY_CONNECT_ROUND", &Constants::MAX_RETRY_CONNECT_ROUND},
    {"SHOW_WAITING_DIG_DELAY", &Constants::SHOW_WAITING_DIG_DELAY},
    {"FrameBuffer", &Constants::FrameBuffer},
};

}  // namespace

bool Constants::Set(std::string_view key, double value) {
  // A double outside the int range has no defined conversion to int, so it is turned away here,
  // for double members as well. Infinity fails the same test, and so does -2147483648, whose
  // magnitude is one above the limit.
  if (std::isnan(value) || std::abs(value) > std::numeric_limits<int>::max()) return false;
  for (const Entry& entry : kEntries) {
    if (entry.key != key) continue;
    // T is deduced from the stored pointer, so the cast fits the member: 7.9 sets an int member to
    // 7 and a double member to 7.9.
    std::visit([&]<typename T>(T Constants::*member) { this->*member = static_cast<T>(value); },
               entry.member);
    return true;
  }
  return false;
}

std::vector<std::pair<std::string, double>> Constants::List() const {
  std::vector<std::pair<std::string, double>> list;
  for (const Entry& entry : kEntries) {
    // An int widens to double without loss, so listed values can be passed back to Set unchanged.
    std::visit([&](auto member) { list.emplace_back(entry.key, this->*member); }, entry.member);
  }
  return list;
}

}  // namespace qz
