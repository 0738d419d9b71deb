// The panel of a tapped actor, which follows it while it lives: health, stats and skills. It
// closes when the actor falls, is sold or leaves its world.
#pragma once

#include <string_view>

#include "client/app/EventDispatcher.h"
#include "engine/widget/Widget.h"
#include "rules/enums/BattleEnums.h"

namespace battle {
class Actor;
}  // namespace battle
namespace qz {
struct SkillInfo;
}  // namespace qz

namespace client {

inline constexpr double kSkillDescFontSize = 14;

class ActorDetailDlg : public Listening<Widget> {
 public:
  ActorDetailDlg();

  void SetData(int tag, qz::WorldType world);

 protected:
  static constexpr int kSkillSlots = 3;

  // Whatever differs between the kinds of actor.
  virtual void ShowLevel(const battle::Actor& actor);
  virtual void ShowSkills(const battle::Actor& actor);

  void SetLevelText(std::string_view level);
  // Slots count from 1. Gives the icon.
  Node& ShowSkill(int slot, const qz::SkillInfo& skill, int star);
  void SetDescription(Owned<Node> description);

 private:
  void onEnter() override;

  // Null once it has left its world.
  const battle::Actor* FindActor() const;
  void ShowStats(const battle::Actor& actor);
  void ShowHp(const battle::Actor& actor);
  // Shows the hit points while the actor lives, and closes the panel once it has fallen or left.
  void Update();
  void LetGo(const battle::Actor* fallen);
  void OnSkillClicked(Node& button, int skillId, int star);

  int actorTag_ = 0;
  qz::WorldType worldType_ = qz::WorldType::Left;
  Node* curBtn_ = nullptr;
};

}  // namespace client
