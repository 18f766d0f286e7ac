#pragma once
// The level-complete screen's upgrade button: its level text stays hidden and flashes
// in after an upgrade, then fades away.
#include "engine/Tween.h"
#include "game/progression/UpgradeScript.h"

namespace game {

class levelCompleteUpgrade : public UpgradeScript {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void ApplyUpgrade(UpgradeType type, bool directApply) override;

 private:
  engine::Sequence _flash{};
};

}  // namespace game
