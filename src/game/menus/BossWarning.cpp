/*
 * Shows a pulsing panel from the start of the spawner's boss stage until its helicopter first
 * becomes active.
 */
#include "game/menus/BossWarning.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/meteors/MeteorSpawner.h"
#include "ui/CanvasGroup.h"

namespace game {

void BossWarning::Update() {
  const MeteorSpawner* spawner = MeteorSpawner::Instance;
  const bool stage = spawner && spawner->_enemyLevelActive;
  const engine::GameObject* helicopter = spawner ? spawner->enemy.get() : nullptr;
  // The flag stays set while the stage lasts, so a helicopter switched off between passes does not
  // bring the warning back.
  if (!stage) _helicopterSeen = false;
  else if (helicopter && helicopter->activeInHierarchy()) _helicopterSeen = true;
  const bool show = stage && !_helicopterSeen;
  engine::GameObject* panel = _panel.get();
  if (panel && panel->activeSelf() != show) panel->SetActive(show);
  if (ui::CanvasGroup* group = _group.get(); group && show) {
    // The cosine is mapped to 0..1, so alpha runs between kFaintest and 1.
    const float wave = 0.5f + 0.5f * std::cos(6.2831853f * kPulseRate * engine::Time::unscaledTime());
    group->alpha = kFaintest + (1.0f - kFaintest) * wave;
  }
}

}  // namespace game
