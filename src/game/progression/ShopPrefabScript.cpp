/*
 * Gives the theme grid's owner a few calls to fill it, set its cell size and spacing, and bring
 * the selected item to the front. Each call does nothing when the grid reference is empty, and
 * enabling the object moves the content back to its start position.
 */
#include "game/progression/ShopPrefabScript.h"

#include "game/progression/ThemeShopItem.h"
#include "ui/GridLayoutGroup.h"
#include "ui/RectTransform.h"

namespace game {

void ShopPrefabScript::OnEnable() {
  if (ui::GridLayoutGroup* grid = _contentParent.get())
    if (auto* rect = grid->gameObject().GetComponent<ui::RectTransform>()) rect->anchoredPosition = {0, 0};
}

void ShopPrefabScript::AddChildItems(engine::GameObject& item) {
  if (ui::GridLayoutGroup* grid = _contentParent.get()) item.SetParent(&grid->gameObject(), false);
}

void ShopPrefabScript::SetChildSize(engine::Vec2 size) {
  if (ui::GridLayoutGroup* grid = _contentParent.get()) grid->cellSize = size;
}

void ShopPrefabScript::SetSpacing(float x, float y) {
  ui::GridLayoutGroup* grid = _contentParent.get();
  if (!grid) return;
  grid->spacing = {x, y == 0 ? grid->spacing.y : y};
}

void ShopPrefabScript::SetActiveThemeInChildren() {
  ui::GridLayoutGroup* grid = _contentParent.get();
  if (!grid) return;
  engine::GameObject& content = grid->gameObject();
  for (size_t i = 0; i < content.childCount(); ++i) {
    ThemeShopItem* item = content.GetChild(i)->GetComponent<ThemeShopItem>();
    if (item && item->selected) {
      // Moving a child changes the order being walked, so the loop ends here; only the first
      // selected item is moved.
      item->SetAsFirstSib();
      return;
    }
  }
}

}  // namespace game
