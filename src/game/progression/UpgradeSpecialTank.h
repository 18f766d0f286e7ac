#pragma once
// The special-upgrade panel of the garage: a tank's three special levels bought with
// medals, one button showing the next level's price, and a mark per level that is
// ticked once the level is bought.
#include <array>
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "render/Sprite.h"

namespace engine {
class GameObject;
}

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace game {

class TankItem;

class UpgradeSpecialTank : public engine::Behaviour {
 public:
  static constexpr int kLevels = 3;

  // A level mark: the empty mark and the tick drawn over it.
  struct LevelMark {
    engine::Ref<engine::GameObject> empty, tick;
  };

  engine::Ref<ui::Text> _name;
  engine::Ref<ui::Image> _tankImage;
  engine::Ref<ui::Button> _upgradeButton;
  // The button's three decorations (the second carries the price) and its label.
  std::array<engine::Ref<engine::GameObject>, 3> _buttonDecorations;
  engine::Ref<ui::Text> _buttonPrice;
  engine::Ref<ui::Text> _buttonLabel;
  std::array<LevelMark, kLevels> _upgradeLevels;
  engine::Ref<ui::Text> _upgrade_1, _upgrade_2, _upgrade_3;
  engine::Ref<ui::Text> _upgrade_heading_1, _upgrade_heading_2, _upgrade_heading_3;
  engine::Ref<ui::Text> _cost1, _cost2, _cost3;
  engine::Ref<TankItem> _tankItem;
  int32_t _upgrade1Cost = 250, _upgrade2Cost = 500, _upgrade3Cost = 750;
  int32_t _currentTankIndex = 0;

  void SetUpgradeSpecialTank(TankItem* tankItem, render::Sprite tankImage, int32_t currentTankIndex);
  // The buy button.
  void UpgradeTank();

  void OnEnable() override;
  void OnDisable() override;

 private:
  int32_t PriceFor(int32_t nextLevel) const;
  void ShowNextPrice(int32_t level);
  void ShowMaxed(bool maxed);
  void DrawMarks(int32_t level);
  void PopTick(int32_t level);
};

}  // namespace game
