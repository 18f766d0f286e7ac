#pragma once
// The settings screen's version line: the build's version after "Version_test_" when
// ads run in test mode, else after "Version_live_".
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace ui {
class Text;
}

namespace game {

class VersionText : public engine::Behaviour {
 public:
  engine::Ref<ui::Text> _versionText;

  static std::string Line();
  void Awake() override;
};

}  // namespace game
