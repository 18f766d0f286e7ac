#pragma once
// One skin button of the garage: the chosen skin reads "In Use", another owned skin is
// plain, a skin not owned shows its price with a star and a lock. Pressing an owned skin
// picks it; pressing another opens the purchase popup.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "render/Sprite.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace game {

class BuyTankSkinScript;

class TankSkinObject : public engine::Behaviour {
 public:
  engine::Ref<ui::Image> _icon, _bg;
  engine::Ref<ui::Text> _cost;
  engine::Ref<engine::GameObject> _star, _lockIcon;
  engine::Ref<ui::Button> _skinBtn;
  render::Sprite _selected, _disSelected;
  engine::Ref<BuyTankSkinScript> _buyPopup;
  int32_t Index = 0;
  int32_t TankIndex = 0;
  int32_t _costVal = 0;
  render::Sprite _iconSprite;

  bool unlocked() const;
  void setUnlocked(bool owned);

  void SetTankSkin(int32_t index, int32_t tankSkinIndex, int32_t tankIndex, render::Sprite icon, int32_t cost,
                   BuyTankSkinScript* buyPopup);
  void OnSkinPressed();
  // The popup's buy button: pays and owns the skin within this frame, or only the toast
  // "Not Enough Stars" when the balance is short.
  void Purchase(ui::Text* cost, engine::GameObject* lock, engine::GameObject* star, engine::GameObject* buyButton);

  void Start() override;
};

}  // namespace game
