// The real server on free loopback ports, with a temporary folder and a clock that the test moves.
//
// The game side runs only inside Step and Advance, on the test's thread, with its connections
// spread over several loops as the threads of a real server spread them. The web service answers
// from its own threads, in real time, without being stepped.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rules/Items.h"
#include "rules/enums/SocialEnums.h"
#include "server/Settings.h"
#include "support/Folders.h"

namespace server {
struct Content;
class Game;
class Player;
class PlayerRecord;
class Server;
}  // namespace server

namespace test {

struct Account {
  std::string username;
  std::string password;
  std::string id;   // as the web service gives it, and the game stores it for automatic login
  std::string uid;  // as it joins: the id, "_" and the channel; `fid` among friends
  std::string key;  // signs its joins, as a password login hands it out
  int number = 0;   // the player's `id`
};

// The baked tables, loaded once per process.
const server::Content& ServerContent();

class TestServer {
 public:
  // Monday 10 March 2025, noon in UTC+8, which is also where the day turns.
  static constexpr qz::TimeStamp kStartTime = 1'741'579'200;

  // A lone 1v1 player gets an AI room after 5 s, unless `adjust` says otherwise.
  explicit TestServer(const std::function<void(server::Settings&)>& adjust = {});
  ~TestServer();

  std::string WebUrl() const;
  int GamePort() const;
  std::filesystem::path SignKeyFile() const { return folder_.path() / "sign.key"; }
  std::string SignKey() const;
  const std::filesystem::path& DataFolder() const { return folder_.path(); }

  // Serves all that has arrived and all that is due.
  void Step();
  // Lets time pass, and steps: call it once a frame with the frame's time.
  void Advance(std::chrono::duration<double> time);
  // Moves the date alone, to open chests or turn the day; no turn is played and nothing times out.
  void SkipTime(std::chrono::seconds time);
  qz::TimeStamp Now() const;

  // Cuts a player's link, as a failing network would.
  void DropLink(const Account& account);
  // Stop ends every link and battle; Start comes back on the same ports with the same data.
  void Stop();
  void Start();

  // The player has the user name as its name, and has finished the tutorial.
  Account CreatePlayer(const std::string& name);
  // No name and no progress, as just after registering.
  Account CreateAccount(const std::string& username);

  // Arranging a player's state. One who is online is pushed the changes, as ever.
  void Grant(const Account& account, const std::vector<qz::ItemAmount>& items);
  void GrantHero(const Account& account, int heroId, int star = 1);
  void GrantSkill(const Account& account, int skillId, int star = 1);
  void GrantUnit(const Account& account, int unitId, int level = 1);
  void GrantChest(const Account& account, int chestId);
  void SetStars(const Account& account, int star, qz::BattleKind kind = qz::BattleKind::Single);
  // Wins the tutorial battles from 101 on. The chest of the first is left out.
  void FinishTutorial(const Account& account, int lastBattle = 106);
  void ClearMission(const Account& account, int missionId);
  // A ticket, a full lineup of the starting units, and a score.
  void SetArenaRun(const Account& account, int wins, int losses);
  void SendMail(const Account& account, const std::string& title, const std::string& text,
                const std::vector<qz::ItemAmount>& attachment = {});
  void MakeFriends(const Account& one, const Account& other);
  // Restarts the server, which reads its codes once: call it before anyone joins.
  void SetGiftCodes(const std::string& json);

  // For all else, with server/player/Player.h or server/Game.h.
  void Edit(const Account& account, const std::function<void(server::Player&)>& edit);
  void WithGame(const std::function<void(server::Game&)>& work);
  server::PlayerRecord Record(const Account& account);
  int ItemCount(const Account& account, int itemId);

 private:
  class ManualClock;

  TempFolder folder_;
  server::Settings settings_;
  std::unique_ptr<ManualClock> clock_;
  bool startedBefore_ = false;
  std::unique_ptr<server::Server> server_;
};

}  // namespace test
