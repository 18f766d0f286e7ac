#pragma once
// A component with lifecycle callbacks. The order follows the classic component
// engine: Awake once when the object is first active; OnEnable; Start once before the
// first Update; Update / FixedUpdate / LateUpdate; OnDisable; OnDestroy.
#include <cstdint>

#include "engine/Component.h"

namespace engine {

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  void OnDestroy() override {}

  // Trigger contacts, delivered to behaviours of both objects (physics layer).
  virtual void OnTriggerEnter2D(GameObject& /*other*/) {}
  virtual void OnTriggerStay2D(GameObject& /*other*/) {}
  virtual void OnTriggerExit2D(GameObject& /*other*/) {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class World;
  friend class GameObject;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  // Whether OnEnable has been delivered without a matching OnDisable.
  bool live_ = false;
  int32_t registryIndex_ = -1;
};

}  // namespace engine
