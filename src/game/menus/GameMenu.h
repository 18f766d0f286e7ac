#pragma once
// The in-game HUD (MenuType::Gameplay): score, level label and progress bar (boss health
// during a boss stage), star and medal counters, tank health, powerup buttons with
// their timers, the wave panel and the touch area that drives the tank and the gun.
// It runs the game at half speed while no finger is down and shows the level step the
// session decides on every change of the kill count.
#include <functional>
#include <string>

#include "engine/Coroutine.h"

#include "engine/Math.h"
#include "engine/Object.h"
#include "game/menus/Menu.h"
#include "game/menus/kit/KitStyle.h"
#include "game/session/PowerupType.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace ui {
class Button;
class CanvasGroup;
class RectTransform;
class Slider;
class Text;
}  // namespace ui

namespace game {

class GameManager;
class PowerupsButtonsAnimate;
class WavePanelScript;

enum class PowerupsPos : int32_t { Right = 0, Left = 1 };
// The stored side of the powerup buttons; a value beyond the two reads as the nearer one.
PowerupsPos StoredPowerupSide();

class GameMenu : public Menu {
 public:
  engine::Ref<ui::Text> scoreText;
  engine::Ref<ui::Button> _settingsBtn;
  engine::Ref<ui::Button> _UpgradeBtn;
  // Scene references to transforms are held as their objects (a transform is part of
  // its object, not a separately tracked one).
  // Child 0: the medal icon flying medals aim at; child 1: the count text. Carries a
  // canvas group for fading.
  engine::Ref<engine::GameObject> _medalsCountParent;
  engine::Ref<engine::GameObject> _starIcon;
  std::string _medalPrefab = "HudMedal";  // template name of one flying medal image
  engine::Ref<ui::Text> _presentLevel;
  engine::Ref<ui::Slider> _levelProgressBar;
  engine::Color _levelBarTint = kit::style::kPrimary;  // the theme's, outside boss stages
  engine::Color _deactivatedColor{0.47f, 0.56f, 0.61f, 1};
  engine::Ref<ui::Slider> _cannonHealthBar;
  engine::Ref<ui::Text> _cannonName;
  engine::Ref<ui::Text> _startCount;
  engine::Ref<ui::RectTransform> _topui;
  engine::Ref<engine::GameObject> _bottomPowerupParent, _rightPowerupParent, _leftPowerupParent;
  engine::Ref<ui::CanvasGroup> _powerups;
  engine::Ref<ui::RectTransform> _tankbullets, _bulletDamage, _tankHealth;
  engine::Ref<WavePanelScript> _wavePanelScript;
  PowerupsPos pPos = PowerupsPos::Right;
  engine::Vec2 increasedTextScale{1, 1};
  bool _bossLevelPlayed = false;
  int _scoreDiffOfTutorialLevel = 0;
  bool _startFromHome = true;
  engine::Ref<GameManager> gm;
  engine::Ref<PowerupsButtonsAnimate> powerupsButtonsAnimate;
  engine::Ref<engine::GameObject> handMovementOverlay;

  // Touch area pointer down / up.
  void TouchAreaPressed();
  void TouchAreaUnpressed();

  void UpdateCannonHealthBar(int val);
  void PowerupUiTimers(float freezeTime, float invicibleTime, float bulletsTime);
  void ResetPowerupIcons();
  void AnimatePowerupIcon(PowerupType type);
  void ResetPowerupScale();
  void EnablePowerups();
  void CheckForWaveCompletePanel(bool levelStartCalled);
  void UpdateStars(int stars);
  void StartCollectingMeds(std::function<void()> callback);
  // World position of the star icon (the z of a 3-vector is always 0 here).
  engine::Vec2 GetStarLocation() const;
  void ChangeMenuAlpha(float val);
  void SetUiCol(engine::Color col);
  void EnableTopUiInteraction();
  void GetReferanceForTutorial(ui::CanvasGroup*& canvasGroup, ui::RectTransform*& tankBullets,
                               ui::RectTransform*& tankHealth, ui::RectTransform*& bulletDamage) const;
  void EnableHandMovementPanel();
  // -1: the half-speed rule; any other value sets the time scale to it at once.
  void ManageTime(int timescl);
  void OnSettingBtnPresssed();
  // The back key during play: nothing during a tutorial; the level-complete screen's
  // back while that screen is up; otherwise the in-game settings.
  void OnBackKey();
  void OnClickUpgradeBtn();
  void SetLevelBarToZero();

  // Event handlers.
  void UpdateLevelProgress();
  void OnBossLevelActive(bool active);
  void SetData(bool paused);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  // The level bar turns this red while it shows the boss's health.
  static constexpr engine::Color kBossBarTint = engine::Color::Hex(0xE53935);

  static constexpr int kDefaultMedalsReward = 50;
  static constexpr int kMaxMedalsReward = 100000;
  // Flying medal images are decoration: a huge reward must not spawn thousands.
  static constexpr int kMaxFlyingMedals = 40;

 private:
  void AnimateInMenu();
  void UpdateLevelProgressBar();
  void TintLevelBar(engine::Color tint);
  void PulseScore();
  void PunchLevelLabel();
  void ApplyPowerupSide();
  void PauseOnFocusChange();
  engine::Coroutine MedalCollection(int medals, std::function<void()> callback);
  void FlyMedals(int count);
  engine::Coroutine UnlockReviveVideo();
  engine::Coroutine UnlockBackKey();
  GameManager* Session() const;

  bool _wasLiving = false;
};

}  // namespace game
