#include "game/tank/TrackTreads.h"

#include <cmath>

#include "engine/GameObject.h"
#include "render/SpriteRenderer.h"

namespace game {

void TrackTreads::OnEnable() {
  _lastX = transform().position().x;
  _travel = 0;
}

void TrackTreads::LateUpdate() {
  render::SpriteRenderer* r = _renderer.get();
  if (!r) return;
  const float x = transform().position().x;
  _travel += x - _lastX;
  _lastX = x;
  float steps = std::floor(_travel / tank_style::kTreadPitch);
  // A position that is not a finite number, or a travel too long to count in steps,
  // leaves no frame to pick: hold the first one and count again from the next good
  // position.
  if (!std::isfinite(steps)) {
    steps = 0;
    _travel = 0;
    _lastX = std::isfinite(x) ? x : 0;
  }
  int frame = static_cast<int>(std::fmod(steps, static_cast<float>(tank_style::kTreadFrames)));
  if (frame < 0) frame += tank_style::kTreadFrames;
  const render::Sprite s = frames[static_cast<size_t>(frame)];
  if (s.valid()) r->sprite = s;
}

}  // namespace game
