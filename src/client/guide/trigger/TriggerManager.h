// The scripted rules of the running scene. An event latches conditions at once, and the triggers
// whose conditions hold fire at the next display frame. A change of scene drops them all.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "client/app/GameControl.h"
#include "client/app/Global.h"
#include "client/guide/trigger/TriggerEvent.h"

namespace client {

class TriggerBase;
struct TriggerRow;

class TriggerManager final : public GameControl {
 public:
  TriggerManager();
  ~TriggerManager() override;
  static TriggerManager& GetInstance();

  // Adds the table's rows for a tutorial battle (MapId, with its id), for a kind of room (MapType,
  // with the room type's number) or for the main menu (TaskGuide).
  void AddTriggerByType(qz::TriggerType type, int key = 0);
  TriggerBase& AddTrigger(const TriggerRow& row);
  void RemoveTriggerByType(qz::TriggerType type);

  void SendEvent(const TriggerEvent& event);
  void SendEvent(const std::same_as<battle::TriggerEvent> auto& event) {
    SendEvent(TriggerEvent::From(event));
  }

  // The scene's pump.
  void Update();

  // While paused, events still latch but nothing fires.
  void SetPause(bool pause) { bPause_ = pause; }
  bool IsPause() const { return bPause_; }
  // Switches the main menu's rules off and on.
  void SetGuideTriggerEnable(bool enable) { enableGuide_ = enable; }

  void ClearValue(qz::GameControlType level) override;

 private:
  bool IsEnabled(qz::TriggerType type) const;
  // A copy: an action may change the lists.
  std::vector<std::shared_ptr<TriggerBase>> GetEnabledTriggers() const;

  std::map<qz::TriggerType, std::vector<std::shared_ptr<TriggerBase>>> vTriggers_;
  bool bPause_ = false;
  bool enableGuide_ = true;
};

inline constexpr Global<TriggerManager> g_Triggers;

}  // namespace client
