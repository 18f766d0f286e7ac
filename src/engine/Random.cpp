#include "engine/Random.h"

namespace engine {

namespace {
// PCG32 (O'Neill): small, fast and the same sequence on every platform.
struct Pcg32 {
  uint64_t state = 0x853c49e6748fea9bULL;
  uint64_t inc = 0xda3e39cb94b95bdbULL;
  uint32_t Next() {
    uint64_t old = state;
    state = old * 6364136223846793005ULL + inc;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
  }
  void Seed(uint64_t seed) {
    state = 0;
    inc = (seed << 1u) | 1u;
    Next();
    state += seed;
    Next();
  }
};
Pcg32 g_rng;
}  // namespace

void Random::InitState(uint64_t seed) { g_rng.Seed(seed); }

uint32_t Random::NextU32() { return g_rng.Next(); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Multiply-shift maps 32 random bits onto the span without modulo bias worth noting.
  uint64_t r = (static_cast<uint64_t>(g_rng.Next()) * span) >> 32;
  return static_cast<int>(minInclusive + static_cast<int64_t>(r));
}

float Random::value() {
  // 24 random bits over 2^24 - 1, so both 0 and 1 are reachable.
  return static_cast<float>(g_rng.Next() >> 8) / 16777215.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace engine
