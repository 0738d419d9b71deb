// Mirrors one stay of an actor on the map: its figure, its bars, its selection ring and, for a
// King, his name plate. The effects that it wears hang from this node.
#pragma once

#include "battle/actor/ActorLook.h"
#include "client/battle/view/EasedPoint.h"
#include "engine/scene/Node.h"

namespace battle {
class Actor;
class ActorBase;
}  // namespace battle

namespace client {

class AnimationComponent;
class BloodBar;
class Hovering;

class ActorView final : public Node {
 public:
  // The ring under the actor that is the battle's focus, a UI effect.
  static constexpr std::string_view kSelectionRing = "EFT_xuanzhong_01";
  // The King of the left world wears the blue of his castle: his figure's name with this after it.
  static constexpr const char* kBlueSuffix = "_blue";

  // The bars of all actors share `barLayer`, so that they are drawn in one batch over everybody.
  ActorView(battle::ActorBase& actor, Node& barLayer);

  battle::ActorBase& GetActor() const { return actor_; }
  // Null until it has been presented.
  AnimationComponent* GetFigure() const { return figure_; }
  BloodBar* GetHpBar() const;
  BloodBar* GetShieldBar() const;

  // After every game frame.
  void RecordFrame();
  // Once per display frame.
  void Present(double progress);
  // The actor has left the map.
  void Dismiss();

 private:
  void DrawContent(Renderer& renderer, const Paint& own, const Paint& inherited) override;

  void AddNamePlate();
  std::string FigureName(const battle::Figure& figure) const;
  void BuildFigure(const battle::Figure& figure);
  void Play(const battle::AnimationRequest& request);
  void Fade(const battle::Fade& fade);
  void ShowRing(bool selected);
  void ShowBars(const battle::Actor& fighter);

  battle::ActorBase& actor_;
  Node& barLayer_;
  EasedPoint place_;

  NodeRef<> body_;  // the figure, or its Hovering
  AnimationComponent* figure_ = nullptr;
  Hovering* hovering_ = nullptr;
  NodeRef<> ring_;
  NodeRef<BloodBar> hpBar_;
  NodeRef<BloodBar> shieldBar_;

  // The serials of the look that is shown.
  std::optional<int> figureSerial_;
  std::optional<int> animationSerial_;
  std::optional<int> fadeSerial_;
};

}  // namespace client
