#pragma once
// The black veil behind a panel: it fills the screen, dims the play area under it and,
// as a touch target, keeps taps off everything below the screen it belongs to.
namespace engine {
class GameObject;
}

namespace ui {
class Image;
}

namespace game::kit {

class Scrim {
 public:
  // Built first under the screen's root, so the screen's panels draw over it.
  static ui::Image* Build(engine::GameObject& screenRoot, const char* name = "Scrim");
};

}  // namespace game::kit
