/*
 * Runs one tutorial per showing as a chain of coroutine waits, character messages and callbacks.
 * OnEnable clears what the last showing left, starts the coroutine chosen by tutType, which must
 * be set beforehand, and subscribes to the game events that move the tutorial on. Hiding the
 * object ends it: OnDisable unsubscribes, clears the GameManager flags and unlocks the HUD. Flags
 * such as _touchSeen and _powerupClicked keep a repeated event from advancing a step twice.
 * Callbacks reach the panel through a Ref that they test first, as they may run after it is gone.
 */
#include "game/tutorial/TutorialPanel.h"

#include <utility>

#include "engine/CoroutineWaits.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"
#include "game/analytics/FirebaseEventHandler.h"
#include "game/audio/SoundController.h"
#include "game/menus/GameMenu.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuController.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/tutorial/TutorialCharacter.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"

namespace game {

namespace {

// A part that was never assigned or no longer exists is skipped, so callers need no null checks.
template <class T>
void Show(const engine::Ref<T>& part, bool on) {
  if (T* p = part.get()) p->gameObject().SetActive(on);
}

// Reads the part's own active flag, whatever the state of the panel above it; a missing part
// counts as not shown.
template <class T>
bool Shown(const engine::Ref<T>& part) {
  const T* p = part.get();
  return p && p->gameObject().activeSelf();
}

}  // namespace

// Static, so a callback can unlock the HUD without a live panel. Null when there is no menu
// controller.
GameMenu* TutorialPanel::Hud() {
  MenuController* mc = MenuController::Instance();
  return mc ? mc->GetMenuAs<GameMenu>(MenuType::Gameplay) : nullptr;
}

// The listener is added here and not in OnEnable, which runs at each showing and would stack
// another copy, making one press count several times.
void TutorialPanel::Awake() {
  if (ui::Button* attack = _tutorialPlayBtnReff.get()) {
    engine::Ref<TutorialPanel> me = this;
    attack->onClick.AddListener([me] {
      if (TutorialPanel* p = me.get()) p->StartGameBtnPressed();
    });
  }
}

void TutorialPanel::OnEnable() {
  Show(_tutorialPlayBtnReff, false);
  Show(_powerupTut, false);
  Show(_upgradeBtnTut, false);
  Show(_bg, false);
  Show(_bgPowerup, false);
  Show(_bgUpgrade, false);
  Show(_tc, false);
  // The same panel object serves several showings, so a flag left true would make the next
  // tutorial ignore its touch, powerup or upgrade.
  _movementTutStarted = _powerupClicked = _upgradeCLicked = _touchSeen = false;
  switch (tutType) {
    case TutorialType::Intro: StartCoroutine(IntroTut()); break;
    case TutorialType::Powerup: StartCoroutine(PowerupTut()); break;
    case TutorialType::upgrade: StartCoroutine(UpgradeTut()); break;
    case TutorialType::None: break;
  }
  EventHandler::TouchPressed.Subscribe(this, &TutorialPanel::OnTouchPressed);
  EventHandler::PowerupUsed.Subscribe(this, &TutorialPanel::OnPowerupUsed);
  EventHandler::UpgradePerformed.Subscribe(this, &TutorialPanel::OnUpgradePerformed);
  EventHandler::PauseAction.Subscribe(this, &TutorialPanel::DisableTut);
  EventHandler::StartGameCalled.Subscribe(this, &TutorialPanel::DisableTut);
  FirebaseEventHandler::LogEvent("tutorial_panel", AnalyticParameter::coin_count, GameData::Stars());
}

// Must mirror the subscriptions in OnEnable one for one, or a hidden panel would go on reacting to
// events and the next showing would subscribe twice.
void TutorialPanel::OnDisable() {
  EventHandler::TouchPressed.Unsubscribe(this, &TutorialPanel::OnTouchPressed);
  EventHandler::PowerupUsed.Unsubscribe(this, &TutorialPanel::OnPowerupUsed);
  EventHandler::UpgradePerformed.Unsubscribe(this, &TutorialPanel::OnUpgradePerformed);
  EventHandler::PauseAction.Unsubscribe(this, &TutorialPanel::DisableTut);
  EventHandler::StartGameCalled.Unsubscribe(this, &TutorialPanel::DisableTut);
  // A tutorial can be cut at any step, before the callback that normally clears its flag, so all
  // three are cleared here.
  if (GameManager* gm = GameManager::Instance) {
    gm->tutorialIsActive = false;
    gm->powerupTutActive = false;
    gm->upgradeTutActive = false;
  }
  // Hidden early (a revive resumes play mid-tutorial), the HUD must not stay locked:
  // the top bar takes touches again and a cut powerup tutorial leaves its row in place.
  if (GameMenu* hud = Hud()) hud->EnableTopUiInteraction();
  if (ui::RectTransform* row = _bottomPowerupParent.get()) {
    // Stops a RaisePowerupRow tween still running, which is registered under the row; it would
    // otherwise keep writing the row's height.
    engine::Tweens().Kill(row);
    if (tutType == TutorialType::Powerup) row->anchoredPosition.y = kRowShownY;
  }
}

void TutorialPanel::Hide() { gameObject().SetActive(false); }

void TutorialPanel::ShowCharacter() { Show(_tc, true); }

bool TutorialPanel::Dimmed() const { return Shown(_bg) || Shown(_bgPowerup) || Shown(_bgUpgrade); }

bool TutorialPanel::AttackButtonShown() const { return Shown(_tutorialPlayBtnReff); }

// False hides any tutorial. True hides only the upgrade one, so an intro or powerup panel stays
// up.
void TutorialPanel::DisableTut(bool b) {
  if (!b || tutType == TutorialType::upgrade) Hide();
}

// --- Intro ---

engine::Coroutine TutorialPanel::IntroTut() {
  // Recorded before the first wait, so an intro that is cut short still counts as shown.
  GameData::SetMovementTutorialShown(true);
  co_await engine::WaitForSecondsRealtime(kStartWait);
  ShowCharacter();
  Show(_bg, true);
  TutorialCharacter* tc = _tc.get();
  if (!tc) co_return;
  engine::Ref<TutorialPanel> me = this;
  // The steps are nested callbacks: the message ends, the character leaves, then the attack button
  // appears. The background stays up until that button is pressed.
  tc->ShowIntroMessage([me, tc] {
    tc->DisableOut([me] {
      if (TutorialPanel* p = me.get()) Show(p->_tutorialPlayBtnReff, true);
    });
  });
}

void TutorialPanel::StartGameBtnPressed() {
  // Hiding the button below makes this guard reject a second press, so the run is started once.
  if (!AttackButtonShown()) return;
  SoundController::PlaySound(AudioType::Click);
  Show(_tutorialPlayBtnReff, false);
  Show(_bg, false);
  ShowCharacter();
  // Set before StartGame, so touches count from the start of the run; OnTouchPressed ignores
  // earlier ones.
  _movementTutStarted = true;
  if (TutorialCharacter* tc = _tc.get()) tc->ShowMovementMessage();
  // The message asks for a touch, and touches only count in play: start the run.
  if (MenuController* mc = MenuController::Instance())
    if (MainMenu* home = mc->GetMenuAs<MainMenu>(MenuType::Main)) home->StartGame();
}

void TutorialPanel::OnTouchPressed() {
  if (!_movementTutStarted || _touchSeen) return;
  // Set at once and not after the wait, so more touches during the 0.8 seconds start no second
  // coroutine.
  _touchSeen = true;
  StartCoroutine(AfterFirstTouch());
}

engine::Coroutine TutorialPanel::AfterFirstTouch() {
  co_await engine::WaitForSecondsRealtime(kAfterTouchWait);
  TutorialCharacter* tc = _tc.get();
  if (!tc) co_return;
  engine::Ref<TutorialPanel> me = this;
  tc->ShowAfterMovementMessage([me, tc] {
    tc->DisableOut([me] {
      if (GameMenu* hud = Hud()) hud->EnableTopUiInteraction();
      if (TutorialPanel* p = me.get()) p->Hide();
    });
  });
}

// --- Powerup row ---

engine::Coroutine TutorialPanel::PowerupTut() {
  // The row is parked at y 786 before the message; RaisePowerupRow later brings it to 220.
  if (ui::RectTransform* row = _bottomPowerupParent.get()) row->anchoredPosition = {0, kRowHiddenY};
  if (GameManager* gm = GameManager::Instance) gm->powerupTutActive = true;
  GameData::SetPowerupIconTutorialShown(true);
  Show(_bgPowerup, true);
  if (GameMenu* hud = Hud()) hud->EnablePowerups();
  co_await engine::WaitForSecondsRealtime(kStartWait);
  // Freezes play while the player reads. The wait above runs on real time, and PowerupMessageEnded
  // sets the scale to 0.5 once the character has left.
  engine::Time::SetTimeScale(0);
  ShowCharacter();
  engine::Ref<TutorialPanel> me = this;
  if (TutorialCharacter* tc = _tc.get()) tc->ShowPowerupMessage([me] {
      if (TutorialPanel* p = me.get()) p->PowerupMessageEnded();
    });
}

void TutorialPanel::PowerupMessageEnded() {
  if (GameManager* gm = GameManager::Instance) gm->tutorialIsActive = false;
  if (TutorialCharacter* tc = _tc.get())
    tc->DisableOut([] { engine::Time::SetTimeScale(kAfterPowerupTimeScale); });
  Show(_bgPowerup, false);
  engine::Ref<TutorialPanel> me = this;
  // The tween cannot move until DisableOut's callback lifts the time scale from 0; at 0.5 its 0.2
  // seconds take 0.4 in real time.
  RaisePowerupRow([me] {
    TutorialPanel* p = me.get();
    if (!p) return;
    // The powerup may have been used while the row was moving; the pointer would then ask for a
    // press already made.
    if (!p->_powerupClicked) Show(p->_powerupTut, true);
    if (GameManager* gm = GameManager::Instance) gm->powerupTutActive = false;
  });
}

void TutorialPanel::OnPowerupUsed() {
  if (tutType != TutorialType::Powerup || _powerupClicked) return;
  _powerupClicked = true;
  engine::Ref<TutorialPanel> me = this;
  // Shared by both branches below: the character runs it as a callback, or it runs directly when
  // there is no character, so the tutorial closes either way.
  auto finish = [me] {
    TutorialPanel* p = me.get();
    if (!p) return;
    Show(p->_bgPowerup, false);
    Show(p->_powerupTut, false);
    // Raises the row again in case the powerup was used before it arrived; the panel hides only
    // once the row is in place.
    p->RaisePowerupRow([me] {
      if (GameManager* gm = GameManager::Instance) gm->powerupTutActive = false;
      if (TutorialPanel* q = me.get()) q->Hide();
    });
  };
  if (TutorialCharacter* tc = _tc.get()) tc->CallbackRecived(finish);
  else finish();
}

// Game time: the row waits while the message holds the game at time scale 0.
void TutorialPanel::RaisePowerupRow(std::function<void()> then) {
  ui::RectTransform* row = _bottomPowerupParent.get();
  // Running the callback even without a row matters, because OnPowerupUsed hides the panel from
  // it.
  if (!row) {
    if (then) then();
    return;
  }
  engine::Tweens()
      .To<float>(
          row, [row] { return row->anchoredPosition.y; }, [row](float y) { row->anchoredPosition.y = y; }, kRowShownY,
          kRowRise)
      .OnComplete(std::move(then));
}

// --- Home upgrade button ---

engine::Coroutine TutorialPanel::UpgradeTut() {
  if (GameManager* gm = GameManager::Instance) gm->upgradeTutActive = true;
  GameData::SetUpgradeTutorialShownMainMenu(true);
  co_await engine::WaitForSecondsRealtime(kStartWait);
  ShowCharacter();
  Show(_bgUpgrade, true);
  TutorialCharacter* tc = _tc.get();
  if (!tc) co_return;
  engine::Ref<TutorialPanel> me = this;
  // The background stays until the character has left, then gives way to the pointer, so Dimmed
  // turns false when the player is asked to press.
  tc->ShowUpgradeMessage([me, tc] {
    tc->DisableOut([me] {
      if (TutorialPanel* p = me.get()) {
        Show(p->_bgUpgrade, false);
        Show(p->_upgradeBtnTut, true);
      }
    });
  });
}

void TutorialPanel::OnUpgradePerformed() {
  if (tutType != TutorialType::upgrade || _upgradeCLicked) return;
  _upgradeCLicked = true;
  TutorialCharacter* tc = _tc.get();
  // An upgrade can come while the character is still on screen, which then leaves first; if it is
  // already hidden, the tutorial ends at once.
  if (tc && tc->gameObject().activeSelf()) {
    engine::Ref<TutorialPanel> me = this;
    tc->DisableOut([me] {
      if (TutorialPanel* p = me.get()) p->FinishUpgradeTut();
    });
  } else {
    FinishUpgradeTut();
  }
}

void TutorialPanel::FinishUpgradeTut() {
  Show(_bgUpgrade, false);
  Hide();
}

}  // namespace game
