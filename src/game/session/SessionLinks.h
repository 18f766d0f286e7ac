#pragma once
// What the session asks of the tank, the gun, the HUD, the menu controller, the sound
// and the ads, as one port. The gameplay scene installs the implementation that calls those objects
// (game/scene/SceneSessionLinks); scenario tests install a recorder. With nothing
// installed every request is dropped, as when the scene has no such object.
#include <functional>

#include "engine/Math.h"
#include "game/session/AudioType.h"
#include "game/progression/TankUpgradeType.h"
#include "game/retention/TaskIds.h"
#include "game/session/PowerupType.h"

namespace game {

class GameManager;

// The screens the session opens.
enum class SessionScreen { Revive, UpgradeTank, LevelComplete, CompleteStage };

class SessionLinks {
 public:
  using Callback = std::function<void()>;
  virtual ~SessionLinks() = default;

  // Tank (Cannon, TankTextAnimation).
  virtual void SetCannonShield(GameManager&, bool) {}
  virtual void DamageEffect(GameManager&) {}
  virtual void StopTankTweens(GameManager&) {}
  // The sequence's end runs `done`; without a tank it runs at once.
  virtual void CannonDestroySequence(GameManager&, Callback done) { done(); }
  virtual void WinSequence(GameManager&, Callback done) { done(); }
  virtual void ResetCannon(GameManager&) {}
  virtual void ShowTankText(GameManager&, const char*) {}

  // Gun (Missiles).
  virtual void EnablePowerMissiles(GameManager&, bool) {}
  virtual int GetMissileCount(GameManager&) { return 1; }
  virtual void SetCanFire(GameManager&, bool) {}
  virtual void SetGunActive(GameManager&, bool) {}
  // touchDownOn = false and the muzzle flash hidden.
  virtual void StopFiring(GameManager&) {}

  // HUD (GameMenu).
  virtual void UpdateCannonHealthBar(GameManager&, int) {}
  virtual void ResetPowerupIcons(GameManager&) {}
  virtual void PowerupUiTimers(GameManager&, float, float, float) {}
  virtual void AnimatePowerupIcon(GameManager&, PowerupType) {}
  virtual void FadeHud(GameManager&) {}
  virtual void StartCollectingMeds(GameManager&, Callback done) { done(); }
  virtual void SetUiCol(GameManager&, engine::Color) {}

  // Menus (MenuController and its screens).
  virtual void LookUpHud(GameManager&) {}
  virtual bool PlayOrSettingsScreenCurrent() { return false; }
  // Over the current screen, or in its place where the screen says so.
  virtual void OpenScreen(SessionScreen) {}
  virtual void SetTankUpgradeType(TankUpgradeType) {}
  // DailyTaskMenu.UpdateTask on the daily task screen.
  virtual void UpdateTask(TaskIds) {}

  // Sound (SoundController).
  virtual void PlaySound(AudioType) {}
  virtual void PlayGameScreenMusic() {}
  // true: the boss track; false: back to the gameplay track.
  virtual void PlayBossLevelMusic(bool) {}

  // Ads (AdsManager).
  virtual void ShowBanner() {}
  // The build's ads test switch: level events are not sent while it is on.
  virtual bool AdsTestMode() { return false; }

  // The implementation in use (never null).
  static SessionLinks& Get();
  // Not owned; null restores the default.
  static void Install(SessionLinks* links);
};

}  // namespace game
