// Celebrates the new star of a hero or a skill. It takes no input, and closes by itself.
#pragma once

#include <functional>
#include <string>
#include <variant>

#include "client/ui/BaseDlg.h"
#include "engine/widget/Sprite.h"
#include "rules/tables/HeroData.h"
#include "rules/tables/SkillInfo.h"

namespace client {

// Something that has stars.
class Starred {
 public:
  explicit Starred(const qz::HeroData& hero);
  explicit Starred(const qz::SkillData& skill);

  std::string icon;
  std::string name;
  int star = 1;
};

class CommonEvoDlg final : public BaseDlg {
 public:
  explicit CommonEvoDlg(Starred subject, std::function<void()> onClose = {})
      : subject_(std::move(subject)), onClose_(std::move(onClose)) {}

 private:
  void onCreate() override;
  void onEnter() override;
  void BuildStars();
  void AwardStar(Sprite& slot);

  Starred subject_;
  std::function<void()> onClose_;
};

}  // namespace client
