#pragma once
// The home screen (MenuType::Main). For now it carries the title and the play button;
// the balances, the bottom bar and its features come with the home screen's own work.
#include "engine/Object.h"
#include "game/menus/Menu.h"

namespace ui {
class Button;
class RectTransform;
}  // namespace ui

namespace game {

class MainMenu : public Menu {
 public:
  engine::Ref<ui::Button> _playBtn;
  engine::Ref<ui::RectTransform> _particalOfFreeGift;
  // The home screen's two upgrade buttons.
  engine::Ref<ui::RectTransform> _fireRateUpgrade, _damageUpgrade;

  // Play: starts the run once (GameManager::StartGame) and switches to the HUD.
  void StartGame();
  void DisableParticalsOnMenuChange();
  // After a home upgrade: a hidden fire-rate button shows and scales in from 0 to 1.1
  // over 1 s (back-out), on real time.
  void ScaleInFireRate();
  ui::Button* GetplayBtnReff() const { return _playBtn.get(); }

  void Awake() override;
  void OnEnable() override;

 private:
  void GameStartAction();
};

}  // namespace game
