#pragma once
// The game's audio player: effects by AudioType on the effects channel or the
// half-volume channel, and the gameplay and boss music. The music rotation, downloads
// and settings screens come with the audio features; this plays the synthesised set.
#include <string_view>

#include "game/session/AudioType.h"
#include "game/session/BombName.h"
#include "game/session/Singleton.h"

namespace game {

class SoundController : public Singleton<SoundController> {
 public:
  void PlayAudio(AudioType type);
  // PlayAudio on the live controller; nothing before one exists (tests, early start-up).
  static void PlaySound(AudioType type);
  // A strike on a rock (AudioType::BulletStrike) as the rock's size sounds it: a high
  // tick for a small rock down to a deep knock for an extra large one.
  static void PlayStrike(BombName size);
  static std::string_view StrikeSoundFor(BombName size);
  void PlayLowVolumeAudio(AudioType type);
  void PlayHomeScreenMusic();
  void PlayGameScreenMusic();
  // true: the boss track; false: the boss track ends and the gameplay track returns.
  void PlayBossLevelMusic(bool start);
  // Music off stops the music; on, the run's music plays during a run, else the home's.
  void UpdateMusic();
  // The settings screen's switches: each flips its stored setting; music also applies
  // it on the live controller.
  static void ToggleMusic();
  static void ToggleSound();
  static void ToggleVibrate();

  // The synthesised sound an effect plays, or an empty view for effects with no sound of
  // their own (the engine hums loop in their owners).
  static std::string_view SoundFor(AudioType type);
};

}  // namespace game
