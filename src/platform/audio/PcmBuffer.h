#pragma once
// Mono 16-bit sound as the synthesiser makes it and the mixer loads it.
#include <cstdint>
#include <vector>

namespace platform {

struct PcmBuffer {
  int sampleRate = 44100;
  std::vector<int16_t> samples;
};

}  // namespace platform
