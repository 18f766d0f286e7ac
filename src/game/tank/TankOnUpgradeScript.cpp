/*
 * Enabling locks the cannon, puts the preview bullets at their start points and gives each an
 * endless tween that ignores time scale; disabling kills those tweens.
 */
#include "game/tank/TankOnUpgradeScript.h"

#include "engine/GameObject.h"
#include "engine/TweenManager.h"
#include "game/tank/Cannon.h"

namespace game {

void TankOnUpgradeScript::Loop(engine::GameObject& bullet, engine::Vec2 from, engine::Vec2 to) {
  bullet.transform().SetLocalPosition(from);
  engine::Tweens().DOLocalMove(bullet.transform(), to, kDuration).SetEase(engine::Ease::Linear).SetLoops(-1).SetUpdate(true);
}

void TankOnUpgradeScript::OnEnable() {
  if (Cannon* cannon = _cannon.get()) cannon->canMove = false;
  for (size_t i = 0; i < previewBullets.size(); ++i) {
    engine::GameObject* bullet = previewBullets[i].get();
    if (!bullet) continue;
    const float x = bullet->transform().localPosition().x;
    // Forward mode keeps each bullet's own x. In the spread, only bullet 0 does; 1 and 2 fan out
    // left and right, and further bullets stay still.
    if (mode == PreviewMode::ForwardOnly || i == 0) Loop(*bullet, {x, 40}, {x, 220});
    else if (i == 1) Loop(*bullet, {-30, 42}, {-151, 215});
    else if (i == 2) Loop(*bullet, {30, 42}, {151, 215});
  }
}

void TankOnUpgradeScript::OnDisable() {
  for (const auto& ref : previewBullets)
    if (engine::GameObject* bullet = ref.get()) engine::Tweens().Kill(bullet->transform());
}

}  // namespace game
