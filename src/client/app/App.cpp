/*
 * Builds the game's services in one constructor, starts the first scene and tears everything down.
 * The director and its package come first, then the tables read from that package, then the
 * services and managers. Several apps can exist at once: each is listed in `apps`, and App::Get
 * picks the one whose director is current. The GetInstance functions at the end go through it, so
 * they follow a switch of director.
 */
#include "client/app/App.h"

#include <cassert>

#include "client/app/EventDispatcher.h"
#include "client/app/LocalDataUtil.h"
#include "client/app/ModuleControl.h"
#include "client/app/PlatformUtils.h"
#include "client/app/Services.h"
#include "client/app/SoundUtil.h"
#include "client/battle/BattleSession.h"
#include "client/guide/GuideManager.h"
#include "client/guide/trigger/TriggerManager.h"
#include "client/net/QZHttpRequest.h"
#include "client/player/ActivityDataManager.h"
#include "client/player/StoreDataManager.h"
#include "client/player/UserDataManager.h"
#include "client/ui/ScreenPrompts.h"
#include "client/ui/popups/InformationManager.h"
#include "client/ui/toolkit/Scaling.h"
#include "engine/core/Log.h"
#include "engine/files/Package.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "protocol/PulibcFunc.h"
#include "rules/GameTables.h"
#include "rules/tables/TableSource.h"

namespace client {
namespace {

constexpr double kSquarishRatio = 1.6;
constexpr double kWideRatio = 1.8;
constexpr int kDebugBattle = 0;

std::vector<App*> apps;

DirectorConfig WindowOf(const Settings& settings) {
  return {.title = "双王之战 Twin Crowns",
          .icon = "UI/login/window_icon.png",
          .resourceFolder = settings.resourceFolder,
          .windowSize = settings.windowSize,
          .designSize = qz::kDesignSize,
          .choosePolicy = ChoosePolicy,
          .offscreen = settings.headless};
}

std::shared_ptr<const qz::GameTables> LoadTables(const Package& package) {
  qz::TableSource source(
      [&package](const std::string& file) { return package.Read("Config/" + file); });
  // Problems in the tables are logged but do not stop the game; only missing texts do, in Start.
  auto tables = std::make_shared<const qz::GameTables>(source);
  for (const qz::TableProblem& problem : tables->problems) LogWarning("{}", problem.Describe());
  return tables;
}

std::unique_ptr<CredentialStore> OpenSecrets(const Settings& settings) {
  // A headless run keeps its credentials in memory and leaves the desktop's store alone.
  if (settings.headless) return std::make_unique<MemoryCredentialStore>();
  return OpenDesktopCredentialStore(kApplicationName, settings.profile);
}

}  // namespace

App::App(Settings given) : settings(std::move(given)) {
  // Listed before the services are made, so that Get can find this app once its director exists.
  apps.push_back(this);
  registration_ = Token([this] { std::erase(apps, this); });
  director = std::make_unique<Director>(WindowOf(settings));
  // Must precede LoadTables, so that the tables can come from the update folder too.
  director->GetPackage().AddOverlay(settings.writableFolder / kUpdateFolder);
  tables = LoadTables(director->GetPackage());
  // Without Debug_Tag, the constants keep their default values here.
  if (settings.Debug_Tag) constants = tables->common.GetConstants();
  SetLayoutTranslator([](std::string_view key) { return qz::w(key); });

  signer = std::make_unique<protocol::PulibcFunc>(settings.signKey);
  events = std::make_unique<EventDispatcher>();
  prompts = std::make_unique<ScreenPrompts>();
  localData = std::make_unique<LocalDataUtil>(settings.writableFolder / "settings.txt",
                                              OpenSecrets(settings));
  sound = std::make_unique<SoundUtil>(
      director->GetPackage(), settings.headless ? Audio::Output::Silent : Audio::Output::Later);

  platform = std::make_unique<PlatformUtils>(settings.nativeShell);
  net = std::make_unique<NetManager>();
  http = std::make_unique<HttpClient>();
  accountService = std::make_unique<QZHttpRequest>();
  user = std::make_unique<UserDataManager>();
  // The managers made later in a run are reset before the router, as they are newer.
  router = std::make_unique<ModuleControl>(AllScreens());
  activities = std::make_unique<ActivityDataManager>();
  store = std::make_unique<StoreDataManager>();

  battleSession = std::make_unique<BattleSession>();
  triggers = std::make_unique<TriggerManager>();
  guide = std::make_unique<GuideManager>();
  information = std::make_unique<InformationManager>();
}

App::~App() {
  // Another app's director may be current. Without this, Get would lead the leaving screens to the
  // managers of that app.
  director->MakeCurrent();
  // The screens leave while the managers that they talk to are still there.
  director->EndScene();
}

App& App::Get() {
  // Compares addresses of directors, so it needs a current director that belongs to a listed app.
  const auto found =
      std::ranges::find(apps, &Director::Get(), [](App* app) { return app->director.get(); });
  assert(found != apps.end());
  return **found;
}

bool App::Start() {
  // Empty texts are taken as the sign that the resource folder lacks the content.
  if (tables->texts.GetTexts().empty()) {
    LogError("the game's content is missing from {}", settings.resourceFolder.string());
    return false;
  }
  qz::SeedMenuRandom();
  // Debug_Tag skips the usual first screen and goes straight to a guide battle.
  const bool started = settings.Debug_Tag ? router->RunScene(screen::GuideBattle{kDebugBattle})
                                          : router->RunScene(screen::Healthy{});
  if (!started) LogError("the first scene could not be built");
  return started;
}

void App::Restart() {
  // Set before the run ends, so that IsRestarting can tell a restart from a plain quit.
  restarting_ = true;
  director->Quit();
}

ResolutionPolicy ChoosePolicy(Size frame) {
  // 1280 x 800 is exactly 1.6 and keeps the width, 1920 x 1080 is about 1.78 and gets NoBorder,
  // and 2400 x 1080 is about 2.22 and keeps the height.
  const double ratio = frame.width / frame.height;
  if (ratio <= kSquarishRatio) return ResolutionPolicy::FixedWidth;
  return ratio >= kWideRatio ? ResolutionPolicy::FixedHeight : ResolutionPolicy::NoBorder;
}

// Each call looks up the app anew, so a reference kept across a switch still leads to the earlier
// app.
EventDispatcher& EventDispatcher::GetInstance() { return *App::Get().events; }
Prompts& Prompts::GetInstance() { return *App::Get().prompts; }
LocalDataUtil& LocalDataUtil::GetInstance() { return *App::Get().localData; }
SoundUtil& SoundUtil::GetInstance() { return *App::Get().sound; }
ModuleControl& ModuleControl::GetInstance() { return *App::Get().router; }
InformationManager& InformationManager::GetInstance() { return *App::Get().information; }

}  // namespace client
