#pragma once
// A puff of dust where a rock hit the ground: it swells and fades, and after a second
// goes back to the dust pool.
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace render {
class SpriteRenderer;
}

namespace game {

class DustPuff : public engine::Behaviour {
 public:
  static constexpr float kLifetime = 1.0f;
  engine::Ref<render::SpriteRenderer> _sprite;

  void OnEnable() override;
  void Update() override;

 private:
  float _age = 0;
};

}  // namespace game
