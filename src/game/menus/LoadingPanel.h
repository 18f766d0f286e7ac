#pragma once
// The busy overlay shown while an advertisement loads. The menu controller ignores
// the back key while it is up. Its time-out and toasts come with the ad flows.
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class LoadingPanel : public engine::Behaviour {
 public:
  // The first one created; null when there is none.
  static LoadingPanel* Instance() { return instance_.get(); }

  engine::Ref<engine::GameObject> loading;
  bool _isActive = false;

  void StartLoading(bool withToast);
  void StopLoading(bool withToast);
  bool IsLoadingActive() const { return _isActive; }

  void Awake() override;

 private:
  static inline engine::Ref<LoadingPanel> instance_;
};

}  // namespace game
