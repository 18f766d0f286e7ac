#pragma once
// The face of a native ad: its root and the parts a native ad fills in (the
// advertiser's icon, the ad-choices mark, the headline, the call to action and the
// advertiser's name). The simulated networks draw their native view with it. When
// disabled it hides its root, so a screen shown again never brings back a stale ad.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "game/ads/AdTypeEnum.h"

namespace engine {
class GameObject;
}

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace game {

class NativeAdUI : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> _nativeAdRoot;
  engine::Ref<ui::Image> _icon;
  engine::Ref<ui::Image> _choices;
  engine::Ref<ui::Text> _headline;
  engine::Ref<ui::Text> _callToAction;
  engine::Ref<ui::Text> _advertiser;

  // The box ("NativeAdRoot") 90 units above the middle of `parent`, filled for a test
  // ad of `network` at `placement`; the component sits on `parent`. It takes no touch.
  static NativeAdUI* Build(engine::GameObject& parent, std::string_view network, AdTypeEnum placement);

  void OnDisable() override;
};

}  // namespace game
