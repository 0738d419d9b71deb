// Clients that play against the real local server over loopback, all on one virtual clock.
//
//   test::World world;
//   test::OnlineGame ann(world, "Ann");
//   world.server.Grant(ann.account, {{qz::ItemID::Gold, 500}});
//   ann.Join();
//   g_MC->OpenModule(screen::Store{});
#pragma once

#include "support/client/Game.h"
#include "support/server/TestServer.h"

namespace test {

class OnlineGame;
class WorldPart;

// A frame of any client in it is a frame of the server and of all the other clients.
class World {
 public:
  explicit World(const std::function<void(server::Settings&)>& adjust = {}) : server(adjust) {}

  // Points the settings at the server, and gives them its clock.
  client::Settings Connect(client::Settings settings);

  // While held, the server and its clock stand still and the clients go on.
  void HoldServer(bool held) { serverHeld_ = held; }

  // Where the clients that join connect to play: the server's game port, unless something else
  // stands between them.
  int GetGamePort() const { return gamePort_ ? gamePort_ : server.GamePort(); }
  void SetGamePort(int port) { gamePort_ = port; }

  TestServer server;

 private:
  friend class OnlineGame;
  friend class WorldPart;

  void FollowFrameOf(OnlineGame& leader, double seconds);

  std::vector<OnlineGame*> games_;
  std::vector<WorldPart*> parts_;
  int gamePort_ = 0;
  bool following_ = false;
  bool serverHeld_ = false;
};

// Whatever else lives on the world's clock, such as a network between the clients and the server.
// It is stepped after the server in every frame of the world, for as long as it exists.
class WorldPart {
 public:
  explicit WorldPart(World& world) : world_(world) { world.parts_.push_back(this); }
  virtual ~WorldPart() { std::erase(world_.parts_, this); }
  WorldPart(const WorldPart&) = delete;
  WorldPart& operator=(const WorldPart&) = delete;

  virtual void Step(double seconds) = 0;

 protected:
  World& world_;
};

class OnlineGame : public Game {
 public:
  // Nothing runs yet: call Join, or GetApp().Start() to go through the login screens.
  OnlineGame(World& world, Account player, client::Settings settings = TestSettings());
  // With a new player of that name, who has finished the tutorial.
  OnlineGame(World& world, const std::string& name, client::Settings settings = TestSettings());
  ~OnlineGame();

  // Logs in without any screen, and leaves an empty scene running.
  void Join();
  // Starts the game with the account remembered and taps through the real login, until the main
  // menu has finished entering. Whatever the menu opens by itself is left open.
  void LogIn();
  // The same, and closes the activity centre: the main menu is ready for taps.
  void EnterMainMenu();
  // On the login scene, once an account is given: closes the notice and enters.
  void PassLoginScene();

  const Account account;

 private:
  World& world_;
  engine::Token frames_;
};

}  // namespace test
