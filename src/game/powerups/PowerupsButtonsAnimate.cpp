/*
 * Slides the powerup buttons from below into their resting places each time the holder is enabled.
 * The layout group is switched off first, the resting places are recorded once, and every slide
 * then starts and ends relative to them.
 */
#include "game/powerups/PowerupsButtonsAnimate.h"

#include "engine/GameObject.h"
#include "engine/TweenManager.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/session/RcPrefData.h"
#include "ui/HorizontalLayoutGroup.h"
#include "ui/RectTransform.h"
#include "ui/UITweens.h"
#include "ui/VerticalLayoutGroup.h"

namespace game {

void PowerupsButtonsAnimate::OnEnable() {
  // The powerup tutorial moves the buttons itself.
  const GameManager* gm = GameManager::Instance;
  // With no GameManager the level counts as 1, so the tutorial exit below does not apply.
  const int level = gm ? gm->_currentLevel : 1;
  if (!GameData::PowerupIconTutorialShown() && level == 2 && RcPrefData::TutorialEnabled()) return;

  if (ui::RectTransform* parent = _powerupParent.get()) {
    engine::GameObject& row = parent->gameObject();
    if (auto* h = row.GetComponent<ui::HorizontalLayoutGroup>()) {
      // An active layout group would place the buttons itself and fight the tweens.
      h->SetEnabled(false);
    } else if (auto* v = row.GetComponent<ui::VerticalLayoutGroup>()) {
      v->SetEnabled(false);
    }
  }

  // The arrays share one index with _rest. All slides start together; the longer durations make
  // the buttons arrive in turn, freeze first and shield last.
  const std::array<ui::RectTransform*, 3> rects{_freezeRect.get(), _bulletRect.get(), _shieldRect.get()};
  constexpr std::array<float, 3> durations{0.3f, 0.6f, 0.9f};
  if (!_restTaken) {
    for (size_t i = 0; i < rects.size(); ++i)
      if (rects[i]) _rest[i] = rects[i]->anchoredPosition;
    _restTaken = true;
  }
  for (size_t i = 0; i < rects.size(); ++i) {
    ui::RectTransform* rt = rects[i];
    if (!rt) continue;
    // A slide still running from an earlier enable would keep writing the same position.
    engine::Tweens().Kill(rt->transform());
    rt->anchoredPosition = _rest[i] - engine::Vec2{0, kSlideDistance};
    ui::UITweens::DOAnchorPos(*rt, _rest[i], durations[i]).SetUpdate(true);
  }
}

}  // namespace game
