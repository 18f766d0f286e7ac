#include "platform/audio/WavFile.h"

#include <string_view>

namespace platform {
namespace {

constexpr uint32_t kHeaderBytes = 44;

// Byte by byte: GCC 12's overflow check misreads a range insert of a literal into a
// reserved vector and fails Release builds that treat warnings as errors.
void Put(std::vector<uint8_t>& out, std::string_view tag) {
  for (char c : tag) out.push_back(static_cast<uint8_t>(c));
}

// WAVE is little-endian whatever the host is.
void PutLE(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::vector<uint8_t> EncodeWav(const PcmBuffer& pcm) {
  const uint32_t channels = 1, bitsPerSample = 16;
  const uint32_t blockAlign = channels * bitsPerSample / 8;
  const auto dataBytes = static_cast<uint32_t>(pcm.samples.size() * blockAlign);
  std::vector<uint8_t> out;
  out.reserve(kHeaderBytes + dataBytes);
  Put(out, "RIFF");
  PutLE(out, kHeaderBytes - 8 + dataBytes, 4);
  Put(out, "WAVE");
  Put(out, "fmt ");
  PutLE(out, 16, 4);  // size of the format block
  PutLE(out, 1, 2);   // integer PCM
  PutLE(out, channels, 2);
  PutLE(out, static_cast<uint32_t>(pcm.sampleRate), 4);
  PutLE(out, static_cast<uint32_t>(pcm.sampleRate) * blockAlign, 4);
  PutLE(out, blockAlign, 2);
  PutLE(out, bitsPerSample, 2);
  Put(out, "data");
  PutLE(out, dataBytes, 4);
  for (int16_t s : pcm.samples) PutLE(out, static_cast<uint16_t>(s), 2);
  return out;
}

}  // namespace platform
