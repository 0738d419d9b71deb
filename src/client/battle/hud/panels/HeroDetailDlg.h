// The panel of a hero: his level in this battle, and his three skills, grey until he has them.
#pragma once

#include "client/battle/hud/panels/ActorDetailDlg.h"

namespace client {

class HeroDetailDlg final : public ActorDetailDlg {
 public:
  HeroDetailDlg();

 private:
  void ShowLevel(const battle::Actor& actor) override;
  void ShowSkills(const battle::Actor& actor) override;
};

}  // namespace client
