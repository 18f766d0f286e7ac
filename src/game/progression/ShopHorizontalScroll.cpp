/*
 * Slides a row of equally wide pages and keeps the tab buttons or the heading in step. SetContent
 * sizes the pages and starts FinishLayout, which sets _contentInit; ShowOpeningPage, started at
 * every enable, waits for that flag before it jumps to a page. SwitchToIndex animates later
 * changes, with _moving blocking a second one meanwhile. Pages are all activated for a move, and
 * HideAllBut then leaves just the chosen one.
 */
#include "game/progression/ShopHorizontalScroll.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/CoroutineWaits.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "game/analytics/FirebaseEventHandler.h"
#include "game/audio/SoundController.h"
#include "game/outcome/ScreenRefs.h"
#include "game/progression/ShopMenuScript.h"
#include "ui/Button.h"
#include "ui/HorizontalLayoutGroup.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"
#include "ui/UITweens.h"

namespace game {

namespace {
constexpr float kLayoutSettleSeconds = 0.1f;
constexpr std::array<const char*, 3> kHeadings{"TANKS", "UPGRADE", "SHOP"};
constexpr std::array<AnalyticsEvent, 3> kTabEvents{AnalyticsEvent::tanks_btn, AnalyticsEvent::upgrade_btn,
                                                   AnalyticsEvent::shop_btn};
}  // namespace

size_t ShopHorizontalScroll::PageCount() const {
  const ui::RectTransform* pager = _rectTransform.get();
  return pager ? pager->gameObject().childCount() : 0;
}

void ShopHorizontalScroll::SetContent() {
  ui::RectTransform* pager = _rectTransform.get();
  if (!pager) return;
  engine::Transform* parent = pager->gameObject().transform().parent();
  const auto* parentRect = parent ? parent->gameObject().GetComponent<ui::RectTransform>() : nullptr;
  // A missing parent rect counts as width 0, so the pages then get kMinPageWidth.
  const float width = std::max(parentRect ? parentRect->rect().w : 0.0f, kMinPageWidth);
  ScreenSize.x = width;
  for (size_t i = 0; i < PageCount(); ++i)
    if (auto* page = pager->gameObject().GetChild(i)->GetComponent<ui::RectTransform>()) {
      page->sizeDelta.x = width;
      ScreenSize.y = page->sizeDelta.y;
    }
  pager->anchoredPosition.x = 0;
  _offset = 0;
  StartCoroutine(FinishLayout());
}

engine::Coroutine ShopHorizontalScroll::FinishLayout() {
  co_await engine::WaitForSecondsRealtime(kLayoutSettleSeconds);
  co_await engine::WaitForSecondsRealtime(kLayoutSettleSeconds);
  // The group has had 0.2 s to place the pages. It is switched off before any page is hidden, as
  // it could otherwise rearrange the row.
  if (ui::HorizontalLayoutGroup* layout = _horizontalLayoutGroup.get()) layout->SetEnabled(false);
  HideAllBut(0);
  // Releases ShowOpeningPage; set earlier, the opening page could be shown and then hidden again
  // by HideAllBut(0).
  _contentInit = true;
}

void ShopHorizontalScroll::OnEnable() { StartCoroutine(ShowOpeningPage()); }

engine::Coroutine ShopHorizontalScroll::ShowOpeningPage() {
  co_await engine::WaitUntil([this] { return _contentInit; });
  // The sign is dropped: -1 opens page 1.
  const int32_t page = std::abs(ShopMenuScript::OpeningIndex);
  if (static_cast<size_t>(page) >= PageCount()) co_return;
  ActivatePages();
  if (ui::RectTransform* pager = _rectTransform.get()) pager->anchoredPosition.x = PageX(page);
  _page = page;
  HideAllBut(page);
  MarkTab(page);
}

void ShopHorizontalScroll::ActivatePages() {
  ui::RectTransform* pager = _rectTransform.get();
  if (!pager) return;
  for (size_t i = 0; i < PageCount(); ++i) pager->gameObject().GetChild(i)->SetActive(true);
}

void ShopHorizontalScroll::HideAllBut(int32_t page) {
  ui::RectTransform* pager = _rectTransform.get();
  if (!pager) return;
  for (size_t i = 0; i < PageCount(); ++i) pager->gameObject().GetChild(i)->SetActive(static_cast<int32_t>(i) == page);
}

void ShopHorizontalScroll::MarkTab(int32_t page) {
  if (ui::Text* heading = _headingText.get()) {
    // A negative page turns into a huge number in the cast and fails this test too, leaving the
    // heading text as it was.
    if (static_cast<size_t>(page) < kHeadings.size()) heading->text = kHeadings[static_cast<size_t>(page)];
    if (engine::Transform* parent = heading->gameObject().transform().parent()) parent->gameObject().SetActive(true);
    // The heading takes the place of the tabs: they are hidden and the loop below is skipped.
    for (const auto& tab : _optionBtns) screen_refs::SetShown(tab, false);
    return;
  }
  for (size_t i = 0; i < _optionBtns.size(); ++i) {
    ui::Button* tab = _optionBtns[i].get();
    if (!tab) continue;
    screen_refs::SetShown(_optionBtns[i], true);
    auto* rect = tab->gameObject().GetComponent<ui::RectTransform>();
    // Stops a bounce still running from an earlier choice, which would fight the scale set below.
    if (rect) world().tweens().Kill(&rect->gameObject());
    auto* image = tab->gameObject().GetComponent<ui::Image>();
    const bool chosen = static_cast<int32_t>(i) == page;
    if (image) image->sprite = chosen ? _selectedSprite : _unSelectedSprite;
    if (!rect) continue;
    rect->gameObject().transform().SetLocalScale({1, 1});
    if (chosen) {
      rect->gameObject().transform().SetLocalScale({0.85f, 0.85f});
      ui::UITweens::DOScale(*rect, 1, 0.4f).SetEase(engine::Ease::OutBounce).SetUpdate(true);
    }
  }
}

void ShopHorizontalScroll::SwitchToIndex(int32_t page) {
  SoundController::PlaySound(AudioType::Click);
  // The click sounds even for a page that is out of range or asked for during a slide; the request
  // itself is dropped.
  if (page < 0 || static_cast<size_t>(page) >= PageCount() || _moving) return;
  ui::RectTransform* pager = _rectTransform.get();
  if (!pager) return;
  // Set after the pager's null check: the slide's completion clears it, so a return between here
  // and the tween would leave the tabs blocked.
  _moving = true;
  // Pages between the old and the new one pass through view, so they must be active during the
  // slide.
  ActivatePages();
  MarkTab(page);
  if (auto* scroll = pager->gameObject().GetChild(static_cast<size_t>(page))->GetComponentInChildren<ui::ScrollRect>()) {
    // The page opens at its start; StopMovement keeps leftover scrolling from carrying it away
    // again.
    if (ui::RectTransform* content = scroll->content.get()) content->anchoredPosition = {0, 0};
    scroll->StopMovement();
  }
  _page = page;
  ui::UITweens::DOAnchorPosX(*pager, PageX(page), _movementTime).SetUpdate(true).OnComplete([this, page] {
    HideAllBut(page);
    _moving = false;
  });
  // A fourth page would slide as usual but send no event, as kTabEvents has three entries.
  if (static_cast<size_t>(page) < kTabEvents.size()) FirebaseEventHandler::Send(kTabEvents[static_cast<size_t>(page)]);
}

}  // namespace game
