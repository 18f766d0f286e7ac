/*
 * Shows and hides a busy overlay with a single countdown behind it; a restart replaces that
 * countdown, and an early stop cancels it.
 */
#include "game/menus/LoadingPanel.h"

#include "engine/CoroutineWaits.h"
#include "engine/GameObject.h"
#include "game/session/Utils.h"

namespace game {

namespace {
void ShowTryLaterMessage() { Utils::ShowToast("Please try again later!", 1.5f); }
}  // namespace

void LoadingPanel::Awake() { instance_ = this; }

void LoadingPanel::OnDestroy() {
  if (instance_.get() == this) instance_ = nullptr;
}

void LoadingPanel::StartLoading(bool withToast) {
  _isActive = true;
  // Clears the previous requester's callback, so a new one must be set after this call.
  onTimedOut = {};
  if (engine::GameObject* overlay = loading.get()) overlay->SetActive(true);
  StopCoroutine(_timer);
  _timer = StartCoroutine(TimeOut(withToast));
}

engine::Coroutine LoadingPanel::TimeOut(bool withToast) {
  co_await engine::WaitForSecondsRealtime(kTimeOutSeconds);
  // Forget the handle first, or StopLoading would stop the coroutine it is being called from.
  _timer = {};
  // Taken out before StopLoading clears it, and run last so that it may start loading again.
  std::function<void()> gaveUp = std::move(onTimedOut);
  if (withToast) ShowTryLaterMessage();
  StopLoading(false);
  if (gaveUp) gaveUp();
}

void LoadingPanel::StopLoading(bool withToast) {
  if (!_isActive) return;
  _isActive = false;
  onTimedOut = {};
  if (withToast) ShowTryLaterMessage();
  StopCoroutine(_timer);
  _timer = {};
  if (engine::GameObject* overlay = loading.get()) overlay->SetActive(false);
}

}  // namespace game
