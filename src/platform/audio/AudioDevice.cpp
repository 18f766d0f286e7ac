/*
 * Turns sound names and volume settings into SDL_mixer calls. Open starts audio, splits the
 * mixer's voices into three groups and loads the synthesised sounds through in-memory WAV bytes;
 * Play, PlayLoop and PlayMusic then look them up by name. Everything shared sits in one State
 * object, whose open flag guards the calls into the mixer. Volume and mute settings are stored
 * even while closed, and Open applies them once the voices exist. Close frees the sounds but keeps
 * those settings for a later Open.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <vector>

#include "engine/Log.h"
#include "engine/Math.h"
#include "platform/audio/BuiltInSounds.h"
#include "platform/audio/WavFile.h"

namespace platform {
namespace {

constexpr int kMixRate = 44100;
// Sample frames per mixer buffer: 1024 / 44100 is about 23 ms, which bounds how promptly a new
// sound can start.
constexpr int kMixChunk = 1024;

// Voice groups: [first, first + count) mixer channels, tagged with the group index.
struct VoiceGroup {
  int first, count;
};
// The ranges must not overlap: voices 0-9, 10-13 and 14-17. kVoices is taken from the loop group,
// so that group has to stay last (14 + 4 = 18).
constexpr VoiceGroup kEffectVoices{0, 10};
constexpr VoiceGroup kReducedVoices{10, 4};
constexpr VoiceGroup kLoopVoices{14, 4};
constexpr int kVoices = kLoopVoices.first + kLoopVoices.count;
constexpr int kEffectTag = 0, kReducedTag = 1, kLoopTag = 2;

struct Tune {
  std::vector<uint8_t> wav;  // the music stream reads from this while it plays
  Mix_Music* music = nullptr;
};

struct State {
  bool open = false;
  // True only when Open itself started SDL audio, so Close leaves alone a subsystem that was
  // already running.
  bool ownsAudioSubsystem = false;
  bool failureLogged = false;
  std::map<std::string, Mix_Chunk*, std::less<>> chunks;
  std::map<std::string, Tune, std::less<>> tunes;
  // The track loaded from a file, owned here and released by FreeFileMusic. Built-in tunes are
  // owned by their map entries instead.
  Mix_Music* fileMusic = nullptr;
  // A loop handle is (serial << 8) | voice, so a stale handle cannot stop a newer loop.
  uint32_t loopSerial[kLoopVoices.count] = {};
  uint32_t nextSerial = 1;
  float effectsVolume = 1, musicVolume = 1;
  bool effectsMuted = false, musicMuted = false;
};

State& S() {
  static State state;
  return state;
}

// Adding 0.5 before the cast rounds to the nearest step: 0.7 * 128 = 89.6 becomes 90.
int MixVolume(float volume, bool muted) {
  return muted ? 0 : static_cast<int>(engine::Clamp01(volume) * MIX_MAX_VOLUME + 0.5f);
}

void ApplyEffectsVolume() {
  const State& s = S();
  if (!s.open) return;
  const int full = MixVolume(s.effectsVolume, s.effectsMuted);
  const int reduced = MixVolume(s.effectsVolume * AudioDevice::kReducedVolume, s.effectsMuted);
  for (int v = 0; v < kVoices; ++v) {
    const bool isReduced = v >= kReducedVoices.first && v < kReducedVoices.first + kReducedVoices.count;
    Mix_Volume(v, isReduced ? reduced : full);
  }
}

void ApplyMusicVolume() {
  if (S().open) Mix_VolumeMusic(MixVolume(S().musicVolume, S().musicMuted));
}

// The mixer takes an inclusive last channel, hence the - 1.
void Group(VoiceGroup g, int tag) { Mix_GroupChannels(g.first, g.first + g.count - 1, tag); }

// Takes an idle voice if the group has one, otherwise the one that has played longest, whose sound
// is cut off when the caller plays on it. Negative when neither exists.
int FreeVoice(int tag) {
  const int voice = Mix_GroupAvailable(tag);
  return voice >= 0 ? voice : Mix_GroupOldest(tag);
}

Mix_Chunk* FindChunk(std::string_view name) {
  const auto& chunks = S().chunks;
  const auto it = chunks.find(name);
  return it == chunks.end() ? nullptr : it->second;
}

void LoadSounds() {
  State& s = S();
  for (auto& [name, pcm] : sounds::SynthesiseEffects()) {
    const std::vector<uint8_t> wav = EncodeWav(pcm);
    // The mixer converts into its own buffer, so the bytes can go right after.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (chunk) s.chunks.emplace(std::string(name), chunk);
    else engine::Log::Warning("could not load sound {0}: {1}", name, Mix_GetError());
  }
  for (auto& [name, pcm] : sounds::SynthesiseMusic()) {
    // The entry is created before loading so that the stream points at bytes in their final place;
    // map nodes do not move. A failed load leaves a null music, which PlayMusic rejects.
    Tune& tune = s.tunes[std::string(name)];
    tune.wav = EncodeWav(pcm);
    tune.music = Mix_LoadMUS_RW(SDL_RWFromConstMem(tune.wav.data(), static_cast<int>(tune.wav.size())), 1);
    if (!tune.music) engine::Log::Warning("could not load music {0}: {1}", name, Mix_GetError());
  }
}

void FreeFileMusic() {
  State& s = S();
  if (!s.fileMusic) return;
  Mix_FreeMusic(s.fileMusic);
  s.fileMusic = nullptr;
}

bool StartMusic(Mix_Music* music) {
  // -1 repeats the music until it is halted.
  if (Mix_PlayMusic(music, -1) != 0) {
    engine::Log::Warning("could not play music: {0}", Mix_GetError());
    return false;
  }
  ApplyMusicVolume();
  return true;
}

void LogSilent(const char* why) {
  State& s = S();
  if (!s.failureLogged) engine::Log::Warning("no audio device ({0}): running silent", why);
  s.failureLogged = true;
}

}  // namespace

// A failed Open undoes the steps it has taken, so it can simply be tried again later. Calling it
// while open does nothing.
bool AudioDevice::Open() {
  State& s = S();
  if (s.open) return true;
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      LogSilent(SDL_GetError());
      return false;
    }
    s.ownsAudioSubsystem = true;
  }
  Mix_Init(MIX_INIT_MP3);  // downloaded tracks are MPEG audio; without it they just fail to load
  if (Mix_OpenAudio(kMixRate, AUDIO_S16SYS, 2, kMixChunk) != 0) {
    LogSilent(Mix_GetError());
    Mix_Quit();
    if (s.ownsAudioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.ownsAudioSubsystem = false;
    return false;
  }
  // Must be set before the two Apply calls below, which return early while closed.
  s.open = true;
  Mix_AllocateChannels(kVoices);
  Mix_ReserveChannels(kVoices);  // voices are only ever chosen by group
  Group(kEffectVoices, kEffectTag);
  Group(kReducedVoices, kReducedTag);
  Group(kLoopVoices, kLoopTag);
  LoadSounds();
  ApplyEffectsVolume();
  ApplyMusicVolume();
  return true;
}

// Playback stops first, then sounds are freed, and the mixer closes last, since the chunks and
// streams belong to it.
void AudioDevice::Close() {
  State& s = S();
  if (!s.open) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  FreeFileMusic();
  for (auto& [name, tune] : s.tunes)
    if (tune.music) Mix_FreeMusic(tune.music);
  // Only now may the WAV bytes go: the streams that read from them have been freed.
  s.tunes.clear();
  for (auto& [name, chunk] : s.chunks) Mix_FreeChunk(chunk);
  s.chunks.clear();
  Mix_CloseAudio();
  Mix_Quit();
  if (s.ownsAudioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.ownsAudioSubsystem = false;
  s.open = false;
}

bool AudioDevice::isOpen() { return S().open; }
bool AudioDevice::HasSound(std::string_view name) { return FindChunk(name) != nullptr; }

// A muted effect is not started at all, so unmuting never reveals the tail of an old one.
bool AudioDevice::Play(std::string_view name, AudioChannel channel) {
  if (!S().open || S().effectsMuted) return false;
  Mix_Chunk* chunk = FindChunk(name);
  if (!chunk) return false;
  const int voice = FreeVoice(channel == AudioChannel::ReducedEffects ? kReducedTag : kEffectTag);
  return voice >= 0 && Mix_PlayChannel(voice, chunk, 0) >= 0;
}

// Unlike Play, this starts even while effects are muted; the loop runs at volume 0 and is heard
// once they are unmuted.
int AudioDevice::PlayLoop(std::string_view name) {
  State& s = S();
  if (!s.open) return -1;
  Mix_Chunk* chunk = FindChunk(name);
  if (!chunk) return -1;
  const int voice = FreeVoice(kLoopTag);
  if (voice < 0 || Mix_PlayChannel(voice, chunk, -1) < 0) return -1;
  // 23 bits of serial plus 8 of voice fit in 31, so a handle is never negative. The first loop on
  // voice 14 gets (1 << 8) | 14 = 270.
  const uint32_t serial = s.nextSerial++ & 0x7FFFFF;
  s.loopSerial[voice - kLoopVoices.first] = serial;
  return static_cast<int>((serial << 8) | static_cast<uint32_t>(voice));
}

void AudioDevice::StopLoop(int handle) {
  State& s = S();
  if (!s.open || handle < 0) return;
  const int voice = handle & 0xFF;
  const uint32_t serial = static_cast<uint32_t>(handle) >> 8;
  if (voice < kLoopVoices.first || voice >= kLoopVoices.first + kLoopVoices.count) return;
  // Handle 270 means voice 14, serial 1. If the voice has since been reused for a loop with serial
  // 5, the old handle is ignored.
  if (s.loopSerial[voice - kLoopVoices.first] != serial) return;
  s.loopSerial[voice - kLoopVoices.first] = 0;
  Mix_HaltChannel(voice);
}

void AudioDevice::SetEffectsVolume(float volume) {
  S().effectsVolume = engine::Clamp01(volume);
  ApplyEffectsVolume();
}
float AudioDevice::effectsVolume() { return S().effectsVolume; }
void AudioDevice::SetEffectsMuted(bool muted) {
  S().effectsMuted = muted;
  ApplyEffectsVolume();
}
bool AudioDevice::effectsMuted() { return S().effectsMuted; }

bool AudioDevice::PlayMusic(std::string_view name) {
  State& s = S();
  if (!s.open) return false;
  const auto it = s.tunes.find(name);
  // Checked before halting, so an unknown name leaves the current music playing.
  if (it == s.tunes.end() || !it->second.music) return false;
  Mix_HaltMusic();
  FreeFileMusic();
  return StartMusic(it->second.music);
}

bool AudioDevice::PlayMusicFile(const std::string& path) {
  State& s = S();
  if (!s.open) return false;
  // Loaded before the old music is halted, so a bad file does not interrupt it.
  Mix_Music* music = Mix_LoadMUS(path.c_str());
  if (!music) {
    engine::Log::Warning("could not load music file {0}: {1}", path, Mix_GetError());
    return false;
  }
  Mix_HaltMusic();
  FreeFileMusic();
  // Kept even if starting fails, so the next music change, StopMusic or Close frees it.
  s.fileMusic = music;
  return StartMusic(music);
}

void AudioDevice::StopMusic() {
  if (!S().open) return;
  Mix_HaltMusic();
  FreeFileMusic();
}

bool AudioDevice::musicPlaying() { return S().open && Mix_PlayingMusic() != 0; }

void AudioDevice::SetMusicVolume(float volume) {
  S().musicVolume = engine::Clamp01(volume);
  ApplyMusicVolume();
}
float AudioDevice::musicVolume() { return S().musicVolume; }
void AudioDevice::SetMusicMuted(bool muted) {
  S().musicMuted = muted;
  ApplyMusicVolume();
}
bool AudioDevice::musicMuted() { return S().musicMuted; }

}  // namespace platform
