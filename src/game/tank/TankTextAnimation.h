#pragma once
// The floating text above the tank for powerup pickups ("SHIELD", "HP +1"): the theme's
// colour on a dark pill (lightened where it would not read on it), and kept inside the
// screen when the tank is at an edge.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace render {
class SpriteRenderer;
class TextRenderer;
}  // namespace render

namespace game {

class TankTextAnimation : public engine::Behaviour {
 public:
  static constexpr float kAlpha = 200.0f / 255.0f;
  engine::Ref<render::TextRenderer> _text;
  engine::Ref<render::SpriteRenderer> _backing;  // the pill under the text, fading with it

  void PlayAnim(const std::string& text);
  void ResetText(bool bossLevel);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void StopTweens();
  void SetAlpha(float textAlpha);
  float _restY = 0;
  float _halfWidth = 0;  // of the pill, world units
};

}  // namespace game
