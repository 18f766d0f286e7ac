/*
 * Encodes five samples and reads the WAV header and data back byte by byte, so the layout is
 * checked without a second decoder.
 */
#include "platform/audio/WavFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Goes from the highest byte down: 0x22, 0x56 gives 0x56, then 0x5622, which is 22050.
uint32_t ReadLE(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<size_t>(i)];
  return v;
}

TEST(WavFile, HeaderDescribesMonoSixteenBitSamples) {
  // Includes both ends of the 16-bit range, where a sign mistake would show.
  platform::PcmBuffer pcm{22050, {0, 1, -1, 32767, -32768}};
  const std::vector<uint8_t> wav = platform::EncodeWav(pcm);
  ASSERT_EQ(wav.size(), 44u + 2 * pcm.samples.size());
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  // The RIFF size leaves out its own first 8 bytes: 54 - 8 = 46.
  EXPECT_EQ(ReadLE(wav, 4, 4), wav.size() - 8);
  EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(ReadLE(wav, 20, 2), 1u);      // integer PCM
  EXPECT_EQ(ReadLE(wav, 22, 2), 1u);      // mono
  EXPECT_EQ(ReadLE(wav, 24, 4), 22050u);  // sample rate
  EXPECT_EQ(ReadLE(wav, 28, 4), 44100u);  // bytes per second
  EXPECT_EQ(ReadLE(wav, 34, 2), 16u);
  EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
  EXPECT_EQ(ReadLE(wav, 40, 4), 10u);
  for (size_t i = 0; i < pcm.samples.size(); ++i)
    EXPECT_EQ(static_cast<int16_t>(ReadLE(wav, 44 + 2 * i, 2)), pcm.samples[i]) << i;
}

}  // namespace
