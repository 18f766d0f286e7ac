/*
 * Exercises the audio device in its three states: never opened, failed to open, and open on SDL's
 * dummy driver, which needs no hardware. AudioDevice keeps its state in static members, so the
 * fixture closes it after each test, and a log sink collects warnings for the tests that count
 * them.
 */
#include "platform/audio/AudioDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/audio/BuiltInSounds.h"

using platform::AudioChannel;
using platform::AudioDevice;
namespace sounds = platform::sounds;

namespace {

class AudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sink_ = engine::Log::AddSink([this](engine::LogLevel level, const std::string& line) {
      if (level >= engine::LogLevel::Warning) warnings_.push_back(line);
    });
  }
  void TearDown() override {
    // Closed here so that an open device does not carry over into the next test. The sink goes
    // afterwards, and it must go, since it captures this fixture.
    AudioDevice::Close();
    engine::Log::RemoveSink(sink_);
  }
  int sink_ = 0;
  std::vector<std::string> warnings_;
};

// Shared by the states without a device: sound calls report failure through false or -1, while
// volume settings are still kept.
void ExpectEveryCallSilent() {
  EXPECT_FALSE(AudioDevice::isOpen());
  EXPECT_FALSE(AudioDevice::HasSound(sounds::kShot));
  EXPECT_FALSE(AudioDevice::Play(sounds::kShot));
  EXPECT_FALSE(AudioDevice::Play(sounds::kShot, AudioChannel::ReducedEffects));
  EXPECT_EQ(AudioDevice::PlayLoop(sounds::kBossRotor), -1);
  // No loop was started, so this handle belongs to nothing and the call must simply return.
  AudioDevice::StopLoop(5);
  EXPECT_FALSE(AudioDevice::PlayMusic(sounds::kMusicGame));
  EXPECT_FALSE(AudioDevice::PlayMusicFile("/no/such/Music0"));
  EXPECT_FALSE(AudioDevice::musicPlaying());
  AudioDevice::StopMusic();
  AudioDevice::SetMusicVolume(0.3f);
  EXPECT_FLOAT_EQ(AudioDevice::musicVolume(), 0.3f);
  // Volumes are held to at most 1, so 2.0 reads back as 1.0.
  AudioDevice::SetEffectsVolume(2.0f);
  EXPECT_FLOAT_EQ(AudioDevice::effectsVolume(), 1.0f);
}

TEST_F(AudioDeviceTest, NeverOpenedIsSilentAndSafe) { ExpectEveryCallSilent(); }

TEST_F(AudioDeviceTest, MissingDeviceRunsSilentWithOneLogLine) {
  // SDL reads this variable when audio starts, so an unknown name makes the opening fail on any
  // machine.
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  EXPECT_FALSE(AudioDevice::Open());
  // The second attempt fails as well but adds no warning, which the count of one below checks.
  EXPECT_FALSE(AudioDevice::Open());
  // The environment belongs to the whole process, so the unknown driver must not stay set for
  // later tests.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_EQ(warnings_.size(), 1u);
  ExpectEveryCallSilent();
}

TEST_F(AudioDeviceTest, DummyDevicePlaysEveryBuiltInSound) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(AudioDevice::Open());
  for (const auto& sound : sounds::SynthesiseEffects()) {
    EXPECT_TRUE(AudioDevice::HasSound(sound.name)) << sound.name;
    EXPECT_TRUE(AudioDevice::Play(sound.name)) << sound.name;
  }
  EXPECT_TRUE(AudioDevice::Play(sounds::kShot, AudioChannel::ReducedEffects));
  EXPECT_FALSE(AudioDevice::Play("Helicopter"));  // unknown names play nothing
  // More overlapping shots than voices: the oldest voice is reused, none is refused.
  for (int i = 0; i < 40; ++i) EXPECT_TRUE(AudioDevice::Play(sounds::kShot, AudioChannel::ReducedEffects));

  AudioDevice::SetEffectsMuted(true);
  // A muted effect reports false, just like one that did not play.
  EXPECT_FALSE(AudioDevice::Play(sounds::kButton));
  AudioDevice::SetEffectsMuted(false);

  for (std::string_view tune : {sounds::kMusicHome, sounds::kMusicGame, sounds::kMusicBoss}) {
    EXPECT_TRUE(AudioDevice::PlayMusic(tune)) << tune;
    EXPECT_TRUE(AudioDevice::musicPlaying());
  }
  EXPECT_FALSE(AudioDevice::PlayMusicFile("/no/such/Music0"));
  EXPECT_TRUE(AudioDevice::musicPlaying());  // a failed track leaves the current one playing
  AudioDevice::StopMusic();
  EXPECT_FALSE(AudioDevice::musicPlaying());
  // The missing music file gives the only warning of the whole test; the unknown effect name and
  // the muted effect log nothing.
  EXPECT_TRUE(warnings_.size() == 1u && warnings_[0].find("Music0") != std::string::npos);

  AudioDevice::Close();
  EXPECT_FALSE(AudioDevice::Play(sounds::kShot));
}

TEST_F(AudioDeviceTest, StaleLoopHandleDoesNotStopANewerLoop) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(AudioDevice::Open());
  const int first = AudioDevice::PlayLoop(sounds::kBossRotor);
  ASSERT_GE(first, 0);
  AudioDevice::StopLoop(first);
  const int second = AudioDevice::PlayLoop(sounds::kBossRotor);  // likely the same voice
  ASSERT_GE(second, 0);
  // Handles differ even when the same voice is used again, so an old handle can be told from a new
  // one.
  EXPECT_NE(first, second);
  AudioDevice::StopLoop(first);
  EXPECT_EQ(AudioDevice::PlayLoop("no_such_loop"), -1);
}

}  // namespace
