/*
 * Copies the session's boss health into the fill sprite's width and position once a frame.
 */
#include "game/boss/BossHealthBar.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "game/session/GameManager.h"
#include "render/SpriteRenderer.h"

namespace game {

void BossHealthBar::LateUpdate() {
  render::SpriteRenderer* bar = fill.get();
  const GameManager* gm = GameManager::Instance;
  if (!bar || !gm) return;
  // NaN is tested first because clamp would pass it through.
  const float share = std::isnan(gm->_currentBossHealthPercentage) ? 0 : std::clamp(gm->_currentBossHealthPercentage, 0.0f, 1.0f);
  // With size.x 1 and share 0.25, the width is 0.25 and x is -0.375.
  bar->size = {size.x * share, size.y};
  bar->SetEnabled(share > 0);
  // The bar keeps its left end.
  bar->transform().SetLocalPosition({-size.x * (1 - share) * 0.5f, 0});
}

}  // namespace game
