#pragma once
// One tank of the garage's carousel: its picture (the chosen skin's icon), its name
// and a lock badge while it is not owned. Its store values (owned, chosen skin,
// special-upgrade level) are read through the tank's name and index.
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "render/Sprite.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace game {

struct TankProperties;
struct TankSkinData;

class TankItem : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> _lock;
  engine::Ref<ui::Image> _tankImage;
  engine::Ref<ui::Text> _tankName;
  int32_t _index = -1;
  TankProperties* _tp = nullptr;  // the shared tank table's entry
  const TankSkinData* _tankSkinData = nullptr;
  std::string _name;
  bool selected = false;

  // The tank's store values; without a tank (a coming-soon item) they read 0 / false.
  bool ItemUnlock() const;
  void SetItemUnlock(bool owned);
  // The stored special-upgrade level, 0 to 3.
  int32_t UpgradeLevel() const;
  void SetUpgradeLevel(int32_t level);
  // The chosen skin, 0 when the stored index is outside the tank's skins.
  int32_t SelectedSkinIndex() const;
  void SetSelectedSkinIndex(int32_t skin);

  void SetTankItem(const TankSkinData& skins, TankProperties& tank, int32_t index);
  void SetTankForComingSoon(render::Sprite comingSoon);
  // Unlocks the tank for free once the player's level has reached its unlock level;
  // before that only the toast "available at level N".
  void BuyNewTank();
  void UpdateUnlockItem();
  void UpdateTankSkin(int32_t skin);
  void OnClick();
  void EnableName(bool shown);

  const std::string& GetTankName() const { return _name; }
  int32_t GetTankIndex() const { return _index; }
  int32_t GetSelectedSkin() const { return SelectedSkinIndex(); }
  TankProperties* GetTankProp() const { return _tp; }

  // The player's level as the garage sees it (the session's current level, 1 without one).
  static int32_t PlayerLevel();

 private:
  void ShowSkinIcon(int32_t skin);
};

}  // namespace game
