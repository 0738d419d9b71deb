// An item's icon that scatters, and then flies to the counter of its kind on the running scene.
#pragma once

#include <optional>
#include <string>

#include "client/app/Prelude.h"
#include "engine/audio/Audio.h"
#include "engine/widget/Sprite.h"

namespace client {

class FlyIcon final : public Sprite {
 public:
  // Without an image it shows the item in its frame. `haveEndEffect` adds sounds and sparkles.
  FlyIcon(int itemId, const std::string& image, bool haveEndEffect, int num = 1);

  // Where to look for the liveness bar.
  void SetParentUIRoot(Node& root) { parentUIRoot_ = root; }
  // Puts the icon on the running scene, and gives the seconds until it arrives.
  static double Fly(Owned<FlyIcon> icon);

  const int iNum;

 private:
  void onExit() override { StopSound(); }
  Vec2 FindTarget() const;
  void Burst();
  void Arrive();
  void StopSound();

  int itemId_;
  bool haveEndEffect_;
  NodeRef<> parentUIRoot_;
  NodeRef<> trail_;
  std::optional<SoundHandle> sound_;
};

}  // namespace client
