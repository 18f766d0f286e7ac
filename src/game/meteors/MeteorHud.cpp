/*
 * Holds the one HUD port that game code reaches through Get, falling back to a built-in default
 * when nothing is installed.
 */
#include "game/meteors/MeteorHud.h"

#include "game/session/Game.h"

namespace game {
namespace {

MeteorHud g_default;
MeteorHud* g_installed = nullptr;

}  // namespace

engine::Vec2 MeteorHud::GetStarLocation() { return {Game::screenWidth - 0.5f, Game::screenHeight - 0.5f}; }

MeteorHud& MeteorHud::Get() { return g_installed ? *g_installed : g_default; }

void MeteorHud::Install(MeteorHud* hud) { g_installed = hud; }

}  // namespace game
