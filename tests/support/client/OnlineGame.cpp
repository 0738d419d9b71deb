/*
 * Ties clients, server and world parts to one clock, and takes a client from nothing to a joined
 * game or the main menu. Each client registers with its world and hooks a timer, so a frame of one
 * client drives the server, the parts and the other clients through FollowFrameOf. Join talks to
 * the network layer directly, while LogIn and PassLoginScene go through the screens by taps.
 */
#include "support/client/OnlineGame.h"

#include <gtest/gtest.h>

#include "client/app/LocalDataUtil.h"
#include "client/app/ModuleControl.h"
#include "client/net/NetManager.h"
#include "client/player/UserDataManager.h"

namespace test {

using client::g_Net;
using client::g_User;

constexpr double kSettleSeconds = 0.6;
constexpr double kMenuEntranceSeconds = 1.25;

client::Settings World::Connect(client::Settings settings) {
  settings.SERVER_URL = server.WebUrl();
  settings.signKey = server.SignKey();
  // The clock keeps a pointer to this world, so the world has to outlive the clients that use it.
  settings.clock = [this] { return static_cast<double>(server.Now()); };
  return settings;
}

void World::FollowFrameOf(OnlineGame& leader, double seconds) {
  // Stepping the other clients fires their own frame timers, which call back into here. The flag
  // turns those nested calls away: with two clients, a frame of the first steps the server once
  // and the second client once.
  if (std::exchange(following_, true)) return;
  if (!serverHeld_) server.Advance(std::chrono::duration<double>(seconds));
  for (WorldPart* part : parts_) part->Step(seconds);
  for (OnlineGame* game : games_) {
    if (game != &leader) game->GetDirector().Step(seconds);
  }
  // Stepping the others may have left another client current, so the leader is made current again
  // before its frame goes on.
  leader.GetApp();
  following_ = false;
}

OnlineGame::OnlineGame(World& world, Account player, client::Settings settings)
    : Game(world.Connect(std::move(settings))), account(std::move(player)), world_(world) {
  world.games_.push_back(this);
  frames_ = GetDirector().GetRealTimers().EveryFrame(
      [this](double seconds) { world_.FollowFrameOf(*this, seconds); });
}

OnlineGame::OnlineGame(World& world, const std::string& name, client::Settings settings)
    : OnlineGame(world, world.server.CreatePlayer(name), std::move(settings)) {}

OnlineGame::~OnlineGame() { std::erase(world_.games_, this); }

void OnlineGame::Join() {
  RunEmptyScene();
  const client::ServerInfo server{.id = 1, .ip = "127.0.0.1", .port = world_.GetGamePort()};
  g_User->SetServerData(server);
  g_Net->Connect(server);
  ASSERT_TRUE(WaitUntil([] { return g_Net->IsConnected(); }));

  // The battle records are asked for on joining, so they are the last of the initial data.
  g_User->JoinGame(account.uid, account.key);
  ASSERT_TRUE(WaitUntil([] { return g_User->HasBattleData(qz::BattleKind::Single); }));
  g_User->SetDidGetAllData();
  g_Net->StartHeartbeat();
}

void OnlineGame::LogIn() {
  GetApp().localData->SetWXUId(account.id);
  GetApp().localData->SetJoinKey(account.key);
  ASSERT_TRUE(GetApp().Start());
  ASSERT_TRUE(AdvanceUntil([this] { return IsShown("Image_logo"); }));
  PassLoginScene();
}

void OnlineGame::EnterMainMenu() {
  LogIn();
  Advance(kSettleSeconds);
  if (client::g_MC->IsModuleShowing(qz::UIModule::Activity)) PressBack();
  Advance(kSettleSeconds);
}

void OnlineGame::PassLoginScene() {
  ASSERT_TRUE(WaitUntil([this] { return IsShown("Button_yes"); }));
  // The server list names the game port itself; whatever stands in between takes its place.
  const auto& chosen = g_User->GetServerData();
  // With nothing in between, both ports are equal and this changes nothing. With a proxy, the port
  // has to be replaced before Button_enter is tapped.
  if (chosen && chosen->port == world_.server.GamePort()) {
    client::ServerInfo server = *chosen;
    server.port = world_.GetGamePort();
    g_User->SetServerData(server);
  }
  Tap("Button_yes");
  Advance(kSettleSeconds);
  Tap("Button_enter");
  ASSERT_TRUE(WaitUntil([this] { return IsShown("Button_battle"); }));
  Advance(kMenuEntranceSeconds);
}

}  // namespace test
