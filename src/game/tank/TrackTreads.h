#pragma once
// Moves the tread marks of a track: the track's picture steps through its frames as
// the track travels sideways, so the belt reads as rolling.
#include <array>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "render/Sprite.h"
#include "game/tank/TankStyle.h"

namespace render {
class SpriteRenderer;
}

namespace game {

class TrackTreads : public engine::Behaviour {
 public:
  engine::Ref<render::SpriteRenderer> _renderer;
  std::array<render::Sprite, tank_style::kTreadFrames> frames{};

  void OnEnable() override;
  void LateUpdate() override;

 private:
  float _lastX = 0;
  float _travel = 0;
};

}  // namespace game
