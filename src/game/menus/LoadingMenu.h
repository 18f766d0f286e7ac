#pragma once
// The loading scene's start-up sequence. Each step is raised through the event bus
// (CallFunctions) and the static Value says how far start-up has come:
//   1 analytics and crash services -> Value 1
//   2 activates the remote configuration helper and raises 3
//   3 the remote configuration fetch; it sets Value 3 when it ends, or raises 4 offline
//   4 starts the ad networks, then 1.3 s later raises 5 (Value 4)
//   5 fills the bar and loads the gameplay scene (Value 5)
// Every frame, Value 1 raises step 2 and Value 3 raises step 4. Whatever state the steps
// are in, the gameplay scene loads kStartUpCap seconds after the loading screen starts.
// Meanwhile the bar grows by fillValue a frame up to kBarCeiling.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"

namespace ui {
class Image;
}

namespace game {

class AdsManager;
class FirebaseRemoteHelper;

class LoadingMenu : public engine::Behaviour {
 public:
  static constexpr float kStartUpCap = 6.0f;
  static constexpr float kBarCeiling = 0.95f;
  // The ad networks get this long to start (two waits) before the scene changes.
  static constexpr float kAdStartFirstWait = 0.5f;
  static constexpr float kAdStartSecondWait = 0.8f;
  static inline int Value = 0;

  engine::Ref<FirebaseRemoteHelper> _remoteHelper;
  engine::Ref<AdsManager> adsManager;
  // The bar's fill; its fillAmount shows progress.
  engine::Ref<ui::Image> _loadingBar;
  float fillValue = 0.05f;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  void CallingFunctions(int32_t index);
  // Once, and only while this object is active: stops the sequence and loads the
  // gameplay scene.
  void GoToGame();

 private:
  engine::Coroutine FillBar();
  engine::Coroutine UpdateState();
  AdsManager* Ads() const;

  bool _leaving = false;
};

}  // namespace game
