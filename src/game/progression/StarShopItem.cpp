/*
 * Shows one star offer and keeps its remaining-ads counter in the preferences. SetUpItem has to
 * run first, because the counter's key is the id it copies.
 */
#include "game/progression/StarShopItem.h"

#include "engine/Format.h"
#include "game/outcome/ScreenRefs.h"
#include "game/session/EventHandler.h"
#include "game/session/PrefAccess.h"
#include "game/session/Utils.h"

namespace game {

int32_t StarShopItem::AdsNeeded() const { return prefs::Int(_diamondData.id, _diamondData.adCount); }
// Stores the count only; the label changes when UpdateWatchAdTxt is called afterwards.
void StarShopItem::SetAdsNeeded(int32_t count) { prefs::SetInt(_diamondData.id, count); }

void StarShopItem::SetUpItem(int32_t i, const StarData& data) {
  _index = i;
  _diamondData = data;
  screen_refs::SetText(rewardTxt, Utils::ConvertNumber(data.rewardAmount));
  UpdateWatchAdTxt();
}

void StarShopItem::OnClick() { EventHandler::InvokeStarItemClick(_index, this); }

void StarShopItem::UpdateWatchAdTxt() { screen_refs::SetText(watchAdTxt, engine::Format("X {0}", AdsNeeded())); }

}  // namespace game
