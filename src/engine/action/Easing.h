// Curves that map an action's share of time to its progress; each leads from 0 to 1.
#pragma once

#include <functional>

namespace engine {

using Easing = std::function<double(double)>;

namespace ease {

Easing In(double rate);   // t to the power of rate
Easing Out(double rate);  // t to the power of 1 / rate
Easing InOut(double rate);

double SineIn(double t);
double SineOut(double t);
double SineInOut(double t);
double ExponentialIn(double t);
double ExponentialOut(double t);
double BackIn(double t);
double BackOut(double t);
double BackInOut(double t);
double BounceIn(double t);
double BounceOut(double t);
double BounceInOut(double t);
double ElasticIn(double t);
double ElasticOut(double t);
double ElasticInOut(double t);
// ElasticOut with a period other than 0.3 of the duration.
Easing ElasticOutWith(double period);

}  // namespace ease
}  // namespace engine
