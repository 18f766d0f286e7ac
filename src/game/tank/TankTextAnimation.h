#pragma once
// The floating text above the tank for powerup pickups ("SHIELD", "HP +1").
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace render {
class TextRenderer;
}

namespace game {

class TankTextAnimation : public engine::Behaviour {
 public:
  static constexpr float kAlpha = 200.0f / 255.0f;
  engine::Ref<render::TextRenderer> _text;

  void PlayAnim(const std::string& text);
  void ResetText(bool bossLevel);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StopTweens();
  float _restY = 0;
};

}  // namespace game
