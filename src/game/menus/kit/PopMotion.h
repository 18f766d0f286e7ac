#pragma once
// How a screen opens and closes: its content grows from 0.85 with OutBack and fades in
// over 0.25 s, and leaves with 0.15 s InQuad, in real time so a paused game animates
// too. The screen's close then waits for the exit before it deactivates.
namespace engine {
class GameObject;
}

namespace game {
class Menu;
}

namespace game::kit {

class PopMotion {
 public:
  static void Add(engine::GameObject& screenRoot, engine::GameObject& content, Menu& menu);
};

}  // namespace game::kit
