// The bar over an actor: its hit points, in the colour of its side, or what is left of its shield.
#pragma once

#include "client/app/Prelude.h"
#include "engine/widget/Sprite.h"

namespace battle {
class ActorBase;
}  // namespace battle

namespace client {

class BloodBar final : public Sprite {
 public:
  static constexpr std::string_view kBackground = "UI/battle/xuetiaodi.png";
  enum class Type { HP = 1, Shield = 2 };

  BloodBar(Type type, const battle::ActorBase& actor);

  // 0 to 100. An empty bar fades away, and is back as soon as it holds anything.
  void SetPercentage(double percent);
  Type GetType() const { return type_; }
  double GetPercentage() const { return iCurPer_; }
  const std::string& GetFillPicture() const { return pHpBar_.GetPictureName(); }

 private:
  Type type_;
  Sprite& pHpBar_;
  double iCurPer_ = 100;
};

}  // namespace client
