#pragma once
// The upgrade popup (MenuType::UpgradeInfo): the name, picture and description of one
// stat upgrade, its price, and a buy button that buys through the row that opened it.
#include <array>
#include <string>

#include "engine/Object.h"
#include "engine/Tween.h"
#include "game/menus/Menu.h"
#include "game/progression/UpgradeType.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace game {

class UpgradeScript;

class UpgradeInfo : public Menu {
 public:
  engine::Ref<ui::Text> _name, _description, _cost;
  engine::Ref<ui::Image> _icon, _upgradeGlow;
  UpgradeType _upgradeType = UpgradeType::BULLET;
  // Ordered fire rate, damage, health, freeze, power missiles, shield (see Index).
  std::array<std::string, 6> _icons;  // sprite names
  std::array<std::string, 6> _descriptions;
  std::array<std::string, 6> _names;
  engine::Ref<ui::Button> _backBtn;
  engine::Ref<ui::Button> _buyBtn;
  engine::Ref<UpgradeScript> _upgradeScript;

  // The arrays' index of a type; -1 outside the enumeration.
  static int Index(UpgradeType type);

  void SetInfo(const std::string& cost, UpgradeType type, const std::string& lvl, UpgradeScript* upgradeScript);
  // The popup's buy button.
  void MadeUpgrade();
  // The back button: closes the popup once; the button stays off while it closes, so a
  // second press cannot close the screen below.
  void Back();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowContent();
  engine::Tween _glow{};
};

}  // namespace game
