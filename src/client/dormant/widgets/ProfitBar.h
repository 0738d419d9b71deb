// One of five bars that fill as a resource accumulates. A tap shows its count; a second collects.
#pragma once

#include "client/app/Prelude.h"
#include "engine/animation/SkeletonUnit.h"
#include "engine/widget/Sprite.h"

namespace client {

class ProfitBar;
class SkeletonProgressBar;

// What the bars need of the scene that holds them.
class ProfitSource {
 public:
  struct Stock {
    double current = 0;
    double capacity = 0;
  };

  virtual ~ProfitSource() = default;
  virtual Stock GetStock(int itemId) const = 0;
  virtual void Collect(int itemId) = 0;

  NodeRef<ProfitBar> shownBar;  // whose count is showing
};

class ProfitBar final : public Sprite {
 public:
  // `index` is from 1 to 5.
  ProfitBar(int index, ProfitSource& source);

  // Reads the stock anew.
  void Update();
  void SetPercent(double percent);
  double GetPercent() const;
  // A locked bar ignores taps.
  void SetLocked(bool locked);
  void SetFull(bool full);

 private:
  void OnTapped();
  void Collect(int amount);
  Node& GetCount() const { return Find("Image_count"); }

  ProfitSource& source_;
  int itemId_;
  SkeletonProgressBar* bar_;
  NodeRef<SkeletonUnit> lock_;
  NodeRef<> fullEffect_;
};

}  // namespace client
