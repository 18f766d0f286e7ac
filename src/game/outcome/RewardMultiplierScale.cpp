/*
 * Swings an arrow between the two end marks and turns the place where it is stopped into a zone
 * number. OnEnable needs the arrow and both end marks, or nothing moves.
 */
#include "game/outcome/RewardMultiplierScale.h"

#include "engine/Ease.h"
#include "ui/RectTransform.h"
#include "ui/UITweens.h"

namespace game {

void RewardMultiplierScale::OnEnable() {
  ui::RectTransform* arrow = _arrow.get();
  ui::RectTransform* start = _positions[0].get();
  ui::RectTransform* end = _positions[5].get();
  if (!arrow || !start || !end) return;
  arrow->anchoredPosition.x = start->anchoredPosition.x;
  _motion = ui::UITweens::DOAnchorPosX(*arrow, end->anchoredPosition.x, kLegSeconds)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetUpdate(true);
}

void RewardMultiplierScale::OnDisable() { _motion.Kill(); }

int RewardMultiplierScale::MultiplyBtnPressed() {
  // The tween is stopped before the position is read, so the zone matches where the arrow stays.
  _motion.Kill();
  ui::RectTransform* arrow = _arrow.get();
  return arrow ? ZoneAt(arrow->anchoredPosition.x) : 0;
}

// An arrow exactly on an inner mark belongs to the next zone. With marks at 250, 150, 50, -50,
// -150 and -250, x = 50 fails the first two tests and gives 3; x = -250 still gives 5.
int RewardMultiplierScale::ZoneAt(float x) const {
  std::array<float, 6> mark{};
  for (size_t i = 0; i < mark.size(); ++i) {
    const ui::RectTransform* m = _positions[i].get();
    if (!m) return 0;
    mark[i] = m->anchoredPosition.x;
  }
  if (x > mark[1]) return 1;
  if (x > mark[2]) return 2;
  if (x > mark[3]) return 3;
  if (x > mark[4]) return 4;
  if (x >= mark[5]) return 5;
  return 0;
}

}  // namespace game
