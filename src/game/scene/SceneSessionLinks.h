#pragma once
// The gameplay scene's implementation of the session's port: forwards to the tank
// (Cannon, TankTextAnimation), the gun (Missiles), the HUD (GameMenu), the menu
// controller and its screens, found through the session's scene references, and to the
// sound and ads services.
#include "game/session/SessionLinks.h"

namespace game {

class SceneSessionLinks final : public SessionLinks {
 public:
  void SetCannonShield(GameManager& gm, bool on) override;
  void DamageEffect(GameManager& gm) override;
  void StopTankTweens(GameManager& gm) override;
  void CannonDestroySequence(GameManager& gm, Callback done) override;
  void WinSequence(GameManager& gm, Callback done) override;
  void ResetCannon(GameManager& gm) override;
  void ShowTankText(GameManager& gm, const char* text) override;

  void EnablePowerMissiles(GameManager& gm, bool on) override;
  int GetMissileCount(GameManager& gm) override;
  void SetCanFire(GameManager& gm, bool on) override;
  void SetGunActive(GameManager& gm, bool on) override;
  void StopFiring(GameManager& gm) override;

  void UpdateCannonHealthBar(GameManager& gm, int health) override;
  void ResetPowerupIcons(GameManager& gm) override;
  void PowerupUiTimers(GameManager& gm, float freeze, float shield, float missiles) override;
  void AnimatePowerupIcon(GameManager& gm, PowerupType type) override;
  void FadeHud(GameManager& gm) override;
  void StartCollectingMeds(GameManager& gm, Callback done) override;
  void SetUiCol(GameManager& gm, engine::Color col) override;

  void LookUpHud(GameManager& gm) override;
  bool PlayOrSettingsScreenCurrent() override;
  void OpenScreen(SessionScreen screen) override;
  void SetTankUpgradeType(TankUpgradeType type) override;
  void UpdateTask(TaskIds id) override;

  void PlaySound(AudioType type) override;
  void PlayGameScreenMusic() override;
  void PlayBossLevelMusic(bool start) override;

  void ShowBanner() override;
  bool AdsTestMode() override;
};

}  // namespace game
