// The running game: it owns every service and manager. `GetInstance`, `g_MC` and the like lead to
// the current one, so a test may make, destroy and switch between several.
#pragma once

#include <memory>
#include <random>
#include <vector>

#include "client/app/Settings.h"
#include "engine/scene/Viewport.h"
#include "rules/Constants.h"

namespace engine {
class Director;
}  // namespace engine
namespace protocol {
class PulibcFunc;
}  // namespace protocol
namespace qz {
class GameTables;
}  // namespace qz

namespace client {

class ActivityDataManager;
class BattleSession;
class EventDispatcher;
class GameControl;
class GuideManager;
class HttpClient;
class InformationManager;
class LocalDataUtil;
class ModuleControl;
class NetManager;
class PlatformUtils;
class Prompts;
class QZHttpRequest;
class SoundUtil;
class StoreDataManager;
class TriggerManager;
class UserDataManager;

class App {
  Token registration_;  // first, so that Get finds the app until all else is destroyed

 public:
  // Makes the services in the order of their declaration below, and becomes the current app.
  explicit App(Settings given);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // The app of the current director.
  static App& Get();

  // Runs the first scene. False, with the reason logged, when the game cannot start.
  [[nodiscard]] bool Start();
  // Ends the run and asks for a new app, which reads all its files afresh.
  void Restart();
  bool IsRestarting() const { return restarting_; }

  const Settings settings;
  qz::Constants constants;
  std::minstd_rand dice;
  std::vector<GameControl*> controls;  // in the order of their making

  std::unique_ptr<Director> director;
  std::shared_ptr<const qz::GameTables> tables;
  std::unique_ptr<const protocol::PulibcFunc> signer;
  std::unique_ptr<EventDispatcher> events;
  std::unique_ptr<Prompts> prompts;
  std::unique_ptr<LocalDataUtil> localData;
  std::unique_ptr<SoundUtil> sound;

  std::unique_ptr<PlatformUtils> platform;
  std::unique_ptr<NetManager> net;
  std::unique_ptr<HttpClient> http;
  std::unique_ptr<QZHttpRequest> accountService;
  std::unique_ptr<UserDataManager> user;
  std::unique_ptr<ActivityDataManager> activities;
  std::unique_ptr<StoreDataManager> store;

  std::unique_ptr<BattleSession> battleSession;
  std::unique_ptr<TriggerManager> triggers;
  std::unique_ptr<GuideManager> guide;
  std::unique_ptr<ModuleControl> router;
  std::unique_ptr<InformationManager> information;

 private:
  bool restarting_ = false;
};

// Squarish windows keep the design width, and wide ones the design height.
ResolutionPolicy ChoosePolicy(Size frame);

}  // namespace client
