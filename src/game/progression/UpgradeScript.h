#pragma once
// One stat-upgrade row: the price with its star, the level, the buy button (which asks
// for a rewarded ad when the stars do not reach the price) and the info button that
// fills and opens the upgrade popup. The parts a row lacks are skipped.
//
// A rewarded ad is granted to the row that asked for it, recorded at the request: the
// popup's buy asks through its row while the popup is the current screen, and two rows
// of one type on the same screen must not both take the one reward.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "game/menus/MenuType.h"
#include "game/progression/UpgradeType.h"

namespace engine {
class GameObject;
}

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace game {

class UpgradeInfo;

class UpgradeScript : public engine::Behaviour {
 public:
  engine::Ref<ui::Text> _costText;
  engine::Ref<ui::Text> _UpgradeLevelText;
  UpgradeType _upgradeType = UpgradeType::BULLET;
  engine::Ref<UpgradeInfo> _upgradeInfo;  // none set: the scene's popup
  engine::Ref<ui::Button> _infoBtn;
  engine::Ref<ui::Button> _upgradeBtn;
  engine::Ref<engine::GameObject> _starIcon;
  engine::Ref<engine::GameObject> _adIcon;
  MenuType _menuType = MenuType::None;

  void OnEnable() override;
  void OnDisable() override;
  // Buys one level of `type`; with directApply the level is granted without paying.
  virtual void ApplyUpgrade(UpgradeType type, bool directApply);
  // The UpgradeByAd event: one free level when the pending ad was this row's.
  virtual void UpgradeByAdCallback();
  virtual void UpdateStars(int32_t stars);

  // The buy button: the click sound, then one level.
  void CallApplyUpgrade();
  // The popup the info button fills: the row's own, else the scene's.
  UpgradeInfo* Popup() const;
  // Fills the popup with this row's price, type and level.
  void SetUpgradeInfo();
  // The info button: fills and opens the popup.
  void OpenUpgradeInfo();

  // The row whose rewarded ad is pending (null: none).
  static UpgradeScript* PendingAdRow() { return _adRow.get(); }
  bool Affordable() const;

 protected:
  // True once for the row that asked for the pending ad of its type; clears the request.
  bool TakeAdReward();
  void ApplyLook();

 private:
  void RequestAd();
  void PunchLevelText();
  static inline engine::Ref<UpgradeScript> _adRow;
};

}  // namespace game
