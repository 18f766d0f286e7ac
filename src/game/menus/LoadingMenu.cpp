#include "game/menus/LoadingMenu.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/ads/AdsManager.h"
#include "game/remoteconfig/FirebaseRemoteHelper.h"
#include "game/scene/GameplayScene.h"
#include "game/session/EventHandler.h"

namespace game {

namespace {
constexpr const char* kGoToGame = "GoToGame";
}

void LoadingMenu::Awake() { Value = 0; }

void LoadingMenu::OnEnable() { EventHandler::CallFunctions.Subscribe(this, &LoadingMenu::CallingFunctions); }

void LoadingMenu::OnDisable() {
  EventHandler::CallFunctions.Unsubscribe(this, &LoadingMenu::CallingFunctions);
  CancelInvoke(kGoToGame);
}

void LoadingMenu::Start() {
  EventHandler::InvokeCallFunction(1);
  Invoke(kGoToGame, [this] { GoToGame(); }, kStartUpCap);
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
      if (AdsManager* ads = AdsManager::Instance()) ads->InitializeAdNetworkHandler();
      EventHandler::InvokeCallFunction(5);
      break;
    case 5:
      GoToGame();
      Value = 5;
      break;
    default:
      GoToGame();
      break;
  }
}

void LoadingMenu::GoToGame() {
  if (!gameObject().activeInHierarchy()) return;
  CancelInvoke();
  StopAllCoroutines();
  // A step that never finished (a hung fetch) must not leave the run without ads.
  if (AdsManager* ads = AdsManager::Instance()) ads->InitializeAdNetworkHandler();
  world().LoadScene(GameplayScene::kBuildIndex);
}

}  // namespace game
