#pragma once
// A PCM buffer as the bytes of a RIFF WAVE file, so the mixer can load synthesised
// sounds through its ordinary loaders (and convert them to the device's format).
#include <cstdint>
#include <vector>

#include "platform/audio/PcmBuffer.h"

namespace platform {

std::vector<uint8_t> EncodeWav(const PcmBuffer& pcm);

}  // namespace platform
