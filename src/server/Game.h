// Everything the server knows and is doing, free of sockets and threads.
#pragma once

#include <functional>
#include <string_view>

#include "protocol/PulibcFunc.h"
#include "server/Calendar.h"
#include "server/Content.h"
#include "server/Dice.h"
#include "server/Scheduler.h"
#include "server/Sessions.h"
#include "server/Settings.h"
#include "server/UndoLog.h"
#include "server/battle/Referees.h"
#include "server/battle/Rooms.h"
#include "server/battle/Settlement.h"
#include "server/lobby/Duels.h"
#include "server/lobby/Matchmaker.h"
#include "server/lobby/Presence.h"
#include "server/lobby/Teams.h"
#include "server/player/Player.h"
#include "server/storage/AccountStore.h"
#include "server/storage/BattleLogStore.h"
#include "server/storage/Database.h"
#include "server/storage/PlayerStore.h"

namespace server {

class Game {
 public:
  // Battles that wait for a referee, at most; more wait in their rooms.
  static constexpr std::size_t kWaitingCases = 64;

  // The data folder must exist. Throws Failure.
  Game(const Settings& settings, const Content& content, const Clock& clock, std::string signKey);

  // Every change happens inside this. The work is saved as one transaction; only then do its
  // messages go out, followed by pushes of whatever changed in the players' records. False when it
  // could not be saved: the records, and all that `undo` was told of, are as before, and nothing
  // was sent. Those who were to get
  // something lose their link then, but for `answered`, whose request the caller answers itself.
  // The battles that the work has ended are settled right after it, each in a transaction of its
  // own.
  bool Transact(const std::function<void()>& work, std::optional<int> answered = std::nullopt);

  // Turns the day and runs what is due. False when nothing was.
  bool Update();

  // A player to change, brought up to today.
  Player Edit(int player);
  // The number of an issued account's player, who is made on first use.
  int EnsurePlayer(std::string_view account);

  void OnJoined(int player, bool isLogin);
  void OnLeft(int player);

  std::filesystem::path ReplayFolder() const { return settings.dataFolder / "battle"; }

  const Settings& settings;
  const Content& content;
  const protocol::PulibcFunc signer;
  const Calendar calendar;
  Scheduler scheduler;
  Dice dice;

  Database database;
  AccountStore accounts{database};
  PlayerStore players{database};
  BattleLogStore battleLogs{database, ReplayFolder(), settings.replayBudget};

  Sessions sessions;
  UndoLog undo;
  Presence presence{players, sessions, undo};
  Rooms rooms{*this};
  Settlements settlements{*this};
  Matchmaker matchmaker{*this};
  Teams teams{*this};
  Duels duels{*this};
  // Last, so that its threads stop before anything that their cases read goes.
  Referees referees{settings.refereeThreads, kWaitingCases};

 private:
  void TurnDay();

  std::pair<int, int> date_;  // day and month at the last update
};

}  // namespace server
