#pragma once
// The second tank that tank 0 gains at its last special upgrade: it mirrors the tank
// about the screen's centre line, fires its own gun, and has 5 hit points of its own.
#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
namespace render {
class SpriteRenderer;
}

namespace game {

class MissilesSecondaryTank;

class SecondaryCannon : public engine::Behaviour {
 public:
  static constexpr int kHealth = 5;

  int health = kHealth;
  std::string _blast = "MeteorBlast";  // explosion template
  engine::Ref<engine::GameObject> _tracks;
  std::array<engine::Ref<render::SpriteRenderer>, 4> _parts;  // body, turret, tracks, hatch
  engine::Ref<MissilesSecondaryTank> _gun;
  engine::Color _damagedCol = engine::Color::FromRGBA8(255, 0, 0, 255);

  // Jumps to x (its own height kept) and animates its tracks while x changes.
  void MoveToX(float x);
  void Fire();
  bool IsAlive() const { return health > 0; }
  void DamageEffect();

  void FixedUpdate() override;
  void OnDisable() override;
  void OnTriggerEnter2D(engine::GameObject& other) override;

 private:
  void TakeHit(int damage);
  void StopTracks();
  bool _tracksAnimating = false;
  bool _movedThisStep = false;
};

}  // namespace game
