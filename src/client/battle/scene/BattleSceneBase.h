// The scene of every battle: it shows the session's battle under an interface, runs it by the
// display's time, and hands taps on the map to whatever has the focus.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "client/battle/BattleHud.h"
#include "client/battle/view/MapView.h"
#include "client/ui/GameSceneBase.h"

namespace battle {
class FrameDriver;
class King;
}  // namespace battle

namespace client {

class BattleAnnouncer;

class BattleSceneBase : public GameSceneBase {
 public:
  // The light in which a fallen King goes.
  static constexpr std::string_view kKingsLight = "Spine/skill/EFT_shenshengguangyao_01";
  BattleSceneBase();
  ~BattleSceneBase() override;

  // Null when the running scene is no battle. A node of the scene may ask from its enter step on.
  static BattleSceneBase* GetRunning();

  MapView& GetMap() const { return *map_; }
  // Null when the table of screens has no interface for this kind of battle.
  BattleHud* GetHud() const { return uiLayer_; }
  // The entry flash has been played, or is playing.
  bool IsStarted() const { return bStart_; }

  // The pause of a replay: frames and all on the map stand still, while dialogs and the link go on.
  bool IsHalted() const { return halted_; }
  void SetHalted(bool halted);

  // Pans to each point after the first and rests there, with dragging off meanwhile.
  void MapMove(const std::vector<qz::Point>& points, std::function<void()> callback);
  // Heals the King of the player's world by half. It is no command: offline only.
  void CureKing(int playerId);

  // In a battle with a goal: brings the view, from where it rests, to the nearest at which the own
  // King shows whole with his plate below all that hangs over the field from the top, the goal
  // too, where the map allows; over `seconds`, or at once. A view that the battle is moving, or
  // that frames a scene, is left to that.
  void HoldTheKing(double seconds = 0);

  // Whether the wave banners count as covering while they show: for what stands over the field
  // only while they come and go, as a gate's marker does, and not for what the map holds.
  enum class Banners { Pass, Count };
  // In screen units: what the interface draws over the map, but for what `besides` holds.
  std::vector<Rect> CoveredByHud(std::initializer_list<const Node*> besides = {},
                                 Banners banners = Banners::Pass) const;

 protected:
  void onCreate() override;
  void onEnter() override;
  void onExit() override;
  void Update(double dt) override;

  // ---- What the kinds of battle differ in ----

  virtual qz::Point GetStartingView() const;
  virtual void AddFirstFarmers();
  virtual Owned<Node> MakeHud() const;
  // Builds the interface.
  virtual void InitUI();
  // Whether farmers and wave tips are shown for that world.
  virtual bool ShowsWorld(qz::WorldType world) const;
  virtual bool ObeysPause() const { return true; }
  // The entry flash and the music.
  virtual void Start();
  // The flash has faded.
  virtual void didEnter() {}
  virtual void OnWaitingForTurns(bool /*waiting*/) {}
  // A command has put a soldier, an altar or a hero on a build tile.
  virtual void OnActorBuilt() {}

  battle::GameDataManager& battle_;
  std::unique_ptr<battle::FrameDriver> driver_;

 private:
  friend class BattleAnnouncer;

  void AddTouch();
  // The own King's columns, his seat and plate, lie within the view's side edges.
  bool IsKingBetweenTheSides() const;
  void AddFarmer(int playerId);
  void OnWaveEnd();
  void ShowKingsFall(battle::King& king);

  std::unique_ptr<BattleAnnouncer> announcer_;
  MapView* map_ = nullptr;
  BattleHud* uiLayer_ = nullptr;
  bool bStart_ = false;
  bool halted_ = false;
};

}  // namespace client
