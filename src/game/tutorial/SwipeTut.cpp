/*
 * Swings the hint's hand between two points with one endless tween, started on enable and killed
 * on disable.
 */
#include "game/tutorial/SwipeTut.h"

#include "engine/TweenManager.h"
#include "ui/RectTransform.h"

namespace game {

void SwipeTut::OnEnable() {
  ui::RectTransform* hand = _hand.get();
  const ui::RectTransform* from = p1.get();
  const ui::RectTransform* to = p2.get();
  if (!hand || !from || !to) return;
  hand->anchoredPosition.x = from->anchoredPosition.x;
  engine::Tweens()
      .To<float>(
          hand, [hand] { return hand->anchoredPosition.x; }, [hand](float x) { hand->anchoredPosition.x = x; },
          to->anchoredPosition.x, kLegTime)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetUpdate(true);
}

void SwipeTut::OnDisable() {
  // The tween never completes and its lambdas hold the raw `hand` pointer, so it must end here.
  if (ui::RectTransform* hand = _hand.get()) engine::Tweens().Kill(hand);
}

}  // namespace game
