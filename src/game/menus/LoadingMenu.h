#pragma once
// The loading scene's start-up sequence. Each step is raised through the event bus
// (CallFunctions) and the static Value says how far start-up has come:
//   1 analytics and crash services -> Value 1
//   2 activates the remote configuration helper and raises 3
//   3 the remote configuration fetch; it sets Value 3 when it ends, or raises 4 offline
//   4 the ads step, then 5
//   5 loads the gameplay scene (Value 5)
// Every frame, Value 1 raises step 2 and Value 3 raises step 4. Whatever state the steps
// are in, the gameplay scene loads kStartUpCap seconds after the loading screen starts.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace game {

class FirebaseRemoteHelper;

class LoadingMenu : public engine::Behaviour {
 public:
  static constexpr float kStartUpCap = 6.0f;
  static inline int Value = 0;

  engine::Ref<FirebaseRemoteHelper> _remoteHelper;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  void CallingFunctions(int32_t index);
  // Only while this object is active: stops the sequence and loads the gameplay scene.
  void GoToGame();
};

}  // namespace game
