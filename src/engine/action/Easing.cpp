#include "engine/action/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::ease {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBackOvershoot = 1.70158;  // overshoots by a tenth
constexpr double kBackInOutOvershoot = kBackOvershoot * 1.525;
constexpr double kElasticPeriod = 0.3;
constexpr double kHalvings = 10;  // how often an exponential curve halves over its length

// The same curve played backwards: turns an ease-in into an ease-out, and back.
template <class Curve>
double Reversed(const Curve& curve, double t) {
  return 1 - curve(1 - t);
}

// An ease-in for the first half, and its reverse for the second.
template <class Curve>
double Joined(const Curve& easeIn, double t) {
  return t < 0.5 ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
}

double Back(double t, double overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

double Elastic(double t, double period) {
  if (t >= 1) return 1;
  return 1 - std::exp2(-kHalvings * t) * std::cos(2 * kPi * t / period);
}

}  // namespace

Easing In(double rate) {
  return [rate](double t) { return std::pow(t, rate); };
}
Easing Out(double rate) { return In(1 / rate); }
Easing InOut(double rate) {
  return [easeIn = In(rate)](double t) { return Joined(easeIn, t); };
}

double SineIn(double t) { return Reversed(SineOut, t); }
double SineOut(double t) { return std::sin(t * kPi / 2); }
double SineInOut(double t) { return Joined(SineIn, t); }

double ExponentialIn(double t) { return t <= 0 ? 0 : std::exp2(kHalvings * (t - 1)); }
double ExponentialOut(double t) { return Reversed(ExponentialIn, t); }

double BackIn(double t) { return Back(t, kBackOvershoot); }
double BackOut(double t) { return Reversed(BackIn, t); }
double BackInOut(double t) {
  return Joined([](double half) { return Back(half, kBackInOutOvershoot); }, t);
}

// A fall that takes one unit of time, then three bounces, each half as long as the one before.
double BounceOut(double t) {
  constexpr double kTotalTime = 2.75;
  double time = t * kTotalTime + 1;  // from the start of the arc of which the fall is the end
  double halfArc = 1;
  for (int bounce = 0; bounce < 3 && time > 2 * halfArc; ++bounce) {
    time -= 2 * halfArc;
    halfArc /= 2;
  }
  return 1 - halfArc * halfArc + (time - halfArc) * (time - halfArc);
}
double BounceIn(double t) { return Reversed(BounceOut, t); }
double BounceInOut(double t) { return Joined(BounceIn, t); }

double ElasticOut(double t) { return Elastic(t, kElasticPeriod); }
double ElasticIn(double t) { return Reversed(ElasticOut, t); }
double ElasticInOut(double t) { return Joined(ElasticIn, t); }
Easing ElasticOutWith(double period) {
  return [period](double t) { return Elastic(t, period); };
}

}  // namespace engine::ease
