/*
 * Sells a tank's special levels one after another for medals and keeps the panel in step. Enabling
 * the panel loads the prices, and choosing a tank redraws its name, marks and button; the two may
 * come in either order, because each one refreshes the button's price. A purchase pays, stores the
 * level on the tank, announces both changes and then redraws only what moved. The stored level
 * alone decides which price applies and whether the button is still offered.
 */
#include "game/progression/UpgradeSpecialTank.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/TweenManager.h"
#include "game/audio/SoundController.h"
#include "game/progression/SpecialUpgradeReport.h"
#include "game/progression/TankItem.h"
#include "game/progression/TankProperties.h"
#include "game/progression/UpgardeData.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "game/session/RcPrefData.h"
#include "game/session/Utils.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

namespace {

void SetText(const engine::Ref<ui::Text>& t, const std::string& text) {
  if (ui::Text* label = t.get()) label->text = text;
}

void SetShown(const engine::Ref<engine::GameObject>& o, bool shown) {
  if (engine::GameObject* object = o.get()) object->SetActive(shown);
}

}  // namespace

void UpgradeSpecialTank::OnEnable() {
  engine::Ref<UpgradeSpecialTank> self(this);
  if (ui::Button* b = _upgradeButton.get()) b->onClick.AddListener([self] {
      if (self) self->UpgradeTank();
    });
  // Read again at each enabling, so a price document that arrived in the meantime takes effect the
  // next time the panel opens.
  const std::array<int32_t, 3> prices = UpgardeData::Prices(RcPrefData::SpecialUpgradeCosts());
  _upgrade1Cost = prices[0];
  _upgrade2Cost = prices[1];
  _upgrade3Cost = prices[2];
  SetText(_cost1, std::to_string(_upgrade1Cost));
  SetText(_cost2, std::to_string(_upgrade2Cost));
  SetText(_cost3, std::to_string(_upgrade3Cost));
  // If a tank was set before the panel was enabled, its button still carries the price from before
  // this load.
  if (const TankItem* item = _tankItem.get()) ShowNextPrice(item->UpgradeLevel());
}

void UpgradeSpecialTank::OnDisable() {
  if (ui::Button* b = _upgradeButton.get()) b->onClick.RemoveAllListeners();
}

// Takes the level being bought, not the one owned. Anything other than 1 or 2 gets the third
// price, so callers first check that the owned level is below kLevels.
int32_t UpgradeSpecialTank::PriceFor(int32_t nextLevel) const {
  return nextLevel == 1 ? _upgrade1Cost : (nextLevel == 2 ? _upgrade2Cost : _upgrade3Cost);
}

void UpgradeSpecialTank::ShowNextPrice(int32_t level) {
  // At the last level there is no next price; the text stays as it was, and ShowMaxed hides the
  // decorations.
  if (level < kLevels) SetText(_buttonPrice, std::to_string(PriceFor(level + 1)));
}

void UpgradeSpecialTank::ShowMaxed(bool maxed) {
  if (ui::Button* b = _upgradeButton.get()) b->interactable = !maxed;
  for (const auto& d : _buttonDecorations) SetShown(d, !maxed);
  SetText(_buttonLabel, maxed ? "MAXED OUT" : "UPGRADE");
}

void UpgradeSpecialTank::DrawMarks(int32_t level) {
  // Level 2 ticks marks 0 and 1 and leaves mark 2 empty. The empty mark stays on beneath a tick.
  for (int i = 0; i < kLevels; ++i) {
    SetShown(_upgradeLevels[static_cast<size_t>(i)].empty, true);
    SetShown(_upgradeLevels[static_cast<size_t>(i)].tick, i < level);
  }
}

void UpgradeSpecialTank::PopTick(int32_t level) {
  // Levels count from 1 and marks from 0, so a level outside 1 to 3 would index past the array.
  if (level < 1 || level > kLevels) return;
  engine::GameObject* tick = _upgradeLevels[static_cast<size_t>(level - 1)].tick.get();
  if (!tick) return;
  // DrawMarks must already have made the tick visible; here it only grows from nothing to full
  // size, slightly overshooting on the way.
  tick->transform().SetLocalScale({0, 0});
  engine::Tweens().DOScale(tick->transform(), 1, 0.2f).SetEase(engine::Ease::OutBack).SetUpdate(true);
}

void UpgradeSpecialTank::SetUpgradeSpecialTank(TankItem* tankItem, render::Sprite tankImage, int32_t currentTankIndex) {
  _tankItem = tankItem;
  _currentTankIndex = currentTankIndex;
  if (ui::Image* img = _tankImage.get()) img->sprite = tankImage;
  const TankProperties* tp = tankItem ? tankItem->GetTankProp() : nullptr;
  SetText(_name, tankItem ? tankItem->GetTankName() : std::string());
  if (tp) {
    SetText(_upgrade_1, tp->upgradeTexts[0]);
    SetText(_upgrade_2, tp->upgradeTexts[1]);
    SetText(_upgrade_3, tp->upgradeTexts[2]);
  }
  const int32_t level = tankItem ? tankItem->UpgradeLevel() : 0;
  // Also run for a tank that is not maxed, to undo the disabled button and label a maxed tank may
  // have left behind.
  ShowMaxed(level >= kLevels);
  ShowNextPrice(level);
  DrawMarks(level);
}

void UpgradeSpecialTank::UpgradeTank() {
  SoundController::PlaySound(AudioType::Click);
  TankItem* item = _tankItem.get();
  if (!item) return;
  const int32_t level = item->UpgradeLevel();
  // Tested again even though a maxed tank's button is off, because PriceFor would otherwise charge
  // the third price for a fourth level.
  if (level >= kLevels) return;
  // Check, pay and raise the level together, so the frame's store transaction holds the
  // whole purchase.
  const int32_t price = PriceFor(level + 1);
  if (GameData::Medals() < price) {
    Utils::ShowToast("not enough medals", 0.5f);
    return;
  }
  // With 600 medals and level 1 owned, the price is 500: 100 medals remain, the level becomes 2
  // and the button goes on to the third price.
  GameData::SetMedals(GameData::Medals() - price);
  EventHandler::InvokeMedals(GameData::Medals());
  const int32_t next = level + 1;
  item->SetUpgradeLevel(next);
  // The tank's properties carry their own copy of the level, which is brought up to date before
  // the tank-change event goes out.
  if (TankProperties* tp = item->GetTankProp()) tp->UpgradeLevel = next;
  EventHandler::InvokeTankChange(GameData::TankSkinIndex());
  DrawMarks(next);
  SpecialUpgradeReport::Send(next);
  PopTick(next);
  if (next < kLevels) {
    ShowNextPrice(next);
  } else {
    ShowMaxed(true);
  }
}

}  // namespace game
