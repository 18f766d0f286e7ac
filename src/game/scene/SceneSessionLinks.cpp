/*
 * Turns the session's requests into calls on scene objects. Tank, gun and HUD calls go through
 * references held by the GameManager passed in, while menus, music and the banner are reached
 * through their Instance() calls; both kinds are checked for null each time, so a missing object
 * turns a plain command into a no-op. Calls that take a callback run it themselves when their
 * target is missing, so a sequence waiting on it still moves on. LookUpHud fills the HUD reference
 * that the HUD calls depend on.
 */
#include "game/scene/SceneSessionLinks.h"

#include "engine/GameObject.h"
#include "engine/TweenManager.h"
#include "game/ads/AdsManager.h"
#include "game/audio/SoundController.h"
#include "game/menus/GameMenu.h"
#include "game/menus/MenuController.h"
#include "game/menus/MenuType.h"
#include "game/outcome/LevelCompleteAnim.h"
#include "game/progression/TankUpgradeMenu.h"
#include "game/retention/DailyTaskMenu.h"
#include "game/session/GameManager.h"
#include "game/tank/Cannon.h"
#include "game/tank/Missiles.h"
#include "game/tank/TankTextAnimation.h"

namespace game {

namespace {
// Maps the session's own screen list to menu types. The switch has no default, so a value outside
// the four cases falls through to None; a new SessionScreen needs its case here.
MenuType TypeOf(SessionScreen s) {
  switch (s) {
    case SessionScreen::Revive: return MenuType::Revive;
    case SessionScreen::UpgradeTank: return MenuType::UpgradeTank;
    case SessionScreen::LevelComplete: return MenuType::LevelComplete;
    case SessionScreen::CompleteStage: return MenuType::CompleteStage;
  }
  return MenuType::None;
}
}  // namespace

void SceneSessionLinks::SetCannonShield(GameManager& gm, bool on) {
  if (Cannon* c = gm._cannon.get()) c->SetCannonShield(on);
}

void SceneSessionLinks::DamageEffect(GameManager& gm) {
  if (Cannon* c = gm._cannon.get()) c->DamageEffect();
}

void SceneSessionLinks::StopTankTweens(GameManager& gm) {
  if (Cannon* c = gm._cannon.get()) engine::Tweens().Kill(c->transform());
}

// The callback is moved into the cannon, which then owns it. With no cannon, done runs at once,
// before this call returns, so the caller must be ready for it to fire immediately.
void SceneSessionLinks::CannonDestroySequence(GameManager& gm, Callback done) {
  if (Cannon* c = gm._cannon.get()) {
    c->CannonDestroySequence(std::move(done));
  } else {
    done();
  }
}

void SceneSessionLinks::WinSequence(GameManager& gm, Callback done) {
  if (Cannon* c = gm._cannon.get()) {
    c->WinSequence(std::move(done));
  } else {
    done();
  }
}

void SceneSessionLinks::ResetCannon(GameManager& gm) {
  if (Cannon* c = gm._cannon.get()) c->ResetCannon();
}

// The object is switched on before the animation is asked for, so the text plays on an active
// object even if it was hidden until now.
void SceneSessionLinks::ShowTankText(GameManager& gm, const char* text) {
  TankTextAnimation* t = gm._tankTextAnimation.get();
  if (!t) return;
  t->gameObject().SetActive(true);
  t->PlayAnim(text);
}

void SceneSessionLinks::EnablePowerMissiles(GameManager& gm, bool on) {
  if (Missiles* m = gm._missiles.get()) m->EnablePowerMissiles(on);
}

// Reads 1 rather than 0 when there is no gun, so the caller still gets a usable count.
int SceneSessionLinks::GetMissileCount(GameManager& gm) {
  Missiles* m = gm._missiles.get();
  return m ? m->GetMissileCount() : 1;
}

void SceneSessionLinks::SetCanFire(GameManager& gm, bool on) {
  if (Missiles* m = gm._missiles.get()) m->SetCanFire(on);
}

void SceneSessionLinks::SetGunActive(GameManager& gm, bool on) {
  if (Missiles* m = gm._missiles.get()) m->gameObject().SetActive(on);
}

// Clears the held-touch flag and the muzzle flash together, so neither outlasts the stop. The gun
// object stays active and SetCanFire is not touched; those are separate switches.
void SceneSessionLinks::StopFiring(GameManager& gm) {
  if (Missiles* m = gm._missiles.get()) {
    m->touchDownOn = false;
    m->DisableMuzzleFlash();
  }
}

void SceneSessionLinks::UpdateCannonHealthBar(GameManager& gm, int health) {
  if (GameMenu* hud = gm._gameMenu.get()) hud->UpdateCannonHealthBar(health);
}

void SceneSessionLinks::ResetPowerupIcons(GameManager& gm) {
  if (GameMenu* hud = gm._gameMenu.get()) hud->ResetPowerupIcons();
}

void SceneSessionLinks::PowerupUiTimers(GameManager& gm, float freeze, float shield, float missiles) {
  if (GameMenu* hud = gm._gameMenu.get()) hud->PowerupUiTimers(freeze, shield, missiles);
}

void SceneSessionLinks::AnimatePowerupIcon(GameManager& gm, PowerupType type) {
  if (GameMenu* hud = gm._gameMenu.get()) hud->AnimatePowerupIcon(type);
}

void SceneSessionLinks::FadeHud(GameManager& gm) {
  if (GameMenu* hud = gm._gameMenu.get()) hud->ChangeMenuAlpha(0);
}

// As with the tank sequences, done runs immediately when there is no HUD to play the collection.
void SceneSessionLinks::StartCollectingMeds(GameManager& gm, Callback done) {
  if (GameMenu* hud = gm._gameMenu.get()) {
    hud->StartCollectingMeds(std::move(done));
  } else {
    done();
  }
}

void SceneSessionLinks::SetUiCol(GameManager& gm, engine::Color col) {
  if (GameMenu* hud = gm._gameMenu.get()) hud->SetUiCol(col);
}

// Stores the HUD in the session, where the HUD calls above read it. With no menu controller the
// reference already held is left as it was.
void SceneSessionLinks::LookUpHud(GameManager& gm) {
  if (MenuController* mc = MenuController::Instance()) gm._gameMenu = mc->GetMenuAs<GameMenu>(MenuType::Gameplay);
}

bool SceneSessionLinks::PlayOrSettingsScreenCurrent() {
  MenuController* mc = MenuController::Instance();
  return mc && (mc->GetCurrentMenu() == MenuType::Gameplay || mc->GetCurrentMenu() == MenuType::Home);
}

// GoesHomeOnContinue is consulted for LevelComplete alone, since the && stops early for other
// screens. Revive, UpgradeTank and CompleteStage therefore go through OpenMenu. With no controller
// the request is dropped, not queued.
void SceneSessionLinks::OpenScreen(SessionScreen screen) {
  MenuController* mc = MenuController::Instance();
  if (!mc) return;
  // Level complete opens over the HUD unless Continue will really go home: the
  // tutorial's first levels resume play from the screen and need the HUD under it.
  if (screen == SessionScreen::LevelComplete && LevelCompleteAnim::GoesHomeOnContinue()) {
    mc->SwitchMenu(TypeOf(screen));
  } else {
    mc->OpenMenu(TypeOf(screen));
  }
}

// Writes the type into the upgrade screen without opening it; showing it is a separate OpenScreen
// call.
void SceneSessionLinks::SetTankUpgradeType(TankUpgradeType type) {
  if (MenuController* mc = MenuController::Instance())
    if (auto* offer = mc->GetMenuAs<TankUpgradeMenu>(MenuType::UpgradeTank)) offer->_TankUpgradeType = type;
}

void SceneSessionLinks::UpdateTask(TaskIds id) {
  if (MenuController* mc = MenuController::Instance())
    if (auto* tasks = mc->GetMenuAs<DailyTaskMenu>(MenuType::DailyTask)) tasks->UpdateTask(id);
}

void SceneSessionLinks::PlaySound(AudioType type) { SoundController::PlaySound(type); }

void SceneSessionLinks::PlayGameScreenMusic() {
  if (SoundController* s = SoundController::Instance()) s->PlayGameScreenMusic();
}

void SceneSessionLinks::PlayBossLevelMusic(bool start) {
  if (SoundController* s = SoundController::Instance()) s->PlayBossLevelMusic(start);
}

void SceneSessionLinks::ShowBanner() {
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
}

// Reads a static member, so it answers even when no AdsManager instance exists.
bool SceneSessionLinks::AdsTestMode() { return AdsManager::testMode; }

}  // namespace game
