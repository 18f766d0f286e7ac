#pragma once
// The red health bar floating above the boss helicopter: its fill follows the share of
// health left kept on the session, shrinking toward the left.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace render {
class SpriteRenderer;
}

namespace game {

class BossHealthBar : public engine::Behaviour {
 public:
  engine::Ref<render::SpriteRenderer> fill;
  engine::Vec2 size{1, 0.1f};

  void LateUpdate() override;
};

}  // namespace game
