/*
 * Moves a row of tank items sideways so that one is in the centre, and keeps their looks in line
 * with it. Opening the screen jumps to the stored tank through SetPositionDirectly; a drag goes
 * through OnPointerDown and OnDrag to Step, which slides. Both paths record _movedIndex, reset all
 * items, highlight the chosen one and then report it through EventHandler.
 */
#include "game/progression/HorizontalScrollCustom.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "game/progression/ShopTank.h"
#include "game/progression/TankItem.h"
#include "game/progression/TankKeys.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "render/Screen.h"
#include "ui/CanvasGroup.h"
#include "ui/PointerEventData.h"
#include "ui/RectTransform.h"
#include "ui/UITweens.h"

namespace game {

namespace {
constexpr float kLookSeconds = 0.2f;
constexpr const char* kScrollTag = "HorizontalScroll";

void SetLook(engine::GameObject& item, float alpha, float scale) {
  item.transform().SetLocalScale({scale, scale});
  if (auto* group = item.GetComponent<ui::CanvasGroup>()) group->alpha = alpha;
}
}  // namespace

size_t HorizontalScrollCustom::ItemCount() const {
  const ui::RectTransform* content = _ContentParent.get();
  return content ? content->gameObject().childCount() : 0;
}

void HorizontalScrollCustom::OnEnable() {
  _moveScroll = false;
  // Restores the resting place; SetPositionDirectly then overwrites x, so only the y of
  // _contentParentPos lasts.
  if (ui::RectTransform* content = _ContentParent.get()) content->anchoredPosition = _contentParentPos;
  SetPositionDirectly(TankKeys::Bounded(GameData::TankIndex(), ItemCount()));
}

void HorizontalScrollCustom::ShowInactiveLook() {
  ui::RectTransform* content = _ContentParent.get();
  if (!content) return;
  for (size_t i = 0; i < ItemCount(); ++i) {
    engine::GameObject& item = *content->gameObject().GetChild(i);
    // A highlight tween from the previous step may still be running and would overwrite the plain
    // look set next.
    world().tweens().Kill(&item);
    SetLook(item, _deactiveAlpha, _deactiveScale);
    if (auto* tank = item.GetComponent<TankItem>()) tank->EnableName(false);
    if (auto* plate = item.GetComponent<ShopTank>()) plate->EnableBg(false);
  }
}

void HorizontalScrollCustom::ShowActiveLook(int32_t index) {
  ui::RectTransform* content = _ContentParent.get();
  // An empty row, or an index outside it, highlights nothing.
  if (!content || index < 0 || static_cast<size_t>(index) >= ItemCount()) return;
  engine::GameObject& item = *content->gameObject().GetChild(static_cast<size_t>(index));
  if (auto* rect = item.GetComponent<ui::RectTransform>()) ui::UITweens::DOScale(*rect, _activeScale, kLookSeconds).SetUpdate(true);
  if (auto* group = item.GetComponent<ui::CanvasGroup>()) ui::UITweens::DOFade(*group, _activeAlpha, kLookSeconds).SetUpdate(true);
  if (auto* tank = item.GetComponent<TankItem>()) tank->EnableName(true);
  if (auto* plate = item.GetComponent<ShopTank>()) plate->EnableBg(true);
}

void HorizontalScrollCustom::SetPositionDirectly(int32_t index) {
  _movedIndex = index;
  ShowInactiveLook();
  if (ui::RectTransform* content = _ContentParent.get()) {
    world().tweens().Kill(&content->gameObject());
    // Index 2 gives -280 x 2 - 210 = -770 with the default step.
    content->anchoredPosition.x = -moveStep * static_cast<float>(index) - kFirstItemX;
  }
  ShowActiveLook(index);
  EventHandler::InvokeTankMoved(index);
}

void HorizontalScrollCustom::Step(int32_t direction) {
  const int32_t next = _movedIndex + direction;
  if (next < 0 || static_cast<size_t>(next) >= ItemCount()) return;
  _movedIndex = next;
  if (ui::RectTransform* content = _ContentParent.get()) {
    world().tweens().Kill(&content->gameObject());
    ui::UITweens::DOAnchorPosX(*content, -moveStep * static_cast<float>(next) - kFirstItemX, kLookSeconds)
        .SetUpdate(true);
  }
  // The reset comes first: it kills the item tweens and shrinks every item, which would undo the
  // highlight if it ran second.
  ShowInactiveLook();
  ShowActiveLook(next);
  EventHandler::InvokeTankMoved(next);
  // Ends the swipe, so further dragging is ignored until the next press.
  _moveScroll = false;
}

float HorizontalScrollCustom::ViewportX(const ui::PointerEventData& e) {
  // 270 on a screen 1080 wide gives 0.25, so a swipe needs the same share of the width at every
  // resolution.
  return e.position.x / static_cast<float>(render::Screen::width());
}

void HorizontalScrollCustom::OnPointerDown(ui::PointerEventData& e) {
  const engine::GameObject* hit = e.pointerCurrentRaycast.get();
  if (!hit || hit->tag() != kScrollTag) return;
  _startPos = ViewportX(e);
  _currentPos = _startPos;
  _moveScroll = true;
}

void HorizontalScrollCustom::OnDrag(ui::PointerEventData& e) {
  if (!_moveScroll) return;
  _currentPos = ViewportX(e);
  // Dragging right from 0.50 to 0.71 brings in the previous tank, dragging left the next.
  if (_currentPos - _startPos > kSwipeFraction) {
    Step(-1);
    // Matters when Step refused at an end of the row: the press stays live, and turning back is
    // measured from here. At the first tank, a drag to 0.71 and back to 0.50 steps to the second.
    _startPos = _currentPos;
  } else if (_startPos - _currentPos > kSwipeFraction) {
    Step(1);
    _startPos = _currentPos;
  }
}

void HorizontalScrollCustom::OnPointerUp(ui::PointerEventData&) { _moveScroll = false; }

}  // namespace game
