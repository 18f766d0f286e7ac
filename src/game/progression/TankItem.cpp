/*
 * Binds one carousel entry to its tank and skin data and mirrors their stored state on screen.
 * SetTankItem has to come before the store accessors are of use, since they build their keys from
 * _tp and _index. The item keeps plain pointers into both tables, so the tables must outlive it
 * and must not move their entries.
 */
#include "game/progression/TankItem.h"

#include "game/analytics/FirebaseEventHandler.h"
#include "game/outcome/ScreenRefs.h"
#include "game/progression/TankKeys.h"
#include "game/progression/TankProperties.h"
#include "game/progression/TankSkinData.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/session/Utils.h"
#include "render/SpriteAtlas.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

using screen_refs::SetShown;
using screen_refs::SetText;

bool TankItem::ItemUnlock() const { return _tp && GameData::IsBool(TankKeys::Owned(_tp->name, _index)); }
void TankItem::SetItemUnlock(bool owned) {
  if (_tp) GameData::SetBool(TankKeys::Owned(_tp->name, _index), owned);
}
int32_t TankItem::UpgradeLevel() const { return _tp ? GameData::TankUpgradeLevel(_tp->name, _index) : 0; }
void TankItem::SetUpgradeLevel(int32_t level) {
  if (_tp) GameData::SetTankUpgradeLevel(_tp->name, _index, level);
}

int32_t TankItem::SelectedSkinIndex() const {
  if (!_tp || !_tankSkinData) return 0;
  return TankKeys::Bounded(GameData::GetInt(TankKeys::ChosenSkin(_tp->name, _index)), _tankSkinData->Skins.size());
}
void TankItem::SetSelectedSkinIndex(int32_t skin) {
  if (_tp) GameData::SetInt(TankKeys::ChosenSkin(_tp->name, _index), skin);
}

int32_t TankItem::PlayerLevel() { return GameManager::Instance ? GameManager::Instance->_currentLevel : 1; }

void TankItem::SetTankItem(const TankSkinData& skins, TankProperties& tank, int32_t index) {
  _name = tank.name;
  SetText(_tankName, _name);
  _tankSkinData = &skins;
  _tp = &tank;
  _index = index;
  // Copies the stored level into the shared table; _tp and _index must already be set, because
  // UpgradeLevel reads through them.
  tank.UpgradeLevel = UpgradeLevel();
  // Has to precede UpdateUnlockItem, or a free tank would show its lock on first use.
  if (tank.IsFree) SetItemUnlock(true);
  UpdateUnlockItem();
  ShowSkinIcon(SelectedSkinIndex());
}

// Leaves _tp null, which is how TankPanel recognises a coming-soon entry.
void TankItem::SetTankForComingSoon(render::Sprite comingSoon) {
  if (ui::Image* image = _tankImage.get()) image->sprite = comingSoon;
  _name = "COMING SOON";
  SetText(_tankName, _name);
  SetShown(_lock, false);
}

void TankItem::BuyNewTank() {
  if (!_tp) return;
  // Reaching the level is enough: with unlock level 5, level 4 gets the toast and level 5 unlocks.
  if (PlayerLevel() < _tp->UnlockLevel) {
    Utils::ShowToast("available at level " + std::to_string(_tp->UnlockLevel), 0.5f);
    return;
  }
  // Stored before the event goes out, because TankPanel::OnTankBought reads the ownership again.
  SetItemUnlock(true);
  UpdateUnlockItem();
  EventHandler::InvokeNewTankBought();
  if (FirebaseEventHandler* fa = FirebaseEventHandler::Instance())
    fa->FirebaseAnalyticEvent(AnalyticsEvent::special_tank_unlocked, AnalyticParameter::tank_name, _tp->name);
}

void TankItem::UpdateUnlockItem() { SetShown(_lock, _tp && !ItemUnlock()); }

void TankItem::UpdateTankSkin(int32_t skin) {
  SetSelectedSkinIndex(skin);
  ShowSkinIcon(SelectedSkinIndex());
}

void TankItem::ShowSkinIcon(int32_t skin) {
  ui::Image* image = _tankImage.get();
  // SelectedSkinIndex returns 0 even for an empty list, so emptiness is tested here before
  // indexing.
  if (!image || !_tankSkinData || _tankSkinData->Skins.empty()) return;
  image->sprite = render::SpriteAtlas::Default().Find(_tankSkinData->Skins[static_cast<size_t>(skin)].ShopIcon);
}

void TankItem::OnClick() { EventHandler::InvokeTankItemClick(_index, this); }

void TankItem::EnableName(bool shown) { SetShown(_tankName, shown); }

}  // namespace game
