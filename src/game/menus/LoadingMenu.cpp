#include "game/menus/LoadingMenu.h"

#include <algorithm>

#include "engine/CoroutineWaits.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/ads/AdsManager.h"
#include "game/remoteconfig/FirebaseRemoteHelper.h"
#include "game/scene/GameplayScene.h"
#include "game/session/EventHandler.h"
#include "ui/Image.h"

namespace game {

namespace {
constexpr const char* kGoToGame = "GoToGame";
// One bar step a frame.
constexpr float kFrameWait = 0.0001f;
}  // namespace

void LoadingMenu::Awake() {
  Value = 0;
  _leaving = false;
}

void LoadingMenu::OnEnable() { EventHandler::CallFunctions.Subscribe(this, &LoadingMenu::CallingFunctions); }

void LoadingMenu::OnDisable() {
  EventHandler::CallFunctions.Unsubscribe(this, &LoadingMenu::CallingFunctions);
  CancelInvoke(kGoToGame);
}

void LoadingMenu::Start() {
  EventHandler::InvokeCallFunction(1);
  StartCoroutine(FillBar());
  Invoke(kGoToGame, [this] { GoToGame(); }, kStartUpCap);
}

engine::Coroutine LoadingMenu::FillBar() {
  ui::Image* bar = _loadingBar.get();
  if (!bar) co_return;
  while (bar->fillAmount < kBarCeiling) {
    bar->fillAmount = std::min(bar->fillAmount + fillValue, kBarCeiling);
    co_await engine::WaitForSeconds(kFrameWait);
  }
}

void LoadingMenu::Update() {
  if (Value == 1) {
    EventHandler::InvokeCallFunction(2);
    Value = 2;
  } else if (Value == 3) {
    Value = 4;
    EventHandler::InvokeCallFunction(4);
  }
}

AdsManager* LoadingMenu::Ads() const {
  if (AdsManager* own = adsManager.get()) return own;
  return AdsManager::Instance();
}

void LoadingMenu::CallingFunctions(int32_t index) {
  engine::Log::Info("calling {0} func", index);
  switch (index) {
    case 1:
      // No analytics service is linked in this build: its step is ready at once.
      engine::Log::Info("Analytics and crash reports ready for Veltrax");
      Value = 1;
      break;
    case 2:
      if (FirebaseRemoteHelper* helper = _remoteHelper.get()) helper->gameObject().SetActive(true);
      EventHandler::InvokeCallFunction(3);
      break;
    case 3:
      if (FirebaseRemoteHelper* helper = _remoteHelper.get()) helper->InitializeFirebaseRC();
      else Value = 3;  // nothing to fetch with: go on with the stored values
      break;
    case 4:
      if (AdsManager* ads = Ads()) ads->InitializeAdNetworkHandler();
      StartCoroutine(UpdateState());
      break;
    case 5:
      if (ui::Image* bar = _loadingBar.get()) bar->fillAmount = 1;
      GoToGame();
      Value = 5;
      break;
    default:
      GoToGame();
      break;
  }
}

engine::Coroutine LoadingMenu::UpdateState() {
  co_await engine::WaitForSeconds(kAdStartFirstWait);
  co_await engine::WaitForSeconds(kAdStartSecondWait);
  EventHandler::InvokeCallFunction(5);
}

void LoadingMenu::GoToGame() {
  // The cap and the last step may both arrive: the scene changes once.
  if (_leaving || !gameObject().activeInHierarchy()) return;
  _leaving = true;
  CancelInvoke();
  StopAllCoroutines();
  // A step that never finished (a hung fetch) must not leave the run without ads; the
  // manager starts its networks once whoever asks first.
  if (AdsManager* ads = Ads()) ads->InitializeAdNetworkHandler();
  world().LoadScene(GameplayScene::kBuildIndex);
}

}  // namespace game
