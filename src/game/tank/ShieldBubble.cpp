#include "game/tank/ShieldBubble.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/tank/TankStyle.h"
#include "render/SpriteRenderer.h"

namespace game {

void ShieldBubble::OnEnable() { _phase = 0; }

void ShieldBubble::Update() {
  render::SpriteRenderer* rim = _rim.get();
  if (!rim) return;
  // Real time: the shield keeps shimmering while the game runs at half speed.
  _phase += engine::Time::unscaledDeltaTime() * tank_style::kShieldPulseHz * 2 * engine::kPi;
  if (_phase > 2 * engine::kPi) _phase -= 2 * engine::kPi;
  const float wave = 0.5f + 0.5f * std::sin(_phase);
  rim->color.a = 0.55f + 0.45f * wave;
  const float s = 1 + tank_style::kShieldPulseScale * wave;
  rim->transform().SetLocalScale({s, s});
}

}  // namespace game
