#pragma once
// The shield's look: a translucent cyan bubble with a bright rim that pulses while it
// is shown.
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace render {
class SpriteRenderer;
}

namespace game {

class ShieldBubble : public engine::Behaviour {
 public:
  engine::Ref<render::SpriteRenderer> _rim;

  void OnEnable() override;
  void Update() override;

 private:
  float _phase = 0;
};

}  // namespace game
