#pragma once
// Placeholder: the tween implementation replaces this file.
namespace engine {
class TweenManager {
 public:
  void Update(float /*dt*/, float /*unscaledDt*/) {}
};
}  // namespace engine
