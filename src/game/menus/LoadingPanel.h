#pragma once
// The busy overlay shown while an advertisement loads. The menu controller ignores
// the back key while it is up. An ad that never reports back must not leave it up for
// good: it clears itself after kTimeOutSeconds of real time.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class LoadingPanel : public engine::Behaviour {
 public:
  static constexpr float kTimeOutSeconds = 10.0f;

  // The newest live one (a reloaded scene brings its own); null when there is none.
  static LoadingPanel* Instance() { return instance_.get(); }

  engine::Ref<engine::GameObject> loading;
  bool _isActive = false;
  // Called once when the running countdown runs out (the requester gives up); cleared by
  // every start and stop.
  std::function<void()> onTimedOut;

  // Shows the overlay and (re)starts its time-out; when it runs out the overlay hides,
  // after the toast "Please try again later!" when withToast.
  void StartLoading(bool withToast);
  // Nothing when not active; else hides the overlay (the same toast first when withToast).
  void StopLoading(bool withToast);
  bool IsLoadingActive() const { return _isActive; }

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Coroutine TimeOut(bool withToast);

  engine::CoroutineHandle _timer;
  static inline engine::Ref<LoadingPanel> instance_;
};

}  // namespace game
