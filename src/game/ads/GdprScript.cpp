#include "game/ads/GdprScript.h"

#include "engine/Behaviour.h"
#include "engine/CoroutineWaits.h"
#include "engine/Log.h"

namespace game {

namespace {
// The consent SDK answers over the network: a short delay, in real time.
constexpr float kAnswerSeconds = 0.05f;

engine::Coroutine Delay(float seconds, std::function<void()> fn) {
  co_await engine::WaitForSecondsRealtime(seconds);
  fn();
}
}  // namespace

std::optional<GdprScript::Answer> GdprScript::ParseAnswer(std::string_view name) {
  if (name == "ok") return Answer::Ok;
  if (name == "decline") return Answer::Decline;
  if (name == "error") return Answer::Error;
  return std::nullopt;
}

void GdprScript::After(float seconds, std::function<void()> fn) { _host.StartCoroutine(Delay(seconds, std::move(fn))); }

void GdprScript::GatherConsent(std::function<void(std::optional<std::string> error)> onComplete) {
  if (_gathering) return;
  _gathering = true;
  engine::Log::Info("GdprScript: consent gathering starts");
  engine::Log::Info("Gathering consent.");
  // The request says the user is not under the age of consent.
  After(kAnswerSeconds, [this, onComplete = std::move(onComplete)] {
    if (simulatedAnswer == Answer::Error) {
      _gathering = false;
      onComplete("Consent information update failed (simulated)");
      return;
    }
    if (_canRequestAds) {
      _gathering = false;
      onComplete(std::nullopt);
      return;
    }
    // A form is required until the player has answered it.
    _status = "REQUIRED";
    After(kAnswerSeconds, [this, onComplete] {
      _gathering = false;
      _status = "OBTAINED";
      _canRequestAds = simulatedAnswer == Answer::Ok;
      onComplete(std::nullopt);
    });
  });
}

}  // namespace game
