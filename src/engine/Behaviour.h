#pragma once
// A component with lifecycle callbacks. The order follows the classic component
// engine: Awake once when the object is first active; OnEnable; Start once before the
// first Update; Update / FixedUpdate / LateUpdate; OnDisable; OnDestroy.
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/Component.h"
#include "engine/Coroutine.h"

namespace engine {

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;
  Behaviour* AsBehaviour() override { return this; }

  // Coroutines (see Coroutine.h). Starting one on an inactive object does nothing and
  // returns an empty handle. They keep running while the behaviour is merely disabled.
  CoroutineHandle StartCoroutine(Coroutine c);
  void StopCoroutine(CoroutineHandle h);
  void StopAllCoroutines();

  // Delayed calls in game time. They survive deactivation and end with the behaviour.
  // The keyed forms can be cancelled and queried by name.
  void Invoke(std::function<void()> fn, float delaySeconds);
  void Invoke(std::string_view key, std::function<void()> fn, float delaySeconds);
  void InvokeRepeating(std::string_view key, std::function<void()> fn, float delaySeconds, float repeatRate);
  void CancelInvoke();  // every delayed call of this behaviour
  void CancelInvoke(std::string_view key);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view key) const;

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
