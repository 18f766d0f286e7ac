#include "game/menus/LoadingPanel.h"

#include "engine/CoroutineWaits.h"
#include "engine/GameObject.h"
#include "game/session/Utils.h"

namespace game {

namespace {
void ShowTryLaterMessage() { Utils::ShowToast("Please try again later!", 1.5f); }
}  // namespace

void LoadingPanel::Awake() {
  if (!instance_) instance_ = this;
}

void LoadingPanel::StartLoading(bool withToast) {
  _isActive = true;
  if (engine::GameObject* overlay = loading.get()) overlay->SetActive(true);
  StopCoroutine(_timer);
  _timer = StartCoroutine(TimeOut(withToast));
}

engine::Coroutine LoadingPanel::TimeOut(bool withToast) {
  co_await engine::WaitForSecondsRealtime(kTimeOutSeconds);
  _timer = {};
  if (withToast) ShowTryLaterMessage();
  StopLoading(false);
}

void LoadingPanel::StopLoading(bool withToast) {
  if (!_isActive) return;
  _isActive = false;
  if (withToast) ShowTryLaterMessage();
  StopCoroutine(_timer);
  _timer = {};
  if (engine::GameObject* overlay = loading.get()) overlay->SetActive(false);
}

}  // namespace game
