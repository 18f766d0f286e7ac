#pragma once
// The shop's pager: its pages (TANKS, UPGRADE, SHOP) side by side, one page wide each,
// sliding between them from the tab buttons. Only the page shown stays active.
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Coroutine.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "render/Sprite.h"

namespace ui {
class Button;
class HorizontalLayoutGroup;
class RectTransform;
class Text;
}  // namespace ui

namespace game {

class ShopHorizontalScroll : public engine::Behaviour {
 public:
  static constexpr float kMinPageWidth = 1080;

  render::Sprite _selectedSprite, _unSelectedSprite;
  float _movementTime = 0.5f;
  std::vector<engine::Ref<ui::Button>> _optionBtns;
  engine::Ref<ui::Text> _headingText;
  engine::Ref<ui::HorizontalLayoutGroup> _horizontalLayoutGroup;
  engine::Ref<ui::RectTransform> _rectTransform;
  float _offset = 0;
  engine::Vec2 ScreenSize{};
  bool _moving = false;
  bool _contentInit = false;

  void SetContent();
  void SwitchToIndex(int32_t page);
  // The page showing (the last one switched to).
  int32_t CurrentPage() const { return _page; }
  size_t PageCount() const;

  void OnEnable() override;

 private:
  engine::Coroutine FinishLayout();
  engine::Coroutine ShowOpeningPage();
  void ActivatePages();
  void HideAllBut(int32_t page);
  void MarkTab(int32_t page);
  float PageX(int32_t page) const { return _offset - ScreenSize.x * static_cast<float>(page); }

  int32_t _page = 0;
};

}  // namespace game
