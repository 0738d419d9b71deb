// Counts minutes and seconds down to zero.
#pragma once

#include <functional>
#include <optional>

#include "client/app/Prelude.h"
#include "engine/text/Label.h"

namespace client {

struct CountDownParams {
  enum class Type { LOOP = 1, REMOVE = 2 };

  TextStyle style;
  double num = 0;             // seconds
  std::optional<double> cur;  // where the first round starts, if not at `num`
  std::function<void()> cb;   // at zero
  Type type = Type::REMOVE;
};

class CountDownLabel final : public Label {
 public:
  explicit CountDownLabel(CountDownParams params);

 private:
  void Update(double dt);

  CountDownParams params_;
  double left_;
};

}  // namespace client
