/*
 * Runs the game against a real server in one process, from log-in over the web to a rejoin after a
 * dropped link. The two take turns in ServeUntil, which steps the server before each look at the
 * condition; a plain WaitUntil would leave the server standing still. The log-in grants the key
 * for JoinGame, and the server list gives the time and the address to connect to.
 */
#include "client/app/Services.h"
#include "client/net/Servlets.h"
#include "rules/GameTables.h"
#include "support/client/LinkTest.h"
#include "support/server/TestServer.h"

namespace client {
namespace {

// A base, so that the server runs before the game is told of it.
struct WithServer {
  test::TestServer server;
};

class LocalServer : public WithServer, public test::LinkTest {
 protected:
  LocalServer() : LinkTest({.SERVER_URL = server.WebUrl(), .signKey = server.SignKey()}) {
    app.tables = qz::GameTables::Load(test::ResourceFolder());
  }

  void ServeUntil(const std::function<bool()>& condition) {
    WaitUntil([&] {
      server.Step();
      return condition();
    });
  }
};

TEST_F(LocalServer, APlayerLogsInGetsTheInitialDataAndComesBackAfterALostLink) {
  const test::Account account = server.CreatePlayer("ann");
  const int& joins = Count<qz::JOIN_GAME>();
  servlets::AccountGrant grant;
  tokens.push_back(
      servlets::LogIn(account.username, account.password,
                      [&grant](const servlets::AccountGrant& given) { grant = given; }));
  tokens.push_back(servlets::GetServers([](const servlets::ServerList& list) {
    g_User->SetServerTime(list.time.value());
    g_Net->Connect(list.servers.at(0));
  }));
  // The two web calls run side by side, so both results are awaited before joining.
  ServeUntil([&] { return grant.id == account.id && g_Net->IsConnected(); });

  g_User->JoinGame(account.uid, grant.key);
  ServeUntil([] { return g_User->HasBattleData(qz::BattleKind::Single); });
  g_User->SetDidGetAllData();
  EXPECT_EQ(g_User->GetNickname(), "ann");
  EXPECT_NE(g_User->FindHero(110), nullptr);
  EXPECT_TRUE(g_User->OwnsUnit(1000));
  EXPECT_EQ(qz::Rules(), qz::Tables().common.GetConstants());

  server.DropLink(account);
  ServeUntil([] { return !g_Net->IsConnected(); });
  Advance(3);
  ServeUntil([] { return g_Net->IsConnected(); });
  Advance(1);
  // The count began before the first join, so the rejoin makes it two.
  ServeUntil([&joins] { return joins == 2; });
  EXPECT_THAT(prompts.Take(), testing::IsEmpty());
}

}  // namespace
}  // namespace client
