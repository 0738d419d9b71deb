// A value over the course of a clip, from time 0 to time 1.
#pragma once

#include <string>
#include <vector>

#include "bake/core/Script.h"

namespace bake {

// "4", or "2~6" for a value that differs from copy to copy of a bone.
struct Range {
  double low = 0, high = 0;

  Range(double value = 0) : low(value), high(value) {}
  static Range Parse(const std::string& text);
  double At(double chance) const { return low + (high - low) * chance; }
};

// Maps the share of a segment's time to the share of its change. Null is a spline through the keys.
using Easing = double (*)(double);

struct Key {
  double time = 0;
  Easing easing = nullptr;  // of the segment that leads to this key
  std::string value;
};

// Reads "0 out 0.3:-80 in 0.5:60 0". Keys without a time are spread evenly between their
// neighbours.
std::vector<Key> ParseKeys(Words words);

class Curve {
 public:
  // One value for each key.
  Curve(std::vector<Key> keys, std::vector<Range> values)
      : keys_(std::move(keys)), values_(std::move(values)) {}

  // A `cyclic` spline whose ends meet keeps its speed across them.
  double At(double time, double chance, bool cyclic) const;

 private:
  double SlopeOfSegment(std::size_t from, double chance) const;
  double SlopeAtKey(std::size_t key, double chance, bool cyclic) const;

  std::vector<Key> keys_;
  std::vector<Range> values_;
};

}  // namespace bake
