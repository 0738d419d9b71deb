// Random taps, drags, typing and back keys across the whole game. TC_CHAOS_TAPS and TC_CHAOS_SEED
// make a longer or another run.

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "battle/GameDataManager.h"
#include "client/battle/BattleSession.h"
#include "client/ui/BaseDlg.h"
#include "client/ui/GameSceneBase.h"
#include "engine/Engine.h"
#include "rules/Text.h"
#include "support/client/OnlineGame.h"

namespace client {
namespace {

constexpr double kSecondsPerTap = 0.25;
// A screen that outlasts this many is stuck.
constexpr int kPatience = 600;
// After this many the battle is left to run to its end, so that the menus get their share.
constexpr int kBattleTaps = 300;
constexpr double kLongestBattle = 3600;
// Nobody guesses a password, so the game is started anew after this many on the login.
constexpr int kLoginTaps = 20;
// On a new screen the monkey sometimes looks for up to this many before it taps, as a match or a
// loading screen needs.
constexpr int kLongestLook = 24;

int Setting(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return qz::ToInteger(text ? text : "").value_or(fallback);
}

std::string ClassOf(const Node& node) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
  return name.get();
}

class Monkey {
 public:
  explicit Monkey(int seed) : dice_(seed), account_(world_.server.CreatePlayer("Monkey")) {
    test::TestServer& server = world_.server;
    server.Grant(account_, {{qz::ItemID::Gold, 90000},
                            {qz::ItemID::WarGold, 9000},
                            {qz::ItemID::Diamond, 9000},
                            {30110, 200},
                            {30120, 200},
                            {32004, 200},
                            {32010, 200}});
    server.GrantChest(account_, 40003);
    // The easiest missions, so that whichever chapter it opens it can play.
    for (int mission = 101; mission <= 112; ++mission) server.ClearMission(account_, mission);
    server.MakeFriends(account_, server.CreatePlayer("Friend"));
    server.SendMail(account_, "礼物", "请收下", {{qz::ItemID::Gold, 5}});
    Restart();
  }

  void Play(int taps) {
    for (int tap = 0; tap < taps && !testing::Test::HasFailure(); ++tap) {
      Act();
      Step();
    }
  }

  const std::map<std::string, int>& GetVisits() const { return visits_; }

 private:
  int Roll(int sides) { return static_cast<int>(dice_() % sides); }
  Vec2 AnyPoint() { return SceneSize().At({Roll(1000) / 1000.0, Roll(1000) / 1000.0}); }

  // Mostly one of the topmost controls, as those below a dialog are out of reach.
  Vec2 AnyControl() {
    std::vector<Vec2> places;
    for (Node* node : game_->GetShownNodes()) {
      const auto* widget = dynamic_cast<Widget*>(node);
      if (widget && widget->IsTouchEnabled()) places.push_back(node->GetWorldBox().Center());
      if (dynamic_cast<BaseDlg*>(node)) break;
    }
    return places.empty() ? AnyPoint() : places[Roll(places.size())];
  }

  void Act() {
    if (sameScreen_ == 0 && Roll(4) == 0) {
      for (int look = Roll(kLongestLook); look > 0 && !testing::Test::HasFailure(); --look) Step();
    }
    const int roll = Roll(100);
    if (roll < 60) {
      game_->TapAt(AnyControl());
    } else if (roll < 65) {
      const Vec2 place = AnyControl();
      game_->TapAt(place);
      game_->TapAt(place);
    } else if (roll < 82) {
      game_->TapAt(AnyPoint());
    } else if (roll < 92) {
      const Vec2 from = AnyControl();
      game_->Drag(from, AnyPoint());
    } else if (roll < 98) {
      game_->PressBack();
    } else if (Roll(20) == 0) {
      world_.server.DropLink(account_);
    }
    if (game_->GetDirector().GetInput().GetFocus()) game_->Type(Roll(2) ? "Friend" : "7王%");
  }

  void Step() {
    game_->Advance(kSecondsPerTap);
    // The web service answers in real time.
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    Watch();
  }

  void Watch() {
    const Node* dialog = game_->FindByType<BaseDlg>();
    const std::string screen = ClassOf(dialog ? *dialog : game_->GetScene());
    ++visits_[screen];
    sameScreen_ = std::exchange(screen_, screen) == screen ? sameScreen_ + 1 : 0;

    const qz::SceneType scene = GameSceneBase::GetRunning()->GetType();
    if (sameScreen_ > kPatience) {
      game_->Screenshot("chaos_stuck");
      FAIL() << "stuck on " << screen << '\n' << game_->DumpTree();
    }
    sameScene_ = std::exchange(scene_, scene) == scene ? sameScene_ + 1 : 0;
    if (scene == qz::SceneType::Login && sameScene_ > kLoginTaps) Restart();
    if (scene == qz::SceneType::Battle && sameScene_ == kBattleTaps) SitOutBattle();
  }

  void SitOutBattle() {
    // A lesson waits for its pupil, and a replay may have been paused.
    const qz::RoomType room = qz::gdMng->room.roomType;
    if (room == qz::RoomType::Guide || room == qz::RoomType::Video) return Restart();

    // An open box or chart may be holding the battle; then the taps go on.
    const auto isInterrupted = [this] {
      return game_->FindByType<BaseDlg>() || GameSceneBase::GetRunning()->GetType() != scene_;
    };
    EXPECT_TRUE(game_->AdvanceUntil(isInterrupted, kLongestBattle)) << "the battle never ended";
    sameScene_ = kBattleTaps / 2;
  }

  void Restart() {
    game_.reset();
    game_.emplace(world_, account_);
    game_->LogIn();
  }

  std::mt19937 dice_;
  test::World world_{
      [](server::Settings& settings) { settings.loneWait = std::chrono::seconds(1); }};
  test::Account account_;
  std::optional<test::OnlineGame> game_;
  std::map<std::string, int> visits_;
  std::string screen_;
  int sameScreen_ = 0;
  qz::SceneType scene_ = qz::SceneType::Non;
  int sameScene_ = 0;
};

TEST(Chaos, RandomTapsNeitherCrashTheGameNorLeaveItStuck) {
  Monkey monkey(Setting("TC_CHAOS_SEED", 1));
  monkey.Play(Setting("TC_CHAOS_TAPS", 3000));
  for (const auto& [screen, taps] : monkey.GetVisits()) fmt::print("{:7} {}\n", taps, screen);
}

}  // namespace
}  // namespace client
