#pragma once
// Easing curves with the standard (Penner) formulas, as on easings.net. Evaluate maps
// progress t in [0, 1] to eased progress: 0 at t = 0 and 1 at t = 1; Back and Elastic
// overshoot in between.
#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

float EvaluateEase(Ease ease, float t);

}  // namespace engine
