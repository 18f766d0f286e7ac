/*
 * Passes show events on to callbacks fixed at construction, one per event, and keeps no other
 * state. An owner creates it with its reactions, and the SDK side calls the On methods, which are
 * const and change nothing in the listener.
 */
#pragma once
// Forwards the secondary SDK's four show events to the callbacks it was made with.
#include <functional>
#include <string>
#include <string_view>

namespace game {

class UnityAdsShowListener {
 public:
  using Start = std::function<void(const std::string& placementId)>;
  using Click = std::function<void(const std::string& placementId)>;
  using Failure = std::function<void(const std::string& placementId, std::string_view error, std::string_view message)>;
  using Complete = std::function<void(const std::string& placementId, std::string_view completionState)>;

  // Takes the callbacks by value and moves them in, so temporaries are not copied again. Any of
  // them may be empty.
  UnityAdsShowListener(Start start, Click click, Failure failure, Complete complete)
      : _start(std::move(start)), _click(std::move(click)), _failure(std::move(failure)), _complete(std::move(complete)) {}

  void OnUnityAdsShowStart(const std::string& placementId) const {
    // Calling an empty std::function throws std::bad_function_call, so an event without a callback
    // is dropped here.
    if (_start) _start(placementId);
  }
  void OnUnityAdsShowClick(const std::string& placementId) const {
    if (_click) _click(placementId);
  }
  void OnUnityAdsShowFailure(const std::string& placementId, std::string_view error, std::string_view message) const {
    if (_failure) _failure(placementId, error, message);
  }
  void OnUnityAdsShowComplete(const std::string& placementId, std::string_view completionState) const {
    if (_complete) _complete(placementId, completionState);
  }

 private:
  Start _start;
  Click _click;
  Failure _failure;
  Complete _complete;
};

}  // namespace game
