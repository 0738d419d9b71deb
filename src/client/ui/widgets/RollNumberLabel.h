// A number that counts to each new value over some display frames, in place of jumping.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "client/app/Prelude.h"
#include "engine/text/Label.h"

namespace client {

struct RollNumberParams {
  std::int64_t num = 0;
  std::string bmpFont;  // with one, size and colour are not used
  double size = 20;
  Color color;
  std::function<void()> cb;  // each time a count ends
};

class RollNumberLabel final : public Label {
 public:
  explicit RollNumberLabel(RollNumberParams params = {});
  // Takes the place, the look and the name of a label of a layout, which goes.
  static RollNumberLabel& InPlaceOf(Label& model, RollNumberParams params = {});

  // Counts to the whole part of `number`.
  void SetNumber(double number);
  std::int64_t GetShownNumber() const { return shown_; }

 private:
  void Step();

  std::int64_t shown_;
  std::int64_t target_;
  std::int64_t stride_ = 0;
  std::function<void()> onCounted_;
};

}  // namespace client
