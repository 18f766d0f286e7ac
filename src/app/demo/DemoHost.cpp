/*
 * Wires the demo into a world for as long as the host object lives: physics, sound, the scene and
 * the hook that builds its UI. The scene is only registered here; its UI is made when the hook is
 * called with a root object.
 */
#include "app/demo/DemoHost.h"

#include "app/DemoScene.h"
#include "app/demo/DemoHud.h"
#include "app/demo/DemoPanel.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "physics/PhysicsWorld2D.h"
#include "platform/audio/AudioDevice.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/UIFactory.h"

namespace app::demo {

DemoHost::DemoHost(engine::World& world, const Options& options)
    : physics_(std::make_unique<physics::PhysicsWorld2D>(world)) {
  // Headless runs stay silent and never touch a sound device.
  if (!options.headless) audioOpened_ = platform::AudioDevice::Open();
  world.RegisterScene(0, BuildDemoScene);
  SetDemoUiBuilder([](engine::World& w, engine::GameObject& root) {
    // The lambda captures nothing, so it doesn't depend on this host's address.
    ui::EventSystem::Ensure(w);
    ui::Canvas* canvas = ui::UIFactory::CreateCanvas(w, "DemoCanvas", 10);
    canvas->gameObject().SetParent(&root, false);
    BuildDemoHud(*canvas);
    BuildDemoPanel(*canvas);
  });
}

DemoHost::~DemoHost() {
  // The hook is set outside this object, so it has to be cleared by hand.
  SetDemoUiBuilder({});
  // Closes the device only if this host managed to open it.
  if (audioOpened_) platform::AudioDevice::Close();
}

}  // namespace app::demo
