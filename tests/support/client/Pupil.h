// A new player who taps where the tutorial points, and reads on through whatever it says.
#pragma once

#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/client/OnlineGame.h"

namespace test {

// That screen, with the tutorial switched on.
client::Settings TutorialSettings(const ScreenShape& shape = kScreenShapes[1]);

class Pupil {
 public:
  struct Manner {
    double reaction = 0.4;  // seconds between two looks at the screen
    // These steps are saved as build/shots/<album>-<group>-<step>.png. Drawing is slow, so it takes
    // TC_ALL_STEPS=1 to have every step in the album.
    std::string album;
    std::set<std::string> pictured;
    // Called once for each speech, such as "101/8", when its whole text is shown.
    std::function<void(Game& game, const std::string& step)> reading;
    // Called once for each pointer, when it shows.
    std::function<void(Game& game, const std::string& step)> pointing;
    // With a seed, the player aims badly, and also taps, drags and presses the back key at random.
    std::optional<unsigned> restless;
  };

  Pupil(Game& game, Manner manner)
      : game_(game), manner_(std::move(manner)), dice_(manner_.restless.value_or(1)) {}

  // Follows the guide, and leaves every tutorial battle's result, until the condition holds.
  // Fails the test, with a picture of where the player is stuck, when the time runs out first.
  bool FollowUntil(const std::function<bool()>& condition, double seconds = 400);
  // Until that step is the current one, such as "101/12".
  bool FollowTo(const std::string& step);

  // From the name dialog to the end of the mode choice; `button` is "Button_new" or its like.
  void Enrol(const std::string& name, const std::string& button);

  // Such as "2.1/3"; empty while no group runs.
  std::string GetStep();
  // The groups seen so far, in order.
  const std::vector<std::string>& GetGroups() const { return groups_; }

 private:
  void Act();
  void Fidget();
  engine::Vec2 AimAt(const engine::Rect& area);
  void TakeNote();
  void Photograph();

  Game& game_;
  Manner manner_;
  std::minstd_rand dice_;
  std::vector<std::string> groups_;
  std::string photographed_;
  std::string read_;
  std::string pointed_;
  engine::Vec2 lastSpot_;  // where the guide last pointed
};

}  // namespace test
