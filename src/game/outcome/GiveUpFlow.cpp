/*
 * Ends the session in two stages. Run clears the game state, raises the stop events and requests
 * the scene reload, and AfterReload then looks up the singletons again, opens the home screen and
 * decides on an ad. The chosen design is the one thing carried from the first stage to the second.
 */
#include "game/outcome/GiveUpFlow.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"
#include "game/ads/AdsManager.h"
#include "game/ads/InterstitialCounter.h"
#include "game/audio/SoundController.h"
#include "game/menus/MenuController.h"
#include "game/outcome/OutcomeEvents.h"
#include "game/session/EventHandler.h"
#include "game/session/GameManager.h"
#include "game/session/LevelLoader.h"
#include "game/session/RcPrefData.h"

namespace game {

namespace {
// Uniform in [0, 1): 24 random bits, exact in a float.
float UnitDraw() { return static_cast<float>(engine::Random::NextU32() >> 8) / 16777216.0f; }

void ShowInterstitial(AdTypeEnum placement) {
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitialAd(placement);
}
}  // namespace

void GiveUpFlow::Run(Design design) {
  if (GameManager* gm = GameManager::Instance) gm->_gameStarted = false;
  EventHandler::InvokeStartGameCalled(false);
  EventHandler::InvokePauseAction(false);
  EventHandler::InvokeBossLevelStarted(false);
  // Stops the tweens before the reload replaces the scene they animate.
  engine::Tweens().KillAll();
  LevelLoader::ReloadLevelAsync([design] { AfterReload(design); });
  OutcomeEvents::SendWithLevel(AnalyticsEvent::nothanks);
}

void GiveUpFlow::AfterReload(Design design) {
  engine::Time::SetTimeScale(1);
  if (MenuController* mc = MenuController::Instance()) {
    // Closing the top menu may leave others on the stack, so the depth is read again: an entry
    // still there is switched to Main, while an empty stack gets Main opened.
    if (mc->StackDepth() > 0) mc->CloseMenu();
    if (Menu* hud = mc->GetMenu(MenuType::Gameplay)) hud->gameObject().SetActive(false);
    if (mc->StackDepth() > 0) {
      mc->SwitchMenu(MenuType::Main);
    } else {
      mc->OpenMenu(MenuType::Main);
    }
  }
  if (SoundController* sound = SoundController::Instance()) sound->PlayHomeScreenMusic();

  GameManager* gm = GameManager::Instance;
  if (design == Design::New) {
    // Draws lie in [0, 1), so 1 requests the ad on every draw and 0 on none.
    const float probability = gm ? gm->adsProbab.noThanksProbab : 1.0f;
    if (UnitDraw() < probability) ShowInterstitial(AdTypeEnum::Interstitial);
    if (gm) gm->startGameAfterNoRevive = true;
  } else if (InterstitialCounter::Advance(MenuController::retryAdCount, RcPrefData::retryAdsFrequency())) {
    ShowInterstitial(AdTypeEnum::InterstitialForRetry);
  }
}

}  // namespace game
