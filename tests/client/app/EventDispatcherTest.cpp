/*
 * Pins down how the event bus walks its listeners when they change the list or dispatch again in
 * the middle of a call. Listeners write a letter or a number to a log, so the resulting string
 * shows who was called and in what order.
 */
#include "client/app/EventDispatcher.h"

#include <gtest/gtest.h>

namespace client {
namespace {

struct Ping {
  int number = 0;
};

class EventBusTest : public testing::Test {
 protected:
  // Notes its letter in the log, and then acts.
  void Listen(
      char letter, std::function<void()> act = [] {}) {
    tokens[letter] = bus.AddEventListener<Ping>([this, letter, act] {
      log += letter;
      act();
    });
  }
  std::string Dispatch() {
    bus.DispatchEvent(Ping{});
    return std::exchange(log, "");
  }

  EventDispatcher bus;
  std::map<char, Token> tokens;
  std::string log;
};

TEST_F(EventBusTest, AListenerThatRemovesItselfMakesTheNextMissThatDispatch) {
  // With A gone in its own turn, B moves up into place 0 while the walk goes on to place 1, where
  // C now stands.
  Listen('A', [this] { tokens['A'].Cancel(); });
  Listen('B');
  Listen('C');
  EXPECT_EQ(Dispatch(), "AC");
  EXPECT_EQ(Dispatch(), "BC");
}

TEST_F(EventBusTest, AListenerAddedMeanwhileIsCalledAndOneRemovedBeforeItsTurnIsNot) {
  Listen('A', [this] {
    tokens['B'].Cancel();
    Listen('C');
  });
  Listen('B');
  EXPECT_EQ(Dispatch(), "AC");
}

TEST_F(EventBusTest, DroppingTheListDoesNotStopTheWalk) {
  Listen('A', [this] { bus.RemoveAllEventListenersForEvent<Ping>(); });
  Listen('B', [this] { tokens['B'].Cancel(); });
  Listen('C');
  // B's handle is no longer in its name's list, so removing it moves nobody up: C is still called.
  EXPECT_EQ(Dispatch(), "ABC");
  EXPECT_EQ(Dispatch(), "");
}

TEST_F(EventBusTest, ANestedDispatchRunsToItsEndFirstWithItsOwnData) {
  const Token first = bus.AddEventListener<Ping>([this](const Ping& ping) {
    // The test for 1 keeps the inner dispatch, which carries 2, from dispatching again without
    // end.
    if (ping.number == 1) bus.DispatchEvent(Ping{2});
  });
  const Token second =
      bus.AddEventListener<Ping>([this](const Ping& ping) { log += std::to_string(ping.number); });
  bus.DispatchEvent(Ping{1});
  EXPECT_EQ(log, "21");
}

}  // namespace
}  // namespace client
