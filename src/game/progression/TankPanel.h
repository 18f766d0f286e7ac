#pragma once
// The garage, the TANKS page of the shop: the tank the carousel centres with its unlock,
// equip and special-upgrade buttons, and the skins of an owned tank. Everything it
// shows and does is for the centred tank (_currentIndex).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "render/Sprite.h"

namespace ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace ui

namespace game {

class BuyTankSkinScript;
class TankItem;

class TankPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> _specialTankParent;
  engine::Ref<engine::GameObject> _tankSkinParent;  // its parent is the skin area
  std::string _tankSkinPrefab, _tankItemPrefab;     // template names
  render::Sprite _comingSoonSprite;
  engine::Ref<ui::Button> _buyBtn, _upgradeBtn, _equipBtn;
  engine::Ref<ui::CanvasGroup> _upgradeSpecialTank;
  engine::Ref<BuyTankSkinScript> _buyTankSkinPanel;
  engine::Ref<ui::Text> _unlockAtLevel;
  engine::Ref<ui::Text> _Tankname;
  engine::Ref<ui::CanvasGroup> _contentHolder;
  std::vector<engine::Ref<TankItem>> _items;
  int32_t _currentIndex = 0;
  bool _animRunning = false;
  bool upgradePanelOpen = false;
  engine::Ref<engine::GameObject> tankSkinObject;
  bool openByHome = false;

  void TankMoved(int32_t index);
  void BuyPressed();
  void EquipPressed();
  void SetTankSkins(int32_t index);
  void UpgradeBtnOnClick();
  void UpgradeBackBtnOnPressed();
  void OpenUpgradeBtnDirectly();
  void CloseWithoutAnim();
  void BackBtnOnPressed();
  // Leaves the shop (the device back key on the TANKS page). Only the first press
  // counts until the garage opens again.
  void BackBtnPressed();

  TankItem* CurrentItem() const;
  // The parent of the skin buttons, shown for an owned tank only.
  engine::GameObject* SkinArea() const;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void OnTankBought();
  void OnTankSkinChanged(int32_t skin);
  void ShowOwnedControls(bool equipped);
  void ShowUpgradeButton(bool interactable, const char* label);
  void SetEquipLook(bool equipped);
  void FadeUpgradePanel(float to, std::function<void()> done);
  // Fills the special-upgrade panel for the centred tank and shows it at `alpha`.
  ui::CanvasGroup* ShowUpgradePanel(float alpha);

  bool _backPressed = false;
};

}  // namespace game
