/*
 * Keeps at most one loop per object: a negative _handle means silence, so a repeated Play or Stop
 * does nothing.
 */
#include "game/powerups/EngineHum.h"

#include "game/session/GameData.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/BuiltInSounds.h"

namespace game {

void EngineHum::Play() {
  if (_handle >= 0 || !GameData::Sound()) return;
  _handle = platform::AudioDevice::PlayLoop(platform::sounds::kBossRotor);
}

void EngineHum::Stop() {
  if (_handle < 0) return;
  platform::AudioDevice::StopLoop(_handle);
  _handle = -1;
}

}  // namespace game
