#pragma once
// The tutorial overlay in the menus' canvas. GameManager::ShowTut sets `tutType` and
// shows it; each showing runs one tutorial: the intro (teaches moving the tank), the
// powerup row at level 2, or the home upgrade button.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "game/tutorial/TutorialType.h"

namespace ui {
class Button;
class RectTransform;
}  // namespace ui

namespace game {

class GameMenu;
class TutorialCharacter;

class TutorialPanel : public engine::Behaviour {
 public:
  static constexpr float kStartWait = 0.4f;
  static constexpr float kAfterTouchWait = 0.8f;
  static constexpr float kRowHiddenY = 786, kRowShownY = 220, kRowRise = 0.2f;
  static constexpr float kAfterPowerupTimeScale = 0.5f;
  static constexpr const char* kAttackButton = "TutorialAttackButton";
  static constexpr const char* kSkipButton = "TutorialSkipButton";

  engine::Ref<TutorialCharacter> _tc;
  engine::Ref<ui::RectTransform> _bg, _bgPowerup, _bgUpgrade;
  engine::Ref<ui::RectTransform> _powerupTut;
  engine::Ref<ui::Button> _tutorialPlayBtnReff;
  engine::Ref<ui::RectTransform> _bottomPowerupParent;
  engine::Ref<ui::RectTransform> _upgradeBtnTut;
  TutorialType tutType = TutorialType::None;
  bool _movementTutStarted = false, _powerupClicked = false, _upgradeCLicked = false;

  // The intro's attack button: starts the run the way the home play button does and
  // tells the player to move.
  void StartGameBtnPressed();
  // Resume (false) and the end of a run (false) hide the panel; during the upgrade
  // tutorial any start or pause does.
  void DisableTut(bool b);
  // A dimming background is up: the screen under it takes no touches.
  bool Dimmed() const;
  bool AttackButtonShown() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Coroutine IntroTut();
  engine::Coroutine PowerupTut();
  engine::Coroutine UpgradeTut();
  engine::Coroutine AfterFirstTouch();
  void OnTouchPressed();
  void OnPowerupUsed();
  void OnUpgradePerformed();
  void PowerupMessageEnded();
  void RaisePowerupRow(std::function<void()> then);
  void FinishUpgradeTut();
  void Hide();
  void ShowCharacter();
  static GameMenu* Hud();
  bool _touchSeen = false;
};

}  // namespace game
