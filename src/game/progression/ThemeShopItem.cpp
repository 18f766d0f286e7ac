/*
 * Draws one theme of the grid and passes its clicks on. SetupThemeItem comes first, because it
 * sets the name and index that form the ownership key, and it settles free ownership before
 * drawing. UpdateSelectedItem then has to run before UpdateUnlockItem, which relies on the
 * selected flag it sets.
 */
#include "game/progression/ThemeShopItem.h"

#include "game/audio/SoundController.h"
#include "game/outcome/ScreenRefs.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "game/session/Utils.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

using screen_refs::SetShown;

bool ThemeShopItem::ItemUnlock() const { return GameData::IsThemeOwned(themeName, index); }
void ThemeShopItem::SetItemUnlock(bool owned) { GameData::SetThemeOwned(themeName, index, owned); }

void ThemeShopItem::SetupThemeItem(int32_t i, const ThemeData& themeData, int32_t defaultIndex) {
  index = i;
  _themeData = themeData;
  themeName = themeData.name;
  // The default theme is granted here only while it is also the selected one; otherwise it needs
  // isFree or a purchase.
  if (themeData.id == defaultIndex && themeData.id == GameData::SelectedTheme()) SetItemUnlock(true);
  screen_refs::SetText(_cost, Utils::ConvertNumber(themeData.coins));
  if (!ItemUnlock() && themeData.isFree) SetItemUnlock(true);
  if (ui::Image* image = _themeImage.get()) image->sprite = Utils::LoadSpriteFromResource(PreviewPath(themeData.spriteName));
  screen_refs::SetText(_name, themeData.displayName);
  UpdateSelectedItem();
  UpdateUnlockItem();
}

void ThemeShopItem::ShowPriceRow(bool shown) {
  ui::Text* cost = _cost.get();
  // Hiding the parent takes the whole price row away, not just the number.
  engine::Transform* row = cost ? cost->gameObject().transform().parent() : nullptr;
  SetShown(row ? &row->gameObject() : nullptr, shown);
}

void ThemeShopItem::UpdateSelectedItem() {
  // A selected theme that is not owned does not count, so it is drawn locked with its price.
  selected = _themeData.id == GameData::SelectedTheme() && ItemUnlock();
  SetShown(_lockSelectedBg, selected);
  if (!selected) return;
  if (ui::Image* badge = _lockSelectedBg.get()) badge->sprite = _selectedIcon;
  ShowPriceRow(false);
}

void ThemeShopItem::UpdateUnlockItem() {
  // The tick and the lock share one badge image. Going on for a selected, owned theme would hide
  // the tick just set.
  if (selected) return;
  const bool owned = ItemUnlock();
  SetShown(_lockSelectedBg, !owned);
  SetShown(_starIcon, !owned);
  ShowPriceRow(!owned);
  if (ui::Image* badge = _lockSelectedBg.get(); badge && !owned) badge->sprite = _lockedIcon;
}

void ThemeShopItem::OnClick() {
  SoundController::PlaySound(AudioType::Click);
  // Nothing changes here: listeners get the theme id and this item, and act on them.
  EventHandler::InvokeThemeItemClick(_themeData.id, this);
}

void ThemeShopItem::SetAsFirstSib() { gameObject().SetAsFirstSibling(); }

}  // namespace game
