// For the server's own tests: one bot in the menus of a running server.
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <optional>

#include "protocol/AllMessages.h"
#include "server/Content.h"
#include "server/pb/PlayerRecord.pb.h"
#include "support/server/Bot.h"

namespace test {

using enum qz::RequestID;
using namespace std::chrono_literals;
using qz::ErrorCode;
using qz::ItemID::Diamond;
using qz::ItemID::Gold;
using qz::ItemID::WarGold;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// A fixture built anew for each test. The order of the members matters: the account is made on the
// server, and the bot logs in with the account. Destruction runs the other way, so both bots are
// gone before the server is.
class MenuGame : public testing::Test {
 protected:
  int Owned(int itemId) { return server.ItemCount(account, itemId); }
  server::PlayerRecord Record() { return server.Record(account); }
  void Grant(const std::vector<qz::ItemAmount>& items) {
    server.Grant(account, items);
    // One who is online is pushed the grant; this clears it away, so that a later Take does not
    // find it.
    ann.TakeIds();
  }

  // The order is refused with that code, and leaves no trace.
  template <qz::RequestID Id>
  void ExpectRefused(const std::string& request, ErrorCode code) {
    // Compared as text, which also shows the difference when the test fails.
    const std::string before = Record().DebugString();
    // Drops older messages. Order takes the reply itself, so anything left at the end is a push
    // that the refusal should not have caused.
    ann.TakeIds();
    EXPECT_EQ(ann.Order<Id>(request), code) << request;
    EXPECT_EQ(Record().DebugString(), before) << request;
    EXPECT_THAT(ann.TakeIds(), IsEmpty()) << request;
  }

  template <qz::RequestID Id>
  void ExpectDone(const std::string& request = "") {
    EXPECT_EQ(ann.Order<Id>(request), ErrorCode::SUCCESS) << request;
  }

  // Against a person who gives up at once.
  void WinRankedBattle() {
    // Made in the first battle and kept for later ones, so the name is registered once.
    if (!rival) rival.emplace(server, server.CreatePlayer("rival"));
    // Each step is done for both before the next: neither can be given the shared room until both
    // are queued.
    for (Bot* bot : {&ann, &*rival}) bot->StartMatch(qz::RoomType::Single);
    for (Bot* bot : {&ann, &*rival}) bot->AwaitMatch();
    for (Bot* bot : {&ann, &*rival}) bot->Ready();
    rival->Surrender();
    // The surrender takes effect in a turn, and turns are played only when the clock moves.
    server.Advance(std::chrono::milliseconds(250));
    ann.ReportResult(true);
    for (Bot* bot : {&ann, &*rival}) bot->TakeIds();
  }

  const qz::GameTables& tables = *ServerContent().tables;
  const qz::Constants& constants = ServerContent().constants;
  TestServer server;
  Account account = server.CreatePlayer("ann");
  Bot ann{server, account};
  std::optional<Bot> rival;
};

}  // namespace test
