#pragma once
// Seedable random numbers with the draw rules game scripts expect:
// Range(int a, int b) excludes b; Range(float a, float b) includes both; value in [0, 1].
// An inclusive integer draw is written Range(a, b + 1).
#include <cstdint>

namespace engine {

class Random {
 public:
  static void InitState(uint64_t seed);
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float value();
  static uint32_t NextU32();
};

}  // namespace engine
