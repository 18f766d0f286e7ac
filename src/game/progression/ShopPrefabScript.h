#pragma once
// The holder of the theme grid: a scrolling content whose grid layout places the items.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace ui {
class GridLayoutGroup;
}

namespace game {

class ShopPrefabScript : public engine::Behaviour {
 public:
  engine::Ref<ui::GridLayoutGroup> _contentParent;

  void AddChildItems(engine::GameObject& item);
  void SetChildSize(engine::Vec2 size);
  // y = 0 keeps the current vertical spacing.
  void SetSpacing(float x, float y);
  // Puts the selected theme's item first.
  void SetActiveThemeInChildren();

  void OnEnable() override;
};

}  // namespace game
