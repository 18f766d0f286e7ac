#pragma once
// The consent step before any ad network starts. This build has no consent SDK: the
// consent information and its form are simulated, and what the player answers comes
// from the command line (`--consent ok|decline|error`, ok by default). The answer is
// kept for the run, as a consent SDK keeps it on the device.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Behaviour;
}

namespace game {

class GdprScript {
 public:
  enum class Answer { Ok, Decline, Error };
  static inline Answer simulatedAnswer = Answer::Ok;
  static std::optional<Answer> ParseAnswer(std::string_view name);

  // `host` runs the simulated SDK's delays; they end with it.
  explicit GdprScript(engine::Behaviour& host) : _host(host) {}

  // The consent SDK's verdict: ads may be requested.
  bool CanRequestAds() const { return _canRequestAds; }
  std::string_view ConsentStatus() const { return _status; }
  bool gathering() const { return _gathering; }

  // Updates the consent information and shows the form when one is required;
  // `onComplete` gets the error message, or none.
  void GatherConsent(std::function<void(std::optional<std::string> error)> onComplete);

 private:
  void After(float seconds, std::function<void()> fn);

  engine::Behaviour& _host;
  bool _canRequestAds = false;
  bool _gathering = false;
  std::string_view _status = "UNKNOWN";
};

}  // namespace game
