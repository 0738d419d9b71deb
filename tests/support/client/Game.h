// One whole client without a window, on the baked content and on virtual time, with its driver.
// Several may run in one test: whichever was driven last is the current one.
#pragma once

#include <memory>
#include <ostream>

#include "client/app/App.h"
#include "support/Folders.h"
#include "support/engine/Driver.h"

namespace test {

struct ScreenShape {
  const char* name;
  engine::Size pixels;

  friend std::ostream& operator<<(std::ostream& out, const ScreenShape& shape) {
    return out << shape.name;
  }
};
inline constexpr ScreenShape kScreenShapes[] = {
    {"4x3", {1024, 768}}, {"16x9", {1136, 640}}, {"21x9", {1512, 648}}};

// When every test starts: Wednesday 2025-03-12, noon by the server's clock.
inline constexpr double kTestEpoch = 1741752000;

// That screen, the server's time zone, and the tutorial switched off.
client::Settings TestSettings(const ScreenShape& shape = kScreenShapes[1]);

// The part of a Game that must exist before its driver.
class GameHost {
 protected:
  explicit GameHost(client::Settings settings);

  TempFolder folder_;
  std::unique_ptr<client::App> app_;
};

class Game : private GameHost, public Driver {
 public:
  // Without a writable folder it gets one of its own; without a clock, its frames move the time.
  explicit Game(client::Settings settings = TestSettings());
  explicit Game(const ScreenShape& shape) : Game(TestSettings(shape)) {}

  // Makes it the current client, too.
  client::App& GetApp();
  // Runs a bare scene of the main menu's type, with the pump, to open screens on.
  void RunEmptyScene();
  // Lets opening animations end, expects no clipped text, and saves build/shots/<name>.png.
  void Look(std::string_view name, double seconds = 1);
};

}  // namespace test
