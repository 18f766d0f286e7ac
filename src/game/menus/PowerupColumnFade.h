#pragma once
// Keeps a powerup column from hiding the play: while a rock, a boss bomb or the boss
// passes under the column it fades to 35 %, and comes back once the way is clear. The
// fade runs in real time (a slowed game still sees it) and only changes how the column
// looks: its buttons keep working.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace ui {
class CanvasGroup;
}

namespace game {

class EnemyHelicopterScript;

class PowerupColumnFade : public engine::Behaviour {
 public:
  static constexpr float kFadedAlpha = 0.35f;
  static constexpr float kFadeSeconds = 0.15f;

  // The column's own group (the powerups' shared group belongs to the tutorial).
  engine::Ref<ui::CanvasGroup> _group;

  // Whether something to be seen is under the column now.
  bool SomethingUnder();

  void LateUpdate() override;

 private:
  bool Under(const engine::Rect& column, const engine::GameObject& thing) const;

  std::vector<engine::GameObject*> found_;  // reused every frame
  engine::Ref<EnemyHelicopterScript> boss_;
};

}  // namespace game
