/*
 * Runs one upgrade row, from the button press through payment to the refreshed labels. A press
 * with enough stars buys at once; otherwise the row records itself as the one waiting for a
 * rewarded ad, and the ad event later grants the level without payment. Stars, prices and stats
 * live in the shared game data, so rows learn of each other's purchases through the star event.
 * The waiting row is a static shared by all rows, which means one request can be pending at a
 * time.
 */
#include "game/progression/UpgradeScript.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/TweenManager.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/FirebaseEventHandler.h"
#include "game/audio/SoundController.h"
#include "game/menus/MenuController.h"
#include "game/progression/Costs.h"
#include "game/progression/UpgradeInfo.h"
#include "game/progression/UpgradeStats.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/session/SessionLinks.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace game {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

void UpgradeScript::OnEnable() {
  // The listeners hold a Ref and test it before use, so a click that arrives after the row is gone
  // does nothing.
  engine::Ref<UpgradeScript> self(this);
  if (ui::Button* b = _upgradeBtn.get()) b->onClick.AddListener([self] {
      if (self) self->CallApplyUpgrade();
    });
  if (ui::Button* b = _infoBtn.get()) b->onClick.AddListener([self] {
      if (self) self->OpenUpgradeInfo();
    });
  if (ui::Text* t = _costText.get()) t->text = std::to_string(Costs::GetCost(_upgradeType));
  if (ui::Text* t = _UpgradeLevelText.get()) t->text = "LEVEL " + std::to_string(UpgradeStats::Level(_upgradeType));
  EventHandler::UpgradeByAd.Subscribe(this, &UpgradeScript::UpgradeByAdCallback);
  EventHandler::UpdateStars.Subscribe(this, &UpgradeScript::UpdateStars);
  ApplyLook();
}

void UpgradeScript::OnDisable() {
  // OnEnable adds the listeners again each time; without this removal, a row enabled twice would
  // buy two levels with one press.
  if (ui::Button* b = _upgradeBtn.get()) b->onClick.RemoveAllListeners();
  if (ui::Button* b = _infoBtn.get()) b->onClick.RemoveAllListeners();
  EventHandler::UpgradeByAd.Unsubscribe(this, &UpgradeScript::UpgradeByAdCallback);
  EventHandler::UpdateStars.Unsubscribe(this, &UpgradeScript::UpdateStars);
}

// Uses the same comparison as ApplyUpgrade, so the star or ad icon agrees with what a press will
// do. A balance equal to the price is enough.
bool UpgradeScript::Affordable() const { return GameData::Stars() >= Costs::GetCost(_upgradeType); }

void UpgradeScript::ApplyLook() {
  const bool affordable = Affordable();
  SetShown(_starIcon, affordable);
  if (ui::Text* t = _costText.get()) t->gameObject().SetActive(affordable);
  SetShown(_adIcon, !affordable);
}

// The event's amount is not used; ApplyLook reads the stored balance again.
void UpgradeScript::UpdateStars(int32_t /*stars*/) { ApplyLook(); }

void UpgradeScript::CallApplyUpgrade() {
  SoundController::PlaySound(AudioType::Click);
  ApplyUpgrade(_upgradeType, false);
}

void UpgradeScript::ApplyUpgrade(UpgradeType type, bool directApply) {
  // A type outside the enumeration has no stat, and its price of -1 would pay a star.
  if (UpgradeTypeName(type).empty()) return;
  const int32_t price = Costs::GetCost(type);
  GameData::SetUpgradeTutorialShownLevelComplete(true);
  if (ui::Text* t = _UpgradeLevelText.get()) {
    // Stopping a punch midway would leave the text at whatever size it had reached, so the scale
    // goes back to 1 before another one starts.
    engine::Tweens().Kill(t->transform());
    t->transform().SetLocalScale({1, 1});
  }
  // Check, change, pay and raise the price in one go, so the frame's store transaction
  // holds the whole purchase or none of it.
  if (GameData::Stars() >= price || directApply) {
    // The stat is changed before the price is raised and the labels are written, so the level text
    // below reads the new level.
    UpgradeStats::Apply(type);
    // With 120 stars and a price of 100, 20 remain. The lower bound of zero keeps a negative
    // stored price from adding stars.
    if (!directApply) GameData::SetStars(GameData::Stars() - std::max(price, 0));
    // A level granted by an ad raises the price as well, exactly like a paid one.
    Costs::SetCost(type, Costs::NextPrice(price));
    if (ui::Text* t = _costText.get()) t->text = std::to_string(Costs::GetCost(type));
    if (ui::Text* t = _UpgradeLevelText.get()) t->text = "LEVEL." + std::to_string(UpgradeStats::Level(type));
    PunchLevelText();
    // A tank destroyed with the revive screen open stays destroyed: the new maximum is
    // in the store and the revive restores it.
    if (type == UpgradeType::HEALTH)
      if (GameManager* gm = GameManager::Instance; gm && gm->_PlayerIsLiving) gm->ResetHealth();
    // Sent after the price has risen, so this row's UpdateStars compares the new balance with the
    // new price.
    EventHandler::InvokeStars(GameData::Stars());
    // Event and Task have a value for each enumerated type, and other types returned at the top;
    // that is what allows both results to be dereferenced unchecked. A new upgrade type needs an
    // entry in both.
    if (FirebaseEventHandler* fa = FirebaseEventHandler::Instance())
      fa->FirebaseAnalyticEvent(*UpgradeStats::Event(type), AnalyticParameter::coin_count, GameData::Stars());
    SessionLinks::Get().UpdateTask(*UpgradeStats::Task(type));
    ApplyLook();
  } else {
    RequestAd();
  }
  // Reached on both branches, so a listener must not take this event as proof that a level was
  // bought: it also follows a mere ad request.
  EventHandler::InvokeUpgradePerformed();
}

void UpgradeScript::RequestAd() {
  // Both marks are set before the ad is started, because TakeAdReward compares them when the
  // reward event comes. A later request from another row replaces this one.
  _adRow = this;
  if (GameManager* gm = GameManager::Instance) gm->_upgradeByAdType = _upgradeType;
  if (AdsManager* ads = AdsManager::Instance()) ads->LoadAndShowRewardAd(AdTypeEnum::RewardedForUpgrade, [](bool) {});
}

void UpgradeScript::PunchLevelText() {
  ui::Text* t = _UpgradeLevelText.get();
  if (!t) return;
  // Runs on real time so that it also plays while the game is paused, and ends by setting the
  // scale to exactly 1.
  engine::Tweens().DOPunchScale(t->transform(), {0.2f, 0.2f}, 0.3f, 10, 1).SetUpdate(true).OnComplete(
      [ref = engine::Ref<ui::Text>(t)] {
        if (ui::Text* l = ref.get()) l->transform().SetLocalScale({1, 1});
      });
}

bool UpgradeScript::TakeAdReward() {
  // Every enabled row hears the ad event, and this test lets only the requesting row through. A
  // type mismatch leaves the request in place; success clears it before the level is applied, so a
  // repeated event grants nothing more.
  if (_adRow.get() != this) return false;
  const GameManager* gm = GameManager::Instance;
  if (gm && gm->_upgradeByAdType != _upgradeType) return false;
  _adRow = nullptr;
  return true;
}

void UpgradeScript::UpgradeByAdCallback() {
  if (TakeAdReward()) ApplyUpgrade(_upgradeType, true);
}

UpgradeInfo* UpgradeScript::Popup() const {
  if (UpgradeInfo* info = _upgradeInfo.get()) return info;
  MenuController* mc = MenuController::Instance();
  return mc ? mc->GetMenuAs<UpgradeInfo>(MenuType::UpgradeInfo) : nullptr;
}

void UpgradeScript::SetUpgradeInfo() {
  UpgradeInfo* info = Popup();
  if (!info) return;
  // The label's own text is passed on, so the popup repeats what the row shows; a row without the
  // label asks Costs instead.
  const std::string cost = _costText ? _costText->text : std::to_string(Costs::GetCost(_upgradeType));
  const std::string level = _UpgradeLevelText ? _UpgradeLevelText->text : std::string();
  info->SetInfo(cost, _upgradeType, level, this);
}

void UpgradeScript::OpenUpgradeInfo() {
  // Filled before it is opened: SetInfo stores the type on a popup that is still inactive, and the
  // popup's OnEnable then draws that type.
  if (Popup() && _costText && _UpgradeLevelText) SetUpgradeInfo();
  if (MenuController* mc = MenuController::Instance()) mc->OpenMenu(MenuType::UpgradeInfo);
  if (FirebaseEventHandler* fa = FirebaseEventHandler::Instance())
    fa->FirebaseAnalyticEvent(AnalyticsEvent::info, AnalyticParameter::info_type, UpgradeTypeName(_upgradeType));
}

}  // namespace game
