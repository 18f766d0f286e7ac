#pragma once
// Registers the templates of this folder by name:
//   "Meteor_Small", "Meteor_Medium", "Meteor_Large", "Meteor_ExtraLarge" (tag "Bomb"),
//   "Star", "MeteorBlast", "ComboText", "DustPuff", "MeteorSpawner",
//   "EffectsManager", "BombParticalManager".
// Rocks, stars and effects are built inactive: the spawner and the pools activate them.
// Also paints the rock pictures into the sprite atlas.
namespace engine {
class World;
}

namespace game {

void RegisterMeteorTemplates(engine::World& world);

}  // namespace game
