#pragma once
// The powerup carrier: a small craft the meteor spawner shows now and then. Each pass
// it enters from one side, bobs across the sky under the HUD and leaves past the other
// side; shot once on a pass it drops a random pickup, blows up and hides until the
// spawner sends it again. The boss helicopter derives from it.
//
// The play area is flat: turns about the vertical axis (the rotor's spin, the craft's
// facing) are kept as yaw angles in degrees and drawn by mirroring along x.
#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "game/powerups/EngineHum.h"

namespace engine {
class GameObject;
}

namespace game {

class PowerupSpawner : public engine::Behaviour {
 public:
  static constexpr float kBlastScale = 3.0f;

  float _speed = 100;
  float _offset = 1;
  std::string _powerup = "powerup";  // template of what is dropped
  engine::Ref<engine::GameObject> _mainRotor;
  float _rotationSpeed = 1;
  std::string _blastEffect = "MeteorBlast";
  bool _isEnemyHelicopter = false;
  engine::Vec2 _position{};
  float _rotation = 0;  // rotor yaw added each frame
  float _spawnerOffset = 1;
  bool _destroyed = true;
  std::array<float, 2> leftAndRight{-1.0f, 1.0f};
  float direction = 1;
  float _localRotation = 0;  // facing yaw: 180 toward negative x, 0 otherwise
  // The height the flight bobs about. The scene's template lowers it where the HUD's
  // top bar would hide the craft.
  float _flightHeight = 3.5f;
  // The drawing that the facing mirrors (the craft's own object when unset).
  engine::Ref<engine::GameObject> _model;

  void OnPauseAction(bool paused);

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnTriggerEnter2D(engine::GameObject& other) override;

 protected:
  // Draws direction from leftAndRight (a uniform pick of the two).
  float DrawDirection() const;
  void SetFacing(float yaw);
  // Turns the rotor by `yaw` degrees about the vertical axis.
  void SpinRotor(float yaw);
  // The explosion template made at the craft, detached and scaled to `scale` × the
  // craft's x scale on all axes.
  void MakeBlastEffect(float scale);
  void SubscribePause();
  void UnsubscribePause();

  EngineHum _engine;
};

}  // namespace game
