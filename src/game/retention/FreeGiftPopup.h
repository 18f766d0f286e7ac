#pragma once
// The free gift popup (MenuType::FreeGift): a box shakes, its lid flies open and the
// present rises out of it, in real time. Until the reveal ends neither the close
// button nor the back key closes it.
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "game/menus/Menu.h"

namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui

namespace game {

class ScaleAnimationDailyReward;

class FreeGiftPopup : public Menu {
 public:
  engine::Ref<ui::Image> _closeBtnIcon;
  engine::Ref<ui::Image> _giftIcon;
  engine::Ref<ui::Image> _rays;
  engine::Ref<ui::Text> _giftName, _giftQuantity;
  engine::Ref<ui::Button> _closeButton;
  engine::Ref<ui::RectTransform> _cap, _box;
  engine::Vec2 _capPos1{}, _capPos2{};
  engine::Ref<ui::RectTransform> _particals;
  // The texts, close button and rays start at this colour's opacity (in their own colours).
  engine::Color _textStartCol{1, 1, 1, 0};
  engine::Ref<ScaleAnimationDailyReward> _scaleAnim;
  bool animationComplete = false;

  void SetFreeGiftPopup(const std::string& name, const std::string& sprite, const std::string& quantity);
  void Close();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Reset();
  // The close button's label: it appears with the button.
  ui::Text* CloseLabel() const;
  void Reveal();

  engine::Sequence _seq;
};

}  // namespace game
