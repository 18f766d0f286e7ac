#pragma once
// The look of the simulated networks' ads: a full-screen canvas above every screen that
// says plainly it is a test ad, names the placement, shows how far the ad has played,
// swallows touches while it is up and has a close button; and the banner and native
// views, labelled boxes that take no touch.
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "game/ads/AdTypeEnum.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace ui {
class Image;
}

namespace game {

class TestAdOverlay : public engine::Behaviour {
 public:
  static constexpr int kSortingOrder = 1000;
  static constexpr const char* kCloseButton = "TestAdCloseButton";
  static constexpr const char* kProgress = "TestAdProgress";
  // The overlay's root object (a canvas named "TestAdOverlay") for an ad that plays
  // `seconds` unless closed; its close button calls `onClose`.
  static engine::GameObject* Create(engine::World& world, AdTypeEnum placement, AdType kind, float seconds,
                                    void (*onClose)());
  // A banner strip at the bottom of the screen, or the native box above the middle.
  static engine::GameObject* CreateView(engine::World& world, std::string_view network, AdTypeEnum placement,
                                        AdType kind);

  // The bar fills over the ad's time, in real time (the game may be paused under it).
  void Update() override;

 private:
  engine::Ref<ui::Image> _progress;
  float _seconds = 1;
  float _played = 0;
};

}  // namespace game
