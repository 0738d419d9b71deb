// How one server is set up. docs/server.md describes the options that fill it.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "rules/Calendar.h"

namespace server {

// Whom a 1v1 player gets when no other player turns up.
enum class LoneOpponent { Either, AI, Mirror, None };

struct Settings {
  std::string address = "127.0.0.1";
  int webPort = 8080;  // 0 takes any free port
  int gamePort = 8081;

  std::filesystem::path dataFolder;
  std::filesystem::path signKeyFile;   // "sign.key" in the data folder when empty
  std::filesystem::path giftCodeFile;  // "gift-codes.json" in the data folder when empty

  std::string name = "双王之战";
  std::string notice =
      "欢迎来到双王之战！\n\n布置防线，守住你的国王；派出怪物，击垮对手的王冠。\n"
      "赢得对战可获得宝箱，每日任务与签到也有奖励。赛季于每月一日重置。";

  qz::TimeZone dayZone;  // where the day turns at midnight; this machine's unless set
  LoneOpponent loneOpponent = LoneOpponent::Either;
  std::chrono::seconds loneWait{5};
  std::uintmax_t replayBudget = std::uintmax_t{1} << 30;  // bytes of replays kept, at most
  // Free bytes on the data folder's disk below which no replay is written, so that the records
  // still find room.
  std::uintmax_t diskReserve = std::uintmax_t{64} << 20;

  // Threads of the game port, each with its own connections; none serves them on the thread that
  // polls, as tests do.
  int ioThreads = 0;
  // Threads that play the turn logs of ending battles, to rule on them; none plays them on the
  // game's thread.
  int refereeThreads = 2;
  // For tests, without threads: loops that the poll turns one after another, so that the players
  // of a room are spread over loops as they are over threads.
  int steppedLoops = 1;

  // For tests: a fixed seed, and password hashing at the least cost.
  std::optional<std::uint32_t> seed;
  bool cheapPasswords = false;
};

}  // namespace server
