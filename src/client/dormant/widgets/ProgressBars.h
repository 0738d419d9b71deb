// Three bars that show a percentage: by cells, within a picture's shape, and as a moving liquid.
#pragma once

#include <string>
#include <vector>

#include "client/app/Prelude.h"
#include "engine/widget/ClippingNode.h"
#include "engine/widget/Sprite.h"

namespace client {

class GridProgressBar final : public Sprite {
 public:
  explicit GridProgressBar(int cells);

  // Kept within 0 to 100.
  void SetPercent(double percent);
  double GetPercent() const { return percent_; }

 private:
  std::vector<Node*> fills_;
  double percent_ = 100;
};

class RoundProgressBar final : public ClippingNode {
 public:
  explicit RoundProgressBar(const std::string& image);

  void SetPercent(double percent);
  double GetPercent() const { return percent_; }

 private:
  Node& fill_;
  double percent_ = 100;
};

class SkeletonProgressBar final : public Node {
 public:
  // `animation` is the name of an interface animation.
  SkeletonProgressBar(const std::string& animation, Size size, const std::string& backImage = {});

  // The fill glides there.
  void SetPercent(double percent);
  double GetPercent() const { return percent_; }

 private:
  Node& fill_;
  double percent_ = 0;
};

}  // namespace client
