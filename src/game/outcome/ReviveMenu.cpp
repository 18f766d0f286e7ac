/*
 * Runs the newer revive screen, or steps aside for the old design when the remote flag is off.
 * OnEnable clears _decided, wires the buttons and picks a view: the revive offer, or the level
 * progress once reviveDone is set. ReviveFunction and GiveUpPressed both set _decided, so the
 * first choice of an opening wins. The ad press only requests the ad and leaves _decided alone.
 */
#include "game/outcome/ReviveMenu.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/CrashReporter.h"
#include "engine/Ease.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"
#include "game/ads/AdsManager.h"
#include "game/outcome/GiveUpFlow.h"
#include "game/outcome/OutcomeEvents.h"
#include "game/outcome/ReviveSteps.h"
#include "game/outcome/ScreenRefs.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/session/RcPrefData.h"
#include "game/session/Utils.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UITweens.h"

namespace game {

using screen_refs::SetShown;

// With no GameManager, or a bomb total of zero, the result is 0. A boss at 0.25 health gives 0.75,
// and so do 15 of 20 bombs destroyed.
float ReviveMenu::LevelCompletion() {
  const GameManager* gm = GameManager::Instance;
  if (!gm) return 0;
  float completion = 0;
  if (gm->_bossLevelActive) {
    completion = 1.0f - gm->_currentBossHealthPercentage;
  } else if (gm->BombForLevel > 0) {
    completion = static_cast<float>(gm->BombDestroyed) / static_cast<float>(gm->BombForLevel);
  }
  // std::clamp lets a NaN through, so non-finite values become 0 first.
  if (!std::isfinite(completion)) return 0;
  return std::clamp(completion, 0.0f, 1.0f);
}

// Rounds to the nearest whole percent: 0.625 reads 63%, and 0.996 already reads 100%.
std::string ReviveMenu::CompletionText(float completion) {
  return engine::Format("{0}% COMPLETED", static_cast<int>(std::lround(completion * 100.0f)));
}

void ReviveMenu::OnEnable() {
  _decided = false;
  OnButtonPressed(_reviveWithAdBtn.get(), [this] { ReviveWithAdPressed(); });
  OnButtonPressed(_reviveWithLivesBtn.get(), [this] { ReviveWithLifePressed(); });
  OnButtonPressed(_noThanksBtn.get(), [this] { GiveUpPressed(); });
  OnButtonPressed(_tapToContinue.get(), [this] { GiveUpPressed(); });

  if (!RcPrefData::ShowNewRevivePanel()) {
    SetShown(_reviveBg, false);
    SetShown(_nonReviveBg, false);
    SetShown(_oldReviveUi, true);
  } else {
    SetShown(_oldReviveUi, false);
    // A standard exception from either view is recorded and goes no further, so the event below is
    // still sent.
    try {
      if (reviveDone) {
        ShowLevelProgress();
      } else {
        ShowReviveOffer();
      }
    } catch (const std::exception& e) {
      engine::CrashReporter::RecordException("ReviveMenu.OnEnable", e);
    }
  }
  OutcomeEvents::SendWithCoins("revive_menu");
}

// Stops the countdown so that its completion can't start shrinking the ad button after the screen
// has closed.
void ReviveMenu::OnDisable() { _countdown.Kill(); }

void ReviveMenu::ShowLevelProgress() {
  engine::Time::SetTimeScale(1);
  SetShown(_nonReviveBg, true);
  SetShown(_reviveBg, false);
  const GameManager* gm = GameManager::Instance;
  const int level = gm ? gm->_currentLevel : 1;
  const bool boss = gm && gm->_bossLevelActive;
  const float completion = LevelCompletion();
  // On level 4 the two labels read 4 and 5. In a boss stage the bar's parent is hidden below, so
  // they are left alone.
  if (!boss) {
    if (ui::Text* t = _currentLvText.get()) t->text = std::to_string(level);
    if (ui::Text* t = _nextLvText.get()) t->text = std::to_string(level + 1);
  }
  if (ui::Text* t = _levelProgressText.get()) t->text = CompletionText(completion);
  if (ui::Image* bar = _levelProgressImage.get()) {
    bar->fillAmount = completion;
    SetShown(bar->gameObject().parent(), !boss);
  }
  SetShown(_bosslevelHeading, boss);
  if (ui::Text* t = _scoreText.get()) t->text = Utils::ConvertNumber(gm ? gm->currentLevelScore : 0);
}

void ReviveMenu::ShowReviveOffer() {
  SetShown(_nonReviveBg, false);
  SetShown(_reviveBg, true);
  const int lives = GameData::Lives();
  ui::Button* ad = _reviveWithAdBtn.get();
  ui::RectTransform* heart = _heartImage.get();
  // A countdown that ran out on an earlier opening left the button at scale 0, so it is reset
  // here.
  if (ad) ad->transform().SetLocalScale({1, 1});
  // With a life in store the ad button is offered whatever reviveWithVid says; without one that
  // flag decides.
  if (lives >= 1) {
    if (ui::Text* t = _livesCount.get()) {
      t->text = std::to_string(lives);
      t->gameObject().SetActive(true);
    }
    if (ui::Text* t = _buyLifeText.get()) t->text = "USE LIFE";
    SetShown(_reviveWithAdBtn, true);
    if (heart) {
      heart->anchoredPosition = {0, 76};
      heart->transform().SetLocalScale({1.58f, 1.58f});
    }
  } else {
    SetShown(_livesCount, false);
    if (heart) {
      heart->anchoredPosition = {-57, 95.8f};
      heart->transform().SetLocalScale({1, 1});
    }
    SetShown(_reviveWithAdBtn, reviveWithVid);
  }
  ui::Image* timer = _timerImage.get();
  if (!timer) return;
  _countdown.Kill();
  timer->fillAmount = 1;
  // The callbacks hold a Ref and look the button up again, because it may be destroyed during the
  // countdown or the 0.2 s shrink. When time runs out only the ad button goes; this code leaves
  // the life and give-up buttons as they are.
  engine::Ref<ui::Button> adRef = _reviveWithAdBtn;
  _countdown = ui::UITweens::DOFillAmount(*timer, 0, kCountdownSeconds)
                   .SetEase(engine::Ease::Linear)
                   .SetUpdate(true)
                   .OnComplete([adRef] {
                     ui::Button* b = adRef.get();
                     if (!b) return;
                     engine::Tweens()
                         .DOScale(b->transform(), 0.0f, 0.2f)
                         .SetUpdate(true)
                         .OnComplete([adRef] {
                           if (ui::Button* button = adRef.get()) button->gameObject().SetActive(false);
                         });
                   });
}

void ReviveMenu::ReviveWithAdPressed() {
  if (_decided) return;
  if (!Utils::CheckInternet(true)) return;
  if (AdsManager* ads = AdsManager::Instance()) ads->LoadAndShowRewardAd(AdTypeEnum::RewardedForRevive, [](bool) {});
  OutcomeEvents::SendWithLevel(AnalyticsEvent::revive_with_ad);
}

void ReviveMenu::ReviveWithLifePressed() {
  if (_decided || GameData::Lives() < 1) return;
  // Sets _decided before the life is taken, so a second press returns early and can't take
  // another.
  ReviveFunction();
  GameData::SetLives(GameData::Lives() - 1);
  OutcomeEvents::SendWithLevel(AnalyticsEvent::revive_with_life);
}

void ReviveMenu::GiveUpPressed() {
  if (_decided) return;
  _decided = true;
  GiveUpFlow::Run(RcPrefData::ShowNewRevivePanel() ? GiveUpFlow::Design::New : GiveUpFlow::Design::Old);
}

void ReviveMenu::ReviveFunction() {
  // A revive ad can finish after the screen has gone (a give-up, a scene reload): then
  // there is no death to undo.
  if (_decided || !gameObject().activeInHierarchy()) return;
  _decided = true;
  ReviveSteps::Run(true);
  // Makes the next opening in the new design show the level progress instead of a second offer.
  reviveDone = true;
}

}  // namespace game
