// A projectile, flash, aura or marker: an object of the simulation that runs a timeline of
// attributes.
//
// To draw the effects, walk EffectManager::GetEffects() after each game frame and keep one node per
// GetSerial() for those that are IsInScene(). GetInfo() gives the content's kind, file, anchor and
// particle position type, GetParent() what to hang the node from, and GetLook() all that changes.
// A parent effect always comes before its children in the list. Sounds go through the observer.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/ActorParams.h"
#include "battle/effect/EffectHandle.h"
#include "battle/effect/EffectInfo.h"
#include "battle/effect/EffectLook.h"
#include "battle/effect/LoopSound.h"

namespace battle {

class ActorBase;
class AttributeBase;
class GameDataManager;
class SkillBase;
class StateHasher;

class EffectBase {
 public:
  EffectBase(GameDataManager& battle, const EffectInfo& info);
  virtual ~EffectBase();
  EffectBase(const EffectBase&) = delete;
  EffectBase& operator=(const EffectBase&) = delete;

  GameDataManager& GetBattle() const { return battle_; }
  EffectSerial GetSerial() const { return serial_; }
  EffectHandle GetHandle() const;

  // The row.
  const EffectInfo& GetInfo() const { return info_; }
  int GetID() const { return info_.id; }
  qz::EffectType GetType() const { return info_.type; }
  bool IsAutoRemove() const { return info_.overRemove; }
  // The bone that the row names, if any.
  const std::optional<std::string>& GetBindingBone() const { return info_.bone; }
  // Where it sits on an actor: the row's bone, else the feet.
  std::string_view GetBone() const {
    return info_.bone ? std::string_view(*info_.bone) : kRootBone;
  }
  std::optional<Color> GetActorColor() const { return info_.color; }
  std::optional<double> GetActorScale() const { return info_.actorScale; }
  std::optional<int> GetActorOpacity() const { return info_.actorOpa; }
  qz::Size GetContentSize() const { return info_.size.value_or(qz::Size{1, 1}); }
  // What the content covers in its parent's space, unrotated: its measure, scaled, around its
  // anchor.
  qz::Rect GetBoundingBox() const;

  // Entering the scene starts the timeline and the members at once.
  void AddToMap();
  // At the bone that the row names.
  void AddToActor(const ActorBase& actor, std::optional<int> zOrder = {});
  // Keeps the effect's position.
  void AddTo(const EffectParent& parent, int zOrder);
  const EffectParent& GetParent() const { return run_.parent; }
  bool IsEntered() const { return run_.bIsEntered; }
  bool IsInScene() const { return run_.bIsInScene; }

  // The look.
  const EffectLook& GetLook() const { return look_; }
  qz::Point GetPosition() const { return look_.position; }
  void SetPosition(qz::Point position) { look_.position = position; }
  // The position in map pixels, whatever the parent.
  qz::Point GetMapPosition() const;
  void SetZOrder(int zOrder) { look_.zOrder = zOrder; }
  void SortByHeight();
  virtual void setVisible(bool visible) { look_.visible = visible; }
  virtual void setRotation(double degrees) { look_.rotation = degrees; }
  virtual void setScale(qz::Point scale) { look_.scale = scale; }
  // Points the effect along a beam of that length, less `slack` pixels of its content.
  virtual void Stretch(double azimuth, double length, double slack);
  void SetContentScaleX(double scale) { look_.contentScaleX = scale; }
  // The texts must outlive this use of the effect.
  void PlayAnimation(EffectClip clip);
  void ShowPicture(std::string_view picture) { look_.picture = picture; }
  // Takes the place of a fade that is still running.
  void Fade(double from, double to, double seconds);
  void PlaySound(int soundId, bool loop);
  void StopSound();

  // Actors are held by world and tag; null changes nothing.
  void SetSelfActor(ActorBase* actor);
  void SetTargetActor(const ActorBase* actor);
  ActorBase* GetSelfActor() const { return FindActor(run_.iSelfActorTag); }
  ActorBase* GetTargetActor() const { return FindActor(run_.iTargetActorTag); }
  std::optional<int> GetTargetActorTag() const { return run_.iTargetActorTag; }
  void SetSelfActorParams(const std::optional<ActorParams>& params) { run_.pActorParams = params; }
  const std::optional<ActorParams>& GetSelfActorParams() const { return run_.pActorParams; }
  std::optional<qz::WorldType> GetWorldType() const;
  // Where the target is hit, or last was.
  qz::Point UpdateTargetPos();
  // The last movement that the effect made in one update.
  qz::Point GetDirection() const { return run_.direction; }

  // The skill learns of this effect's hits, and lives at least as long as this use.
  void SetSkill(std::shared_ptr<SkillBase> skill) { run_.pSkill = std::move(skill); }
  const std::shared_ptr<SkillBase>& GetSkill() const { return run_.pSkill; }

  // The timeline.
  const std::vector<std::unique_ptr<AttributeBase>>& GetAttributes() const { return vAttributes_; }
  void AddAttribute(std::unique_ptr<AttributeBase> attribute);
  void RemoveAttribute(const AttributeBase& attribute);
  void ClearAllAttribute();
  // The first of that kind and, when one is given, that tag.
  AttributeBase* GetAttributeByType(qz::AttributeType type, std::optional<int> tag = {}) const;
  void RemoveAttributeByType(qz::AttributeType type);
  bool IsAllAttributeOver() const { return run_.bAllAttrOver; }

  // The manager recycles a removed effect in its next update.
  virtual void SetRemove() { run_.bRemove = true; }
  void SetDelayRemove(double seconds);
  bool IsRemove() const { return run_.bRemove; }
  // Called once, when the effect leaves the scene.
  void SetEndCallback(std::function<void()> callback) { run_.endCallback = std::move(callback); }

  void Hash(StateHasher& hasher) const;

 protected:
  virtual void onEnter();
  virtual void onExit();
  virtual void Update(double dt);
  virtual void Reset();

  EffectLook look_;

 private:
  friend class EffectManager;

  struct Member {
    EffectHandle effect;
    const EffectMemberInfo* info;
  };
  struct Fading {
    double from;
    double to;
    double seconds;
    double elapsed = 0;
  };
  // What lasts for one use.
  struct RunState {
    EffectParent parent;
    bool bIsEntered = false;
    bool bIsInScene = false;
    bool bRemove = false;
    bool bAllAttrOver = false;
    std::optional<double> iDelayRemoveTime;
    std::optional<Fading> fading;
    std::optional<qz::Point> targetActorPos;
    qz::Point direction;
    std::function<void()> endCallback;
    std::shared_ptr<SkillBase> pSkill;
    std::optional<qz::WorldType> worldType;
    std::optional<int> iSelfActorTag;
    std::optional<int> iTargetActorTag;
    std::optional<ActorParams> pActorParams;
  };

  ActorBase* FindActor(std::optional<int> tag) const;
  void LeaveScene();
  void EndUse();
  void CountDownRemoval(double dt);
  void AdvanceFade(double dt);
  bool RunTimeline(double dt);
  void AddMembers();
  void MoveMembers(qz::Point moved);
  void RemoveMembers();

  GameDataManager& battle_;
  const EffectInfo& info_;
  EffectSerial serial_ = 0;
  RunState run_;
  LoopSound pLoopSoundHandler_;
  std::vector<std::unique_ptr<AttributeBase>> vAttributes_;
  std::vector<Member> vMembers_;
};

}  // namespace battle
