#pragma once
// Templates of the boss stage and the powerups it builds on: the boss helicopter
// ("EnemyHelicopter", made by the meteor spawner), its bomb ("BossBomb"), the falling
// pickup and the powerup carrier. One call registers them all.
namespace engine {
class World;
}

namespace game {

class BossTemplates {
 public:
  static constexpr const char* kHelicopter = "EnemyHelicopter";
  static constexpr const char* kBomb = "BossBomb";

  static void RegisterTemplates(engine::World& world);
};

}  // namespace game
