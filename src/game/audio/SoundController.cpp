/*
 * Chooses a built-in sound or music track and plays it if the player's settings allow. Effects go
 * from a type or size to a sound name and then through PlayNamed, which checks the sound setting;
 * the music methods check the music setting themselves. UpdateMusic brings the playing track in
 * line with the setting and the state of the run.
 */
#include "game/audio/SoundController.h"

#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/BuiltInSounds.h"

namespace game {

namespace {
// The one gate for effects: an empty name means the effect has no sound, and nothing is played.
void PlayNamed(std::string_view name, platform::AudioChannel channel) {
  if (GameData::Sound() && !name.empty()) platform::AudioDevice::Play(name, channel);
}
void PlayOn(AudioType type, platform::AudioChannel channel) { PlayNamed(SoundController::SoundFor(type), channel); }
}  // namespace

void SoundController::PlaySound(AudioType type) {
  if (SoundController* s = Instance()) s->PlayAudio(type);
}

void SoundController::PlayStrike(BombName size) {
  if (Instance()) PlayNamed(StrikeSoundFor(size), platform::AudioChannel::Effects);
}

std::string_view SoundController::StrikeSoundFor(BombName size) {
  // The numeric value of BombName picks the hit sound, so reordering that enumeration would change
  // which rock makes which sound.
  return platform::sounds::HitName(static_cast<int>(size));
}

std::string_view SoundController::SoundFor(AudioType type) {
  namespace s = platform::sounds;
  // Has no default, so compilers can warn when a new AudioType is left out. A value outside the
  // enumeration falls through to the empty view at the end.
  switch (type) {
    case AudioType::Click: return s::kButton;
    case AudioType::Gameover: return s::kGameOver;
    case AudioType::Jump: return s::HitName(0);
    case AudioType::TankFire: return s::kShot;
    case AudioType::BulletStrike: return s::HitName(1);
    case AudioType::Blast: return s::kExplosion;
    case AudioType::CollectPowerup:
    case AudioType::confetti: return s::kStar;
    case AudioType::win:
    case AudioType::gameWin:
    case AudioType::applause: return s::kLevelComplete;
    case AudioType::Helicopter:
    case AudioType::EnemyHelicopter:
    case AudioType::PowerupHelicopter: return {};
  }
  return {};
}

void SoundController::PlayAudio(AudioType type) { PlayOn(type, platform::AudioChannel::Effects); }

void SoundController::PlayLowVolumeAudio(AudioType type) { PlayOn(type, platform::AudioChannel::ReducedEffects); }

void SoundController::PlayHomeScreenMusic() {
  if (GameData::Music()) platform::AudioDevice::PlayMusic(platform::sounds::kMusicHome);
}

void SoundController::PlayGameScreenMusic() {
  if (GameData::Music()) platform::AudioDevice::PlayMusic(platform::sounds::kMusicGame);
}

void SoundController::PlayBossLevelMusic(bool start) {
  if (!GameData::Music()) return;
  if (start) {
    platform::AudioDevice::PlayMusic(platform::sounds::kMusicBoss);
  } else {
    PlayGameScreenMusic();
  }
}

void SoundController::UpdateMusic() {
  if (!GameData::Music()) {
    platform::AudioDevice::StopMusic();
    return;
  }
  const GameManager* gm = GameManager::Instance;
  // The pointer may be null when no game manager exists; that counts as no run, and the home music
  // plays.
  if (gm && gm->_gameStarted) PlayGameScreenMusic();
  else PlayHomeScreenMusic();
}

void SoundController::ToggleMusic() {
  // Stored before UpdateMusic runs, because that method reads the setting back. Without a live
  // controller the setting still flips.
  GameData::SetMusic(!GameData::Music());
  if (SoundController* s = Instance()) s->UpdateMusic();
}

void SoundController::ToggleSound() { GameData::SetSound(!GameData::Sound()); }

void SoundController::ToggleVibrate() { GameData::SetVibarte(!GameData::Vibarte()); }

}  // namespace game
