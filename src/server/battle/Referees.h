// A few threads of their own that play the turn logs of ending battles, so that the game's thread
// keeps every room's turns on time while a battle is ruled on. The queue is bounded: a room whose
// case finds it full waits and offers it again, so the referees never hold more than their queue
// and a battle each. Rulings are handed back on the game's thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "battle/judge/Referee.h"

namespace server {

class Referees {
 public:
  using Judge = std::function<battle::Ruling()>;     // on a referee's thread
  using Then = std::function<void(battle::Ruling)>;  // on the game's thread

  // Without threads a case is played on the spot, and still handed back later.
  Referees(int threads, std::size_t maxWaiting);
  ~Referees();
  Referees(const Referees&) = delete;
  Referees& operator=(const Referees&) = delete;

  // Called from a referee's thread when a ruling is ready, to wake the game's thread.
  void SetWake(std::function<void()> wake) { wake_ = std::move(wake); }

  // False when the queue is full.
  bool Take(Judge judge, Then then);
  // On the game's thread: runs the `then` of every ruling made. False when there was none.
  bool HandBack(const std::function<void(const std::function<void()>&)>& run);
  // Until every case taken has been ruled on: for a server that is stepped.
  void AwaitIdle();
  bool HasRulings();

 private:
  struct Case {
    Judge judge;
    Then then;
  };
  struct Ruled {
    Then then;
    battle::Ruling ruling;
  };

  void Work();

  const std::size_t maxWaiting_;
  std::function<void()> wake_;
  std::mutex mutex_;
  std::condition_variable due_;   // a case is waiting, or the referees stop
  std::condition_variable idle_;  // a case has been ruled on
  std::deque<Case> waiting_;
  std::vector<Ruled> ruled_;
  int busy_ = 0;
  bool stopping_ = false;
  std::vector<std::jthread> threads_;
};

}  // namespace server
