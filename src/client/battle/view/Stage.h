// Keeps a view for every actor and effect of a battle, and hands touches to the actors.
//
// Game frames only record positions. All else is read once per display frame, so catching up with a
// server builds nothing that would never be seen.
#pragma once

#include <map>
#include <string_view>

#include "battle/effect/EffectLook.h"
#include "client/app/Prelude.h"
#include "engine/scene/Node.h"

namespace battle {
class ActorBase;
class GameDataManager;
}  // namespace battle

namespace client {

class ActorView;
class EffectView;

class Stage final : public Node {
 public:
  // The views go into `map`, whose space is map pixels, to be sorted among all else that is there.
  Stage(battle::GameDataManager& battle, Node& map);

  void AddActor(battle::ActorBase& actor);
  void RemoveActor(const battle::ActorBase& actor);
  // Over the actor's head, where it stays.
  void ShowWord(const battle::ActorBase& actor, std::string_view word);

  // After every game frame.
  void RecordFrame();
  // Once per display frame of `dt` seconds, which has gone `frameFraction` into the next game
  // frame.
  void Present(double dt, double frameFraction);

  // Null for an actor that is not on the map.
  ActorView* FindActorView(qz::WorldType world, int tag) const;
  std::size_t GetEffectCount() const { return effects_.size(); }

 private:
  using ActorKey = std::pair<qz::WorldType, int>;

  void DropEndedEffects();
  void PresentEffects();
  Node* FindParent(const battle::EffectParent& parent) const;
  bool OnTouchBegan(const Touch& touch);
  void OnTouchEnded();

  battle::GameDataManager& battle_;
  Node& map_;
  Node& btmEftNode_;
  Node& topEftNode_;
  Node& bars_;
  Node& words_;

  std::map<ActorKey, ActorView*> actors_;
  std::map<battle::EffectSerial, NodeRef<EffectView>> effects_;
  NodeRef<ActorView> touched_;
  bool hasNewFrame_ = false;
  double progress_ = 1;  // along the last game frame's step
};

}  // namespace client
