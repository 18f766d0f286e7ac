/*
 * Computes eased progress from a curve and a time. Most "out" curves are the "in" curve mirrored
 * as 1 - f(1 - t), and most "in-out" curves come from InOut, so one formula serves three cases.
 */
#include "engine/Ease.h"

#include <cmath>

#include "engine/Math.h"

namespace engine {

namespace {
constexpr float kBack = 1.70158f;               // ~10% overshoot
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElastic = 2.0f * kPi / 3.0f;   // period 0.3
constexpr float kElasticInOut = 2.0f * kPi / 4.5f;

// Four parabolas that meet at height 1, with low points of 0.75, 0.9375 and 0.984375 between the
// bounces. Each branch shifts t so that its parabola is centred on zero.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// In-out of a curve given by its "in" half: the first half eases in, the second out.
template <class In>
float InOut(float t, In in) {
  // For quad, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125 and t = 0.75 gives 0.875. The halves join at
  // 0.5 because in(1) is 1.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
}  // namespace

float EvaluateEase(Ease ease, float t) {
  // Makes the ends exact, which the formulas alone do not: expo(0) is 2^-10, about 0.001. It also
  // keeps the square root in circ from a negative argument.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  auto quad = [](float x) { return x * x; };
  auto cubic = [](float x) { return x * x * x; };
  auto quart = [](float x) { return x * x * x * x; };
  auto expo = [](float x) { return std::pow(2.0f, 10 * x - 10); };
  auto circ = [](float x) { return 1 - std::sqrt(1 - x * x); };
  auto back = [](float x) { return (kBack + 1) * x * x * x - kBack * x * x; };
  auto bounce = [](float x) { return 1 - OutBounce(1 - x); };
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return quad(t);
    case Ease::OutQuad: return 1 - quad(1 - t);
    case Ease::InOutQuad: return InOut(t, quad);
    case Ease::InCubic: return cubic(t);
    case Ease::OutCubic: return 1 - cubic(1 - t);
    case Ease::InOutCubic: return InOut(t, cubic);
    case Ease::InQuart: return quart(t);
    case Ease::OutQuart: return 1 - quart(1 - t);
    case Ease::InOutQuart: return InOut(t, quart);
    case Ease::InExpo: return expo(t);
    case Ease::OutExpo: return 1 - expo(1 - t);
    case Ease::InOutExpo: return InOut(t, expo);
    case Ease::InCirc: return circ(t);
    case Ease::OutCirc: return 1 - circ(1 - t);
    case Ease::InOutCirc: return InOut(t, circ);
    case Ease::InBack: return back(t);
    case Ease::OutBack: return 1 - back(1 - t);
    case Ease::InOutBack: {
      // Uses the larger constant because InOut halves the curve and its overshoot with it.
      auto b = [](float x) { return x * x * ((kBackInOut + 1) * x - kBackInOut); };
      return InOut(t, b);
    }
    case Ease::InElastic: return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * kElastic);
    case Ease::OutElastic: return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * kElastic) + 1;
    case Ease::InOutElastic: {
      // At t = 0.5 the angle is -1.125 * 2 pi / 4.5 = -pi / 2, so s is -1 and both branches give
      // 0.5.
      float s = std::sin((20 * t - 11.125f) * kElasticInOut);
      return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * s) / 2 : std::pow(2.0f, -20 * t + 10) * s / 2 + 1;
    }
    case Ease::InBounce: return bounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(t, bounce);
  }
  // Reached only by a value outside the enumeration, which is treated as linear.
  return t;
}

}  // namespace engine
