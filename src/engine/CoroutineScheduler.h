#pragma once
// Placeholder scheduler: the coroutine implementation replaces this file.
namespace engine {
class Behaviour;
class CoroutineScheduler {
 public:
  enum class Phase { Update, EndOfFrame };
  void Tick(Phase) {}
  void StopAllFor(Behaviour*) {}
};
}  // namespace engine
