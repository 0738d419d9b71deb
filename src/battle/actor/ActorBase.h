// The base of all that stands on the battle map: identity, place, control flags, target and look.
// Others refer to an actor by world and tag, and look it up on every use.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "battle/actor/ActorLook.h"
#include "battle/core/Focus.h"
#include "rules/Point.h"
#include "rules/enums/BattleEnums.h"

namespace battle {

class Actor;
class ActorManager;
class GameDataManager;
class StateHasher;

// What an actor is given when it is built.
struct ActorIdentity {
  GameDataManager& battle;
  qz::WorldType world;
  qz::ActorType type;
  int tag;  // unique in its world, and never given again
};

class ActorBase : public FocusNode {
 public:
  explicit ActorBase(const ActorIdentity& identity);
  ActorBase(const ActorBase&) = delete;
  ActorBase& operator=(const ActorBase&) = delete;

  // Null for a hero altar, which does not fight.
  Actor* AsActor();
  const Actor* AsActor() const;

  GameDataManager& GetBattle() const { return battle_; }
  ActorManager& GetManager() const;

  // --- Identity ---

  int GetTag() const { return tag_; }
  int GetID() const { return id_; }
  qz::ActorType GetType() const { return eType_; }
  qz::WorldType GetWorldType() const { return worldType_; }
  std::optional<int> GetBelongPlayerId() const { return belongPlayerId_; }
  void SetBelongPlayerId(std::optional<int> playerId) { belongPlayerId_ = playerId; }
  // Whether it belongs to the player at this client.
  bool IsLocalPlayers() const;
  // The group it acts as: a charm swaps it.
  qz::GroupType GetGroupType() const;
  // The group it was created in.
  qz::GroupType GetRealGroupType() const { return eGroupType_; }
  void SetGroupType(qz::GroupType group) { eGroupType_ = group; }
  virtual qz::CareerType GetCareerType() const { return qz::CareerType::Non; }
  // The build tile of a soldier, hero or altar.
  std::optional<int> GetTroopTileId() const { return iTileId_; }
  void SetTroopTileId(int tile) { iTileId_ = tile; }

  // --- Life on the map ---

  // Both run their enter or exit step at once, and do nothing when it is already so.
  void AddToMap();
  void RemoveFromMap();
  bool IsInScene() const { return bIsInScene_; }
  // A marked actor is taken off the map by its manager's next update.
  virtual void SetRemove(bool remove);
  bool IsRemove() const { return bRemove_; }
  // Sold: it will not be back for the next wave.
  bool IsForceRemove() const { return bForceRemove_; }
  virtual void Update(double /*dt*/) {}
  virtual void UpdateLogic() {}

  // --- Place and body ---

  qz::Point GetPosition() const { return position_; }
  void SetPosition(qz::Point position) { position_ = position; }
  // Lower actors are drawn over higher ones.
  int GetZOrder() const;
  qz::DirType GetDirType() const { return eDirType_; }
  void SetDirType(qz::DirType facing) { eDirType_ = facing; }
  void FaceTowards(qz::Point point);
  qz::Size GetContentSize() const { return contentSize_; }
  virtual void SetContentSize(qz::Size size) { contentSize_ = size; }
  // From the feet. Bones are computed from the body size; an unknown one lies at the feet.
  virtual qz::Point FindBonePos(std::string_view bone) const;
  qz::Point GetBeHitPos() const;
  qz::Point GetShootPos() const;

  // The tile of the occupancy grid that it holds, so that others stand elsewhere.
  std::optional<qz::Tile> GetTileKey() const { return tileKey_; }
  void TakeTile(qz::Point point);
  void ReleaseTile();

  // --- Flags that buffs and skills set ---

  void SetCanAttack(bool can) { bAttack_ = can; }
  bool IsCanAttack() const { return bAttack_ && !IsTrapped() && !IsDead(); }
  void SetCanAttacked(bool can) { bAttacked_ = can; }
  virtual bool IsCanAttacked() const { return bAttacked_ && !bRemove_; }
  // Counted: every trap needs its release.
  virtual void SetTrapped(bool trapped) { iTrapped_ += trapped ? 1 : -1; }
  bool IsTrapped() const { return iTrapped_ > 0; }
  void SetIsZombie(bool zombie) { bIsZombie_ = zombie; }
  bool IsZombie() const { return bIsZombie_; }
  void SetHurtless(bool hurtless) { bHurtless_ = hurtless; }
  bool IsHurtless() const { return bHurtless_; }
  // Opponents drop it as their target, either way.
  void SetIsHiding(bool hiding);
  bool IsHiding() const { return bIsHiding_; }
  void SetIsCharmed(bool charmed) { bIsCharmed_ = charmed; }
  bool IsCharmed() const { return bIsCharmed_; }
  void SetIsTaunted(bool taunted) { bIsTaunted_ = taunted; }
  bool IsTaunted() const { return bIsTaunted_; }
  // Both add to a running sum, in percent.
  void SetSkillCDVary(double delta) { iSkillCDVary_ += delta; }
  void SetSkillRatioVary(double delta) { iSkillRatioVary_ += delta; }
  double GetSkillCDVary() const { return iSkillCDVary_; }
  double GetSkillRatioVary() const { return iSkillRatioVary_; }

  virtual bool IsDead() const { return false; }
  virtual bool IsCanBuffed() const { return false; }
  virtual bool IsCanBeMoved() const { return false; }

  // --- Target ---

  // Null when there is none, or it has left the world.
  Actor* GetEnemy() const;
  virtual void SetEnemy(const ActorBase* enemy);

  // --- Look ---

  const ActorLook& GetLook() const { return look_; }
  void PlayAnimation(std::string_view name, bool loop = true, std::string_view thenLoop = {});
  void SetOpacity(double opacity) { StartFade(opacity, opacity, 0); }
  void FadeTo(double opacity, double seconds) { StartFade(look_.opacity.to, opacity, seconds); }
  void SetScale(double scale) { look_.scale = scale; }
  void SetVisible(bool visible) { look_.visible = visible; }
  // Tints stack: the latest shows, and the original colour when none is left.
  void SetColor(Color color);
  void UnsetColor(Color color);
  void SetOriColor(Color color);

  // --- Taps ---

  // Whether a touch that begins at this map point is the actor's.
  bool HitTest(qz::Point mapPoint) const;
  // The touch that it claimed has ended: it takes the focus.
  virtual void OnTouchEnded();
  void DoFocus(qz::Point screenPoint) override;

  virtual void Hash(StateHasher& hasher) const;

 protected:
  virtual void onEnter() {}
  virtual void onExit() {}
  virtual double GetAnimationSpeed(std::string_view /*name*/) const { return 1; }

  void SetID(int id) { id_ = id; }
  void SetForceRemove() { bForceRemove_ = true; }
  void CreateAnimation(qz::AniType type, std::string_view name, double scale,
                       std::optional<qz::Size> size);
  void RecreateAnimation();
  void StartFade(double from, double to, double seconds);
  void SetSelected(bool selected) { look_.selected = selected; }

 private:
  void ApplyTint();

  // What every frame reads first: who it is, the flags and the place.
  GameDataManager& battle_;
  const qz::WorldType worldType_;
  const qz::ActorType eType_;
  const int tag_;
  int id_ = 0;
  qz::GroupType eGroupType_ = qz::GroupType::Enemy;
  bool bIsInScene_ = false;
  bool bRemove_ = false;
  bool bForceRemove_ = false;
  bool bAttack_ = true;
  bool bAttacked_ = true;
  bool bHurtless_ = false;
  bool bIsZombie_ = false;
  bool bIsHiding_ = false;
  bool bIsCharmed_ = false;
  bool bIsTaunted_ = false;
  qz::Point position_;

  qz::DirType eDirType_ = qz::DirType::Right;
  int iTrapped_ = 0;
  std::optional<int> iEnemyTag_;
  std::optional<int> belongPlayerId_;
  std::optional<int> iTileId_;
  qz::Size contentSize_{1, 1};
  std::optional<qz::Tile> tileKey_;
  double iSkillCDVary_ = 0;
  double iSkillRatioVary_ = 0;

  ActorLook look_;
  std::vector<Color> vColors_;
  Color oriColor_;
};

}  // namespace battle
