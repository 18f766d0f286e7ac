#pragma once
// The skin purchase popup: the skin's icon and price and a buy button that runs the
// purchase it was given. It stays open after a purchase until closed.
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "render/Sprite.h"

namespace ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace ui

namespace game {

class BuyTankSkinScript : public engine::Behaviour {
 public:
  // The purchase is handed the popup's cost text, lock icon, star and buy button.
  using Callback = std::function<void(ui::Text*, engine::GameObject*, engine::GameObject*, engine::GameObject*)>;

  engine::Ref<ui::Image> _icon;
  engine::Ref<ui::Text> _cost;
  engine::Ref<engine::GameObject> _star, _lockIcon;
  engine::Ref<ui::Button> _skinBtn, _closeBtn;
  engine::Ref<ui::CanvasGroup> _group;
  Callback _callback;

  void SetPanel(render::Sprite icon, const std::string& cost, Callback callback);
  void BuyPressed();
  void ClosePressed();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
