#pragma once
// The powerups' templates: the falling pickup ("powerup") and the carrier
// ("PowerupCarrier", made once by the gameplay scene and shown by the meteor spawner).
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class powerup;
class PowerupSpawner;

class PowerupTemplates {
 public:
  static constexpr const char* kPickup = "powerup";
  static constexpr const char* kCarrier = "PowerupCarrier";

  static void RegisterTemplates(engine::World& world);
  // The pickup's body, trigger and picture (shared with the boss's bomb).
  static powerup* BuildPickup(engine::GameObject& root, float radius);
  // The rotor with its blur, placed on `craft` at `at`; returns the rotor object.
  static engine::GameObject* BuildRotor(engine::GameObject& craft, float width, float y, int order);
};

}  // namespace game
