/*
 * Runs the real server inside the test, under a clock that moves only when told to. Time and
 * network traffic are handled in Step, which Advance and SkipTime call before and after moving the
 * clock. The methods that arrange a player's state go through Edit, and that through WithGame,
 * which runs the change as one transaction between two steps. Settings, folder and clock outlive
 * the server object, so Stop and Start can replace it and keep the data. Anything that goes
 * through WithGame needs a running server.
 */
#include "support/server/TestServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>

#include "server/Failure.h"
#include "server/Game.h"
#include "server/Lists.h"
#include "server/Server.h"
#include "server/net/Peer.h"
#include "server/web/Passwords.h"

namespace test {
namespace {

using server::FindBy;
using server::Game;
using server::Player;
using std::chrono::duration_cast;
using std::chrono::microseconds;

constexpr int kFirstTutorial = 101;

}  // namespace

const server::Content& ServerContent() {
  static const server::Content content = server::Content::Load(ResourceFolder());
  return content;
}

// Keeps two amounts of time. The date counts both, the uptime only what has passed: after 1.5 s
// passed and 3600 s skipped, Now is 3601 s past the start, while Uptime is 1500 ms.
class TestServer::ManualClock final : public server::Clock {
 public:
  std::int64_t Now() const override {
    return kStartTime + duration_cast<std::chrono::seconds>(passed.load() + skipped.load()).count();
  }
  server::Millis Uptime() const override { return duration_cast<server::Millis>(passed.load()); }

  // The web service reads the clock from its own threads.
  std::atomic<microseconds> passed{};
  std::atomic<microseconds> skipped{};
};

TestServer::TestServer(const std::function<void(server::Settings&)>& adjust)
    : settings_{.webPort = 0,
                .gamePort = 0,
                .dataFolder = folder_.path(),
                .dayZone = qz::kServerZone,
                .loneOpponent = server::LoneOpponent::AI,
                .steppedLoops = 3,
                .seed = 1,
                .cheapPasswords = true},
      clock_(std::make_unique<ManualClock>()) {
  // Called after the defaults are set and before the server starts, so it can change any of them.
  if (adjust) adjust(settings_);
  Start();
}

// Defined here, where the clock and the server are complete types, as their unique_ptrs need.
TestServer::~TestServer() = default;

void TestServer::Start() {
  try {
    server_ = std::make_unique<server::Server>(settings_, ServerContent(), *clock_);
  } catch (const server::Failure&) {
    // Started again, it asks for the ports it had; while it was down, another program on this
    // machine may have been given one of them. Then it takes new ones.
    if (!startedBefore_) throw;
    settings_.gamePort = 0;
    settings_.webPort = 0;
    server_ = std::make_unique<server::Server>(settings_, ServerContent(), *clock_);
  }
  // Writes the ports actually given over the zeros, so that the next Start asks for the same ones
  // and clients can find the server again.
  settings_.gamePort = server_->GamePort();
  settings_.webPort = server_->WebPort();
  startedBefore_ = true;
}

void TestServer::Stop() { server_.reset(); }

std::string TestServer::WebUrl() const {
  return server::WebUrl(settings_.address, settings_.webPort);
}

int TestServer::GamePort() const { return settings_.gamePort; }

std::string TestServer::SignKey() const { return protocol::ReadSignKey(SignKeyFile()).value(); }

void TestServer::Step() {
  // Repeats until Poll reports nothing more to do, since serving one message may bring about
  // another. After Stop there is no server, and this does nothing.
  while (server_ && server_->Poll()) {
  }
}

void TestServer::Advance(std::chrono::duration<double> time) {
  Step();  // what has arrived did so before this time passed
  // Kept in microseconds, so that frame times add up with little error: a frame of 1/60 s counts
  // as 16667. An atomic duration has no addition of its own, hence the load and store.
  clock_->passed = clock_->passed.load() + std::chrono::round<microseconds>(time);
  Step();
}

void TestServer::SkipTime(std::chrono::seconds time) {
  Step();
  // Uptime leaves this amount out, which is why timers do not run down while the date jumps.
  clock_->skipped = clock_->skipped.load() + time;
  Step();
}

qz::TimeStamp TestServer::Now() const { return clock_->Now(); }

void TestServer::DropLink(const Account& account) {
  WithGame([&](Game& game) {
    // A player who is not online has no peer, and nothing happens.
    if (server::Peer* peer = game.sessions.PeerOf(account.number)) peer->Close();
  });
}

// Adds the account directly to the game's data, without a request to the web service. The password
// is hashed in the same way as for a registration, but with the cheap setting, and the steps build
// on each other: the id gives the uid, and the uid the player's number.
Account TestServer::CreateAccount(const std::string& username) {
  Account account{.username = username, .password = "secret1"};
  WithGame([&](Game& game) {
    const std::string hash = server::HashPassword(account.password, true).value();
    account.id = game.accounts.Add(username, hash).value();
    account.uid = account.id + "_tolvar";
    account.key = game.accounts.JoinKey(account.id);
    account.number = game.EnsurePlayer(account.uid);
  });
  return account;
}

Account TestServer::CreatePlayer(const std::string& name) {
  const Account account = CreateAccount(name);
  Edit(account, [&](Player& player) { player.User().set_name(name); });
  FinishTutorial(account);
  return account;
}

void TestServer::Grant(const Account& account, const std::vector<qz::ItemAmount>& items) {
  Edit(account, [&](Player& player) { player.Grant(items); });
}

void TestServer::GrantHero(const Account& account, int heroId, int star) {
  Edit(account, [&](Player& player) {
    player.AddHero(heroId);
    // FindBy's result is used unchecked, so the hero must be added before its star is set.
    // GrantSkill and GrantUnit follow the same order.
    FindBy(*player.record.mutable_heroes(), &war::HeroProto::hid, heroId)->set_star(star);
  });
}

void TestServer::GrantSkill(const Account& account, int skillId, int star) {
  Edit(account, [&](Player& player) {
    player.AddSkill(skillId);
    FindBy(*player.record.mutable_skills(), &war::SkillProto::skill_id, skillId)->set_star(star);
  });
}

void TestServer::GrantUnit(const Account& account, int unitId, int level) {
  Edit(account, [&](Player& player) {
    player.AddUnit(unitId);
    FindBy(*player.record.mutable_units(), &war::RoleProto::role_id, unitId)->set_level(level);
  });
}

void TestServer::GrantChest(const Account& account, int chestId) {
  Edit(account, [&](Player& player) { player.StoreChest(chestId); });
}

void TestServer::SetStars(const Account& account, int star, qz::BattleKind kind) {
  Edit(account, [&](Player& player) {
    war::BattleStatsProto& stats = player.Stats(kind);
    stats.set_star(star);
    stats.set_max_star(star);
    // Makes the record agree with the stars: 4 stars become 4 wins in 5 battles, so one was not
    // won.
    stats.set_win(star);
    stats.set_num(star + 1);
    // The setters only store numbers; the deed has to be reported separately.
    player.Reach(server::Deed::BestStar, star);
  });
}

void TestServer::FinishTutorial(const Account& account, int lastBattle) {
  Edit(account, [&](Player& player) {
    // A copy, put back after the wins: chests from these battles are dropped, and those the player
    // already had remain.
    const auto boxes = player.record.boxes();
    for (int battle = kFirstTutorial; battle <= lastBattle; ++battle) player.WinTutorial(battle);
    *player.record.mutable_boxes() = boxes;
  });
}

void TestServer::ClearMission(const Account& account, int missionId) {
  Edit(account, [&](Player& player) { player.record.add_missions_cleared(missionId); });
}

void TestServer::SetArenaRun(const Account& account, int wins, int losses) {
  Edit(account, [&](Player& player) {
    player.User().set_pay_arena(1);
    server::ArenaRun& run = *player.record.mutable_arena();
    // Empties any earlier run first, as the lineup is appended to and would otherwise grow beyond
    // its slots.
    run.Clear();
    for (int slot = 0; slot < qz::kUnitSlots; ++slot) {
      // Takes the player's first units in the order of the record, which must hold at least as
      // many as there are slots.
      run.add_lineup(player.record.units(slot).role_id());
    }
    run.set_win(wins);
    run.set_lost(losses);
    player.Reach(server::Deed::BestArenaRun, wins);
  });
}

void TestServer::SendMail(const Account& account, const std::string& title, const std::string& text,
                          const std::vector<qz::ItemAmount>& attachment) {
  Edit(account, [&](Player& player) { player.AddMail(title, text, attachment); });
}

void TestServer::MakeFriends(const Account& one, const Account& other) {
  // Each side keeps its own list, so both are changed. The number is appended without a look for
  // duplicates: call this once for a pair.
  Edit(one, [&](Player& player) { player.record.add_friends(other.number); });
  Edit(other, [&](Player& player) { player.record.add_friends(one.number); });
}

void TestServer::SetGiftCodes(const std::string& json) {
  Stop();
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the server starts.
  std::ofstream(folder_.path() / "gift-codes.json") << json;
  Start();
}

void TestServer::Edit(const Account& account, const std::function<void(Player&)>& edit) {
  WithGame([&](Game& game) {
    Player player = game.Edit(account.number);
    edit(player);
  });
}

void TestServer::WithGame(const std::function<void(Game&)>& work) {
  // What has arrived is served before the change, and the second step lets its effects go out.
  Step();
  // A refused transaction fails the test but does not stop it, so the lines after it still run.
  EXPECT_TRUE(server_->Transact(work));
  Step();
}

server::PlayerRecord TestServer::Record(const Account& account) {
  // The caller gets a copy, which later play does not change. Reading it also steps the server,
  // through WithGame.
  server::PlayerRecord record;
  WithGame([&](Game& game) { record = game.players.Get(account.number); });
  return record;
}

int TestServer::ItemCount(const Account& account, int itemId) {
  return server::CountIn(Record(account).items(), itemId);
}

}  // namespace test
