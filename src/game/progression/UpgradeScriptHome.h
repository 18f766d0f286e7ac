#pragma once
// The home screen's upgrade row: the current level and the level the next upgrade
// reaches, a price shown only while it can be paid, and a bounce of the row and of the
// home screen's fire-rate display after every upgrade.
#include "game/progression/UpgradeScript.h"

namespace game {

class UpgradeScriptHome : public UpgradeScript {
 public:
  engine::Ref<ui::Text> _UpgradeLevelTextTmp;
  engine::Ref<ui::Text> _LevelToUpgradeText;

  void OnEnable() override;
  void OnDisable() override;
  void ApplyUpgrade(UpgradeType type, bool directApply) override;
  void UpgradeByAdCallback() override;
  void UpdateStars(int32_t stars) override;

 private:
  // UpgradePerformed: rewrites both level texts and hides a price that cannot be paid.
  void RefreshTexts();
  void HidePriceWhenUnaffordable();
  void Bounce();
};

}  // namespace game
