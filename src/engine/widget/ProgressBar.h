// A sprite that shows a share of its picture: a bar, or a pie such as a cool-down.
#pragma once

#include <string_view>

#include "engine/widget/Sprite.h"

namespace engine {

// The way the shown part grows. The round ones start at twelve o'clock.
enum class FillDirection { Right, Left, Up, Down, Clockwise, CounterClockwise };

class ProgressBar : public Sprite {
 public:
  explicit ProgressBar(std::string_view picture = {},
                       FillDirection direction = FillDirection::Right);

  // Kept within 0 to 100; full at first.
  double GetPercent() const { return percent_; }
  ProgressBar& SetPercent(double percent);
  ProgressBar& SetDirection(FillDirection direction);

 protected:
  void Draw(Renderer& renderer, const Paint& paint) override;

 private:
  void DrawBar(Renderer& renderer, const Paint& paint) const;
  void DrawPie(Renderer& renderer, const Paint& paint) const;

  FillDirection direction_;
  double percent_ = 100;
};

}  // namespace engine
