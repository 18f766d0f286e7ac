#pragma once
// The home screen (MenuType::Main): the saved run's level and score, the star and medal
// balances, the play button, the settings button, the two home upgrade rows and the
// bottom bar (garage, upgrades, home, themes, shop) with the daily tasks beside it.
// The garage, themes and daily tasks unlock at player levels from the remote bottom
// button list; a locked one says from which level with a toast.
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "game/menus/BottomUiAnim.h"
#include "game/menus/Menu.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace ui {
class Button;
class CanvasGroup;
class Graphic;
class RectTransform;
class Text;
}  // namespace ui

namespace game {

class HomeUpgraedFadeOut;

class MainMenu : public Menu {
 public:
  static constexpr const char* kUnlockAtLevel = "unlock at level {0}";
  static constexpr float kUnlockToastSeconds = 2.0f;
  static constexpr float kOnboardingDelay = 0.3f;

  engine::Ref<ui::Button> _playBtn, _homeBtn, _settingsBtn, _tankBtn, _upgradeBtn, _weeklyTaskBtn, _themesBtn, _shopBtn;
  engine::Ref<ui::Text> _starCount, _medalCount, _levelAtHome, _scoreAtHome, _playBtnText;
  engine::Ref<ui::RectTransform> _topUi, _leftSideUi, _rightSideUi;
  engine::Ref<ui::RectTransform> _particalOfFreeGift;
  engine::Ref<HomeUpgraedFadeOut> hufo;
  engine::Ref<ui::CanvasGroup> _levelTextCanvasGroup;
  // The home screen's two upgrade rows.
  engine::Ref<ui::RectTransform> _fireRateUpgrade, _damageUpgrade;
  // Each feature button's face when open, and its locked face.
  engine::Ref<engine::GameObject> _tank, _tankLock, _themes, _themeLock, _dailyTask, _dailyTaskLock;
  engine::Ref<engine::GameObject> _onboardingPopupParent;
  // The onboarding popup's template (nothing is shown while the world has none).
  std::string _onboardingPrefab;
  engine::Ref<ui::RectTransform> bottomUi;
  // The pill under the level text; red for a boss level.
  engine::Ref<ui::Graphic> _levelPill;

  // Play: without internet (and not allowed to play without it) the no-connection popup,
  // which goes on with the start once the network is back; else the start at once.
  void StartGame();
  void TankBtnOnPress();
  void UpgradeBtnOnPress();
  void ThemesBtnOnPress();
  void ShopBtnOnPress();
  void DailyTaskBtnOnPress();
  void HomeBtnOnPress();
  void OnSettingBtnPresssed();
  void DisableParticalsOnMenuChange();
  // After a home upgrade: a hidden fire-rate button shows and scales in from 0 to 1.1
  // over 1 s (back-out), on real time.
  void ScaleInFireRate();
  void UpdateStars(int stars);
  void UpdateMedals(int medals);
  ui::Button* GetplayBtnReff() const { return _playBtn.get(); }
  // Applies the bottom button list to the garage, themes and daily task buttons.
  void CheckEnableBottomBtns();
  // Shows the home upgrade rows the first-run flow allows.
  void CheckUpgradeVisibility();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void GameStartAction();
  void Go();
  void AfterSlide();
  void SetHomeTexts();
  void ShowUnlockAtLevel(const char* optionName);
  void ShowOnboardingPopup();
  void MarkBottom(BottomUiAnim::ButtonType bt);

  engine::Vec2 _settingsRest{};
  bool _starting = false;
};

}  // namespace game
