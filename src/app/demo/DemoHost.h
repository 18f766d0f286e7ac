#pragma once
// The demo in the host (--demo): registers the showcase scene with its UI, owns the
// physics the rocks bounce in and opens the sound device for windowed runs.
// Construct it right after the World (it must die before the World does).
#include <memory>

#include "app/CommandLine.h"

namespace engine {
class World;
}
namespace physics {
class PhysicsWorld2D;
}

namespace app::demo {

class DemoHost {
 public:
  DemoHost(engine::World& world, const Options& options);
  ~DemoHost();
  DemoHost(const DemoHost&) = delete;
  DemoHost& operator=(const DemoHost&) = delete;

 private:
  std::unique_ptr<physics::PhysicsWorld2D> physics_;
  bool audioOpened_ = false;
};

}  // namespace app::demo
