#include "game/menus/LoadingPanel.h"

#include "engine/GameObject.h"

namespace game {

void LoadingPanel::Awake() {
  if (!instance_) instance_ = this;
}

void LoadingPanel::StartLoading(bool /*withToast*/) {
  _isActive = true;
  if (engine::GameObject* overlay = loading.get()) overlay->SetActive(true);
}

void LoadingPanel::StopLoading(bool /*withToast*/) {
  _isActive = false;
  if (engine::GameObject* overlay = loading.get()) overlay->SetActive(false);
}

}  // namespace game
