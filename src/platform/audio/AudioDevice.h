#pragma once
// The sound output over SDL_mixer: effects by name on an effects channel and on a
// channel at half the effects volume, looping sounds (engines), and one music
// stream (a built-in tune or a file). Without an audio device every call is a
// silent no-op after a single log line, so the game never checks.
//
// Channels are groups of mixer voices, so overlapping effects do not cut each other
// off; when a group is full its oldest voice is reused. Main thread only.
#include <string>
#include <string_view>

namespace platform {

enum class AudioChannel { Effects, ReducedEffects };

class AudioDevice {
 public:
  static constexpr float kReducedVolume = 0.5f;

  // Opens the device and loads the synthesised sounds. False (and silent) when
  // there is no device.
  static bool Open();
  static void Close();
  static bool isOpen();

  // A loaded sound of that name; none while silent.
  static bool HasSound(std::string_view name);
  // Plays once; false when silent, muted or the name is unknown.
  static bool Play(std::string_view name, AudioChannel channel = AudioChannel::Effects);
  // Plays until StopLoop; returns a handle, or -1 when nothing plays.
  static int PlayLoop(std::string_view name);
  static void StopLoop(int handle);

  static void SetEffectsVolume(float volume);  // [0, 1]
  static float effectsVolume();
  static void SetEffectsMuted(bool muted);
  static bool effectsMuted();

  // Built-in tune by name ("music_home", "music_game", "music_boss"), looping.
  static bool PlayMusic(std::string_view name);
  // A music file (a downloaded track), looping.
  static bool PlayMusicFile(const std::string& path);
  static void StopMusic();
  static bool musicPlaying();
  static void SetMusicVolume(float volume);  // [0, 1]
  static float musicVolume();
  static void SetMusicMuted(bool muted);
  static bool musicMuted();
};

}  // namespace platform
