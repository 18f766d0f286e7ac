/*
 * Runs the level-complete screen from opening to exit. OnEnable resets what the previous visit
 * left behind, takes the level's stars out of the GameManager and starts the count-up. From there
 * Continue fades the screen and either goes home or resumes play, while the multiply button leads
 * through an ad to RewardMultiplyAdCallback, which pays first and then plays a chain of
 * animations: label flight, punch, flying stars, balance count. Three flags guard this: _leaving
 * and _rewardGranted make an exit and a payment happen once per opening, and _starsLanding holds
 * the star counter back. OnDisable stops the coroutines and destroys the stars still flying.
 */
#include "game/outcome/LevelCompleteAnim.h"

#include <string>

#include "engine/CoroutineWaits.h"
#include "engine/Ease.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "game/ads/AdsManager.h"
#include "game/ads/InterstitialCounter.h"
#include "game/audio/SoundController.h"
#include "game/menus/GameMenu.h"
#include "game/menus/LoadingPanel.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuController.h"
#include "game/menus/PlaceholderMenu.h"
#include "game/menus/kit/Counter.h"
#include "game/meteors/MeteorSpawner.h"
#include "game/outcome/FlyingStar.h"
#include "game/outcome/OutcomeEvents.h"
#include "game/outcome/RewardMultiplierScale.h"
#include "game/outcome/ScreenRefs.h"
#include "game/outcome/Wallet.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/session/RcPrefData.h"
#include "game/session/RunRules.h"
#include "game/session/SetBgLocationOnGameStart.h"
#include "game/session/Utils.h"
#include "game/tank/Cannon.h"
#include "game/tank/Missiles.h"
#include "game/tutorial/TutorialType.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UITweens.h"

namespace game {

namespace {
// Equals the position at which BuildMultiplierBar places the zone labels, so the two must change
// together.
constexpr engine::Vec2 kZoneLabelHome{0, -23};
constexpr float kFadeOutSeconds = 0.1f;

using screen_refs::SetShown;
using screen_refs::SetText;
// The tank stops (or resumes) following the finger, and the gun stops (or resumes) firing.
void SetTankActive(GameManager& gm, bool on) {
  if (Cannon* cannon = gm._cannon.get()) cannon->canMove = on;
  if (Missiles* gun = gm._missiles.get()) gun->SetCanFire(on);
}
GameMenu* Hud(const GameManager& gm) { return gm._gameMenu.get(); }
}  // namespace

// Zones run from 1 to 5 and must agree with the captions in kZoneLabels. Other values, including
// the initial _arrowPos of 0, give 1.0 and leave the stars unmultiplied.
float LevelCompleteAnim::GetMultiplier(int zone) {
  switch (zone) {
    case 1: return 1.5f;
    case 2: return 2.5f;
    case 3: return 3.0f;
    case 4: return 2.5f;
    case 5: return 1.5f;
    default: return 1.0f;
  }
}

bool LevelCompleteAnim::GoesHomeOnContinue() {
  if (!RcPrefData::GoToHomeAfterLevelComplete()) return false;
  // Without a session the level counts as 1, so an enabled tutorial keeps the player in play.
  const int level = GameManager::Instance ? GameManager::Instance->_currentLevel : 1;
  return !(RcPrefData::TutorialEnabled() && level <= 3);
}

void LevelCompleteAnim::OnEnable() {
  _leaving = false;
  _rewardGranted = false;
  _starsLanding = false;
  kit::Counter::Show(_medalsText, GameData::Medals());
  kit::Counter::Show(_starsText, GameData::Stars());
  if (ui::CanvasGroup* group = _canvasGroup.get()) group->alpha = 1;
  // Each subscription is undone in OnDisable, so repeated openings don't stack handlers.
  EventHandler::UpdateMedals.Subscribe(this, &LevelCompleteAnim::RefreshBalances);
  EventHandler::UpdateStars.Subscribe(this, &LevelCompleteAnim::RefreshBalances);

  OnButtonPressed(_continueBtn.get(), [this] { ContinueBtnOnPress(); });
  OnButtonPressed(_rewardMultiplyBtn.get(), [this] { MultiplyBtnOnPress(); });

  SetShown(_normalLevelComplete, true);
  // A paid reward hides this button, so each opening has to show it again.
  if (ui::Button* multiply = _rewardMultiplyBtn.get()) {
    multiply->gameObject().SetActive(true);
    multiply->interactable = true;
  }
  GameManager* gm = GameManager::Instance;
  if (gm) SetTankActive(*gm, false);
  if (ui::Button* cont = _continueBtn.get()) cont->interactable = true;
  SetContinueLabel("SKIP");

  // FlyChosenLabel moves one label away and shrinks it to zero, so position and scale are both
  // restored here.
  for (const auto& label : _texts) {
    if (ui::RectTransform* rt = label.get()) {
      rt->anchoredPosition = kZoneLabelHome;
      rt->transform().SetLocalScale({1, 1});
    }
  }
  if (ui::Text* reward = _starsRewardText.get()) reward->transform().SetLocalScale({1, 1});

  _tempStars.clear();
  FillLevelTexts();

  // The level's stars move into _starReward and the session's count is zeroed, so they are taken
  // once. _starReward stays unchanged until the next opening, as the base for the multiplier.
  _starReward = gm ? static_cast<float>(gm->starsCollectedThisLevel) : 0.0f;
  if (gm) gm->starsCollectedThisLevel = 0;
  kit::Counter::Show(_starsRewardText, 0);
  kit::Counter::CountTo(_starsRewardText, static_cast<int>(_starReward));

  if (gm) gm->midLevelScreenOn = true;
  SoundController::PlaySound(AudioType::confetti);
  SetShown(_starsConfettie, false);
  OutcomeEvents::SendWithCoins("level_complete_menu");
  if (GoesHomeOnContinue()) PrepareSceneForHome();
}

// Runs however the screen closes. Stopping the coroutines first means FlyStars can't launch
// another star after DestroyAll has emptied the list.
void LevelCompleteAnim::OnDisable() {
  StopAllCoroutines();
  EventHandler::UpdateMedals.Unsubscribe(this, &LevelCompleteAnim::RefreshBalances);
  EventHandler::UpdateStars.Unsubscribe(this, &LevelCompleteAnim::RefreshBalances);
  GameManager* gm = GameManager::Instance;
  if (gm) {
    if (GameMenu* hud = Hud(*gm)) hud->CheckForWaveCompletePanel(true);
    if (gm->_currentLevel > 1 && !GameData::PowerupIconTutorialShown() && RcPrefData::TutorialEnabled())
      gm->ShowTut(TutorialType::Powerup);
  }
  engine::TweenManager& tweens = engine::Tweens();
  if (ui::Text* reward = _starsRewardText.get()) {
    tweens.Kill(reward);
    tweens.Kill(reward->transform());
  }
  for (const auto& label : _texts)
    if (ui::RectTransform* rt = label.get()) tweens.Kill(rt->transform());
  FlyingStar::DestroyAll(_tempStars);
  if (gm) gm->midLevelScreenOn = false;
}

void LevelCompleteAnim::RefreshBalances(int32_t) {
  kit::Counter::CountTo(_medalsText, GameData::Medals());
  // The wallet already holds the bonus while _starsLanding is set. The star counter is left alone
  // until CountStarsAsTheyLand clears the flag, but medals update at once.
  if (!_starsLanding) kit::Counter::CountTo(_starsText, GameData::Stars());
}

void LevelCompleteAnim::FillLevelTexts() {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  const int level = gm->_currentLevel;
  // Without a pending boss, _currentLevel is already the next level: at 5 the strip reads 4 to 5
  // and the title "LEVEL 4 COMPLETE". With a boss pending at 5, level 5 itself is the one
  // completed, and the boss image takes the right-hand place.
  const bool boss = RunRules::BossStagePending(level, gm->_bossLevelActive);
  SetShown(_bossImageL, false);
  SetShown(_bossImageR, boss);
  SetShown(_prevLevel, true);
  SetShown(_nextLevel, !boss);
  if (boss) {
    SetText(_prevLevel, std::to_string(level));
    SetText(_levelComplete, engine::Format("LEVEL {0} COMPLETE", level));
  } else {
    SetText(_prevLevel, std::to_string(level - 1));
    SetText(_nextLevel, std::to_string(level));
    SetText(_levelComplete, engine::Format("LEVEL {0} COMPLETE", level - 1));
  }
  SetText(_scoreText, Utils::ConvertNumber(gm->currentLevelScore));
}

void LevelCompleteAnim::PrepareSceneForHome() {
  if (auto* bg = world().FindObjectOfType<SetBgLocationOnGameStart>()) bg->MoveToFirstPosition();
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  gm->ResetPowerup();
  if (Missiles* gun = gm->_missiles.get()) gun->StopCannonRecoil();
}

void LevelCompleteAnim::SetContinueLabel(const char* label) {
  ui::Button* cont = _continueBtn.get();
  // The caption is looked up as the button's first child. A button without children, or whose
  // first child has no Text, keeps its look.
  if (!cont || cont->gameObject().childCount() == 0) return;
  if (auto* text = cont->gameObject().GetChild(0)->GetComponent<ui::Text>()) text->text = label;
}

// --- Continue ---

void LevelCompleteAnim::ContinueBtnOnPress() {
  if (_leaving) return;
  // Set before anything else, so a second press during the fade can't advance the ad counter or
  // leave twice.
  _leaving = true;
  MenuController* mc = MenuController::Instance();
  if (mc && InterstitialCounter::Advance(mc->adShownForLevelCompleteCount, RcPrefData::levelCompleteAdsFrequency()))
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitialAd(AdTypeEnum::InterstitialForRetry);
  EventHandler::InvokePauseAction(false);

  // Being offline holds the player here just when both remote switches are off; either one lets
  // Continue pass without a connection.
  if (Utils::CheckInternet(false) || RcPrefData::PlayWithoutInternet() || RcPrefData::GoToHomeAfterLevelComplete()) {
    LeaveAfterFade(true);
  } else if (mc) {
    mc->OpenMenu(MenuType::NoInternet);
    // The dialog's continue resumes play; it never goes home.
    if (auto* dialog = mc->GetMenuAs<PlaceholderMenu>(MenuType::NoInternet)) {
      engine::Ref<LevelCompleteAnim> self = this;
      dialog->closeAction = [self] {
        // The dialog must close first: ResumePlay ends with its own CloseTop, which would
        // otherwise hit the dialog instead of this screen.
        MenuController::CloseTop();
        if (LevelCompleteAnim* screen = self.get()) screen->LeaveAfterFade(false);
      };
    }
  }
  SendLevelStartEvent();
}

void LevelCompleteAnim::LeaveAfterFade(bool allowHome) {
  if (ui::Button* cont = _continueBtn.get()) cont->interactable = false;
  // Holds a Ref because the screen may be destroyed before the fade ends. The home decision is
  // made when this runs, not when the button is pressed.
  auto leave = [self = engine::Ref<LevelCompleteAnim>(this), allowHome] {
    LevelCompleteAnim* screen = self.get();
    if (!screen) return;
    if (allowHome && GoesHomeOnContinue()) {
      screen->GoHome();
    } else {
      screen->ResumePlay();
    }
  };
  ui::CanvasGroup* group = _canvasGroup.get();
  // With no group to fade, the exit happens immediately.
  if (!group) {
    leave();
    return;
  }
  ui::UITweens::DOFade(*group, 0, kFadeOutSeconds).SetUpdate(true).OnComplete(leave);
}

void LevelCompleteAnim::GoHome() {
  GameManager* gm = GameManager::Instance;
  MenuController* mc = MenuController::Instance();
  if (gm) gm->_gameStarted = false;
  EventHandler::InvokeStartGameCalled(false);
  EventHandler::InvokePauseAction(false);
  // Stores the boss state in GameData, so a pending boss stage is recorded before play is left.
  if (gm) GameData::SetIsBossLevelActive(gm->_bossLevelActive);
  if (!mc) return;
  mc->GameJustStarted = true;
  mc->SwitchMenu(MenuType::Main);
  if (gm) gm->SpawnMetorSpawner();
  mc->lastAdShowsBeforeRetrys = 1;
  mc->lastLevelProgress = 1;
  if (auto* home = mc->GetMenuAs<MainMenu>(MenuType::Main)) {
    if (ui::Button* play = home->GetplayBtnReff()) {
      play->interactable = true;
      play->SetEnabled(true);
    }
  }
}

void LevelCompleteAnim::ResumePlay() {
  GameManager* gm = GameManager::Instance;
  if (gm) {
    // Every continue starts the next level with a fresh spawner (empty batch, star
    // pool and timers), whichever branch is taken.
    gm->SpawnMetorSpawner();
    // Undoes the SetTankActive(false) from OnEnable; the gun follows below, once the boss event
    // has been raised or the spawner started.
    if (Cannon* cannon = gm->_cannon.get()) cannon->canMove = true;
    if (gm->_bossLevelActive) {
      EventHandler::InvokeBossLevelStarted(true);
    } else if (MeteorSpawner::Instance) {
      MeteorSpawner::Instance->StartSpawningMeteor(true);
      // With the go-home switch on, rocks wait for the first touch of the level: the
      // tutorial levels that stay in play show the hint that takes it.
      if (RcPrefData::GoToHomeAfterLevelComplete())
        if (GameMenu* hud = Hud(*gm)) hud->EnableHandMovementPanel();
    }
    if (Missiles* gun = gm->_missiles.get()) gun->SetCanFire(true);
  }
  engine::Time::SetTimeScale(1);
  if (gm)
    if (GameMenu* hud = Hud(*gm)) hud->ChangeMenuAlpha(1);
  // Closes this screen last, after time runs at normal speed and the HUD is visible again.
  MenuController::CloseTop();
}

void LevelCompleteAnim::SendLevelStartEvent() const {
  if (AdsManager::testMode) return;
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  const int level = gm->_currentLevel;
  // Levels 1 to 25 are reported: level 7 sends "started_lv_7", or "boss_started_after_7" while its
  // boss is active. Level 26 and up send nothing.
  if (!gm->_bossLevelActive && level >= 1 && level <= 25) {
    OutcomeEvents::SendWithCoins(engine::Format("started_lv_{0}", level));
  } else if (gm->_bossLevelActive && level <= 25) {
    OutcomeEvents::SendWithCoins(engine::Format("boss_started_after_{0}", level));
  }
}

// --- Multiplier ---

void LevelCompleteAnim::MultiplyBtnOnPress() {
  OutcomeEvents::Send(AnalyticsEvent::coin_multiply_post_level, AnalyticParameter::None, 0);
  // Checked before the arrow is stopped, so an offline press leaves _arrowPos as it was and
  // requests no ad. The press itself has already been reported.
  if (!Utils::CheckInternet(true)) return;
  if (RewardMultiplierScale* scale = _rewardMultiplierScale.get()) _arrowPos = scale->MultiplyBtnPressed();
  if (LoadingPanel* loading = LoadingPanel::Instance()) loading->StartLoading(true);
  StartCoroutine(RequestMultiplyAd());
}

engine::Coroutine LevelCompleteAnim::RequestMultiplyAd() {
  co_await engine::WaitForSecondsRealtime(0.4f);
  AdsManager* ads = AdsManager::Instance();
  if (!ads) co_return;
  engine::Ref<ui::Button> multiply = _rewardMultiplyBtn;
  // The result is ignored on purpose here: this callback just makes the button pressable again,
  // and payment goes through RewardMultiplyAdCallback.
  ads->LoadAndShowRewardAd(AdTypeEnum::RewardedForMultiply, [multiply](bool) {
    if (ui::Button* b = multiply.get()) b->interactable = true;
  });
}

void LevelCompleteAnim::RewardMultiplyAdCallback() {
  // Once per opening, and only while the screen is up (a late ad pays nothing).
  if (_rewardGranted || !gameObject().activeInHierarchy()) return;
  _rewardGranted = true;
  if (ui::Button* multiply = _rewardMultiplyBtn.get()) multiply->gameObject().SetActive(false);
  SetContinueLabel("NEXT");
  if (ui::Button* cont = _continueBtn.get()) cont->interactable = true;

  const float product = _starReward * GetMultiplier(_arrowPos);
  // The fraction is dropped: 25 stars in zone 2 give 25 * 2.5 = 62.5, paid as 62.
  const int bonus = static_cast<int>(product);
  // Must precede InvokeStars, whose event reaches RefreshBalances; otherwise the balance would
  // start counting before any star has flown.
  _starsLanding = true;
  EventHandler::InvokeStars(Wallet::AddStars(bonus));
  FlyChosenLabel(bonus);
}

void LevelCompleteAnim::FlyChosenLabel(int bonus) {
  // Zone 1 is _texts[0] and zone 5 is _texts[4]. An arrow position outside 1 to 5 gives no label,
  // and the reward then lands at once without a flight.
  ui::RectTransform* label = _arrowPos >= 1 && _arrowPos <= 5 ? _texts[static_cast<size_t>(_arrowPos - 1)].get() : nullptr;
  engine::GameObject* first = _targetPos1.get();
  engine::GameObject* second = _targetPos2.get();
  engine::Ref<LevelCompleteAnim> self = this;
  auto landed = [self, bonus] {
    if (LevelCompleteAnim* screen = self.get()) screen->RewardLanded(bonus);
  };
  if (!label || !first || !second) {
    landed();
    return;
  }
  engine::TweenManager& tw = engine::Tweens();
  engine::Transform& t = label->transform();
  // Grow for 0.2 s, move to the first point for 0.5 s, then move to the second while shrinking for
  // 0.3 s, so the reward lands after 1.0 s.
  engine::Sequence flight = tw.NewSequence();
  flight.Append(tw.DOScale(t, 2.5f, 0.2f))
      .Append(tw.DOMove(t, first->transform().position(), 0.5f))
      .Append(tw.DOMove(t, second->transform().position(), 0.3f))
      .Join(tw.DOScale(t, 0.0f, 0.3f))
      .AppendCallback(landed)
      .SetTarget(&label->gameObject())
      .SetUpdate(true);
}

void LevelCompleteAnim::RewardLanded(int bonus) {
  ui::Text* reward = _starsRewardText.get();
  if (reward) {
    engine::Tweens().Kill(reward);  // the opening count-up, if still running
    reward->text = std::to_string(bonus);
    engine::Ref<LevelCompleteAnim> self = this;
    engine::Tweens()
        .DOPunchScale(reward->transform(), {1.2f, 1.2f}, 0.2f, 10, 1)
        .SetUpdate(true)
        .OnComplete([self] {
          // The stars start when the punch has finished, and just if the screen still exists.
          if (LevelCompleteAnim* screen = self.get()) screen->StartCoroutine(screen->FlyStars());
        });
  }
  SetShown(_starsConfettie, true);
  SoundController::PlaySound(AudioType::confetti);
}

engine::Coroutine LevelCompleteAnim::FlyStars() {
  // Started before the target check, so the balance catches up even when no star can be launched.
  StartCoroutine(CountStarsAsTheyLand());
  if (!_starTarget.get()) co_return;
  for (int i = 0; i < kFlyingStars; ++i) {
    // The first star leaves at once and the other seven follow 0.1 s apart, the last at 0.7 s.
    // Targets are read again after each wait because they may have been destroyed meanwhile.
    if (i > 0) co_await engine::WaitForSecondsRealtime(kStarInterval);
    engine::GameObject* target = _starTarget.get();
    engine::GameObject* start = _starStart.get();
    if (!target || !start || !FlyingStar::Launch(*this, _starsPrefab, *start, *target, _tempStars)) co_return;
  }
}

engine::Coroutine LevelCompleteAnim::CountStarsAsTheyLand() {
  co_await engine::WaitForSecondsRealtime(FlyingStar::kFlightSeconds);
  _starsLanding = false;
  // Lasts 0.1 * (8 - 1) = 0.7 s. It starts at 0.2 s, when the first star arrives, and so ends at
  // 0.9 s with the last.
  kit::Counter::CountTo(_starsText, GameData::Stars(), kStarInterval * (kFlyingStars - 1));
}

}  // namespace game
