/*
 * Keeps the game's state, its database and its outgoing messages in step. Transact runs a piece of
 * work, saves it and only then delivers, or puts everything back. Update is the periodic side: it
 * turns the day, hands back what the referees have decided, then runs the jobs that are due, the
 * quick ones without a transaction.
 */
#include "server/Game.h"

#include "rules/Log.h"
#include "server/Failure.h"
#include "server/player/Pushes.h"

namespace server {
namespace {

// Enough to spare the connections' loops a wake for each, few enough that they start sending soon.
constexpr std::size_t kQuickJobsPerDelivery = 32;

}  // namespace

// `date_` starts at the current day and month, so the first Update does not turn the day by
// itself.
Game::Game(const Settings& settings, const Content& content, const Clock& clock,
           std::string signKey)
    : settings(settings),
      content(content),
      signer(std::move(signKey)),
      calendar(clock, settings.dayZone),
      scheduler(clock),
      dice(settings.seed ? *settings.seed : std::random_device()()),
      database(settings.dataFolder / "game.sqlite"),
      date_(calendar.Today(), calendar.Month()) {}

bool Game::Transact(const std::function<void()>& work, std::optional<int> answered) {
  bool saved = true;
  try {
    database.Begin();
    undo.Begin();
    work();
    presence.AnnounceChanges();
    players.SaveEdits();
    database.Commit();
    // Forgotten only after the commit, because a Failure from any step before it still needs the
    // log.
    undo.Forget();
    battleLogs.OnSaved();
  } catch (const Failure& failure) {
    qz::LogError("{}", failure.what());
    database.Rollback();
    battleLogs.OnUndone();
    players.RevertEdits();
    undo.Undo();
    sessions.Discard(answered);
    saved = false;
  }
  for (const auto& [player, before] : players.Originals()) {
    if (sessions.IsOnline(player)) PushChanges(sessions, content, before, players.Get(player));
  }
  sessions.Deliver();
  players.EndWork();
  // Comes after EndWork, since each settlement is a transaction of its own and must find this one
  // closed.
  settlements.PayNew();
  return saved;
}

bool Game::Update() {
  bool busy = false;
  // Compared as a pair because the day and the month follow different zones and may change at
  // different moments.
  if (const std::pair date(calendar.Today(), calendar.Month()); date != date_) {
    date_ = date;
    TurnDay();
    busy = true;
  }
  // The call stands left of `||`, so that it runs even when the day has just turned.
  busy = referees.HandBack([this](const std::function<void()>& then) { Transact(then); }) || busy;
  // Read once, so that jobs falling due during the loop wait for the next update and cannot keep
  // it going.
  const Millis now = scheduler.Now();
  // The turns of many rooms fall due together: they go out in batches, without a transaction each.
  std::size_t quick = 0;
  while (const Scheduler::Due due = scheduler.TakeDue(now)) {
    busy = true;
    if (due.kind == Scheduler::Kind::Quick) {
      due.job();
      // Of 70 quick jobs in a row, the messages go out after the 32nd and the 64th, and those of
      // the last 6 after the loop.
      if (++quick % kQuickJobsPerDelivery == 0) sessions.Deliver();
      continue;
    }
    // Sends what quick jobs have queued first, so that a transaction that fails does not discard
    // it.
    if (quick > 0) sessions.Deliver();
    Transact(due.job);
  }
  if (quick > 0) sessions.Deliver();
  return settlements.PayWhenDue() || busy;
}

void Game::TurnDay() {
  for (const int player : sessions.Online()) {
    // One transaction for each player, so that a failed save holds back nobody else. Edit alone
    // does the catching up; its result is not needed.
    Transact([&] {
      Edit(player);
      sessions.Send<qz::RequestID::NeedUpdate>(player);
    });
  }
}

Player Game::Edit(int player) {
  Player edited(players.Edit(player), content, calendar, dice);
  edited.CatchUp();
  return edited;
}

int Game::EnsurePlayer(std::string_view account) {
  const std::optional<int> known = players.FindByAccount(account);
  const int id = known ? *known : players.Create(account);
  Player player = Edit(id);
  if (!known) player.Outfit();
  return id;
}

void Game::OnJoined(int player, bool isLogin) {
  // Pinned before the other steps, and unpinned after them in OnLeft, so that the pin spans the
  // whole stay.
  players.Pin(player);
  presence.OnJoined(player);
  if (isLogin) {
    rooms.OnMovedOn(player);
  } else {
    rooms.OnRejoined(player);
  }
}

void Game::OnLeft(int player) {
  duels.CallOff(player);
  teams.Quit(player);
  matchmaker.Dequeue(player);
  rooms.OnLeft(player);
  presence.OnLeft(player);
  players.Unpin(player);
}

}  // namespace server
