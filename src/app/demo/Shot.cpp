/*
 * Moves its object up at a constant speed in game time; past `top` it restarts exactly at
 * `bottom`, dropping any overshoot.
 */
#include "app/demo/Shot.h"

#include "engine/Time.h"
#include "engine/Transform.h"

namespace app::demo {

void Shot::Update() {
  engine::Vec2 p = transform().position();
  p.y += speed * engine::Time::deltaTime();
  if (p.y > top) p.y = bottom;
  transform().SetPosition(p);
}

}  // namespace app::demo
