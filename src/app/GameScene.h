#pragma once
// The game in the host: registers the loading and gameplay scenes with their
// templates, owns the world's physics, opens the sound device for windowed runs and
// adds the automation players the command line asks for (--autostart, --bot).
// Construct it right after the World (it must die before the World does).
#include <memory>

#include "app/CommandLine.h"

namespace engine {
class World;
}
namespace physics {
class PhysicsWorld2D;
}

namespace app {

class GameScene {
 public:
  GameScene(engine::World& world, const Options& options);
  ~GameScene();
  GameScene(const GameScene&) = delete;
  GameScene& operator=(const GameScene&) = delete;

 private:
  std::unique_ptr<physics::PhysicsWorld2D> physics_;
  bool audioOpened_ = false;
};

}  // namespace app
