#pragma once
// The look of the simulated networks' ads: a full-screen canvas above every screen that
// says plainly it is a test ad, names the placement, swallows touches while it is up and
// has a close button; and the banner and native views, labelled strips that take no touch.
#include "game/ads/AdTypeEnum.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class TestAdOverlay {
 public:
  static constexpr int kSortingOrder = 1000;
  static constexpr const char* kCloseButton = "TestAdCloseButton";
  // The overlay's root object (a canvas named "TestAdOverlay"); its close button calls
  // `onClose`.
  static engine::GameObject* Create(engine::World& world, AdTypeEnum placement, AdType kind, void (*onClose)());
  // A banner strip at the bottom of the screen, or the native box above the middle.
  static engine::GameObject* CreateView(engine::World& world, AdTypeEnum placement, AdType kind);
};

}  // namespace game
