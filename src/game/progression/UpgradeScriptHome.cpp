/*
 * Extends the basic row with the home screen's level labels and motion. Each override lets the
 * base class do the buying and the star or ad switch first, then adjusts its own texts on top. The
 * labels are also rewritten on the shared upgrade event, so a purchase made through another row
 * reaches this one too.
 */
#include "game/progression/UpgradeScriptHome.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/TweenManager.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuController.h"
#include "game/progression/UpgradeStats.h"
#include "game/session/EventHandler.h"
#include "ui/Text.h"

namespace game {

void UpgradeScriptHome::OnEnable() {
  UpgradeScript::OnEnable();
  RefreshTexts();
  if (ui::Text* t = _costText.get()) t->gameObject().SetActive(Affordable());
  EventHandler::UpgradePerformed.Subscribe(this, &UpgradeScriptHome::RefreshTexts);
}

void UpgradeScriptHome::OnDisable() {
  UpgradeScript::OnDisable();
  // Stops a bounce still in progress, so no tween keeps scaling a disabled row.
  engine::Tweens().Kill(transform());
  EventHandler::UpgradePerformed.Unsubscribe(this, &UpgradeScriptHome::RefreshTexts);
}

void UpgradeScriptHome::RefreshTexts() {
  const int32_t level = UpgradeStats::Level(_upgradeType);
  if (ui::Text* t = _UpgradeLevelTextTmp.get()) t->text = "Lv." + std::to_string(level);
  // Widened before adding, since level can sit at the 32-bit limit: 2147483647 then shows
  // Lv.2147483648 instead of overflowing.
  if (ui::Text* t = _LevelToUpgradeText.get()) t->text = "Lv." + std::to_string(static_cast<int64_t>(level) + 1);
  HidePriceWhenUnaffordable();
}

void UpgradeScriptHome::HidePriceWhenUnaffordable() {
  // Only ever hides; showing the price again is left to ApplyLook in the base class.
  if (ui::Text* t = _costText.get(); t && !Affordable()) t->gameObject().SetActive(false);
}

void UpgradeScriptHome::ApplyUpgrade(UpgradeType type, bool directApply) {
  UpgradeScript::ApplyUpgrade(type, directApply);
  RefreshTexts();
  if (MenuController* mc = MenuController::Instance())
    if (auto* home = mc->GetMenuAs<MainMenu>(MenuType::Main)) home->ScaleInFireRate();
  Bounce();
}

void UpgradeScriptHome::Bounce() {
  auto& tweens = engine::Tweens();
  engine::Transform& t = transform();
  // Repeated upgrades restart the bounce from 1.1 instead of stacking sequences. It grows to 1.25
  // and settles back at 1.1, which is the row's size from then on.
  tweens.Kill(t);
  t.SetLocalScale({1.1f, 1.1f});
  engine::Sequence s = tweens.NewSequence();
  s.Append(tweens.DOScale(t, 1.25f, 0.2f)).Append(tweens.DOScale(t, 1.1f, 0.2f));
  s.SetUpdate(true);
}

void UpgradeScriptHome::UpgradeByAdCallback() {
  if (TakeAdReward()) ApplyUpgrade(_upgradeType, true);
}

void UpgradeScriptHome::UpdateStars(int32_t stars) {
  UpgradeScript::UpdateStars(stars);
  HidePriceWhenUnaffordable();
}

}  // namespace game
