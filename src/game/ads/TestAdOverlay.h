#pragma once
// The look of the test-ad stand-in: a full-screen canvas above every screen that says
// plainly it is a test ad, names the placement, and swallows touches while it is up.
#include "game/ads/AdTypeEnum.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class TestAdOverlay {
 public:
  static constexpr int kSortingOrder = 1000;
  // The overlay's root object (a canvas named "TestAdOverlay").
  static engine::GameObject* Create(engine::World& world, AdTypeEnum placement, AdType kind);
};

}  // namespace game
