#include "game/meteors/MeteorHud.h"

#include "game/meteors/Game.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"

namespace game {

void MeteorHud::StarsChanged() { EventHandler::InvokeStars(GameData::Stars()); }

void MeteorHud::CheckWavePanel() {}

engine::Vec2 MeteorHud::StarTarget() { return {Game::screenWidth - 0.5f, Game::screenHeight - 0.5f}; }

void MeteorHud::MeteorDestroyed() {}

bool MeteorHud::GameJustStarted() { return false; }

void MeteorHud::ClearGameJustStarted() {}

}  // namespace game
