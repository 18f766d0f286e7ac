#pragma once

namespace engine {

// A subsystem stepped by the World at fixed points of the frame (physics steps in
// FixedStep, after every behaviour's FixedUpdate). Registered with World::AddSystem.
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  virtual void FixedStep(float /*dt*/) {}
  virtual void LateFrame() {}
};

}  // namespace engine
