#include "app/GameScene.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "game/ads/GdprScript.h"
#include "game/ads/SimulatedAdNetwork.h"
#include "game/scene/AutoPlayer.h"
#include "game/scene/AutoStart.h"
#include "game/scene/GameplayScene.h"
#include "physics/PhysicsWorld2D.h"
#include "platform/audio/AudioDevice.h"

namespace app {

GameScene::GameScene(engine::World& world, const Options& options)
    : physics_(std::make_unique<physics::PhysicsWorld2D>(world)) {
  // Headless runs stay silent and never touch a sound device.
  if (!options.headless) audioOpened_ = platform::AudioDevice::Open();
  // The command line checked both names.
  game::SimulatedAdNetwork::settings.outcome =
      game::ParseSimulatedAdOutcome(options.ads).value_or(game::SimulatedAdOutcome::Completed);
  game::GdprScript::simulatedAnswer = game::GdprScript::ParseAnswer(options.consent).value_or(game::GdprScript::Answer::Ok);
  // The bot plays runs, so it starts them too.
  const bool autostart = options.autostart || options.bot;
  const bool bot = options.bot;
  const bool human = options.botProfile == "human";
  game::GameplayScene::Register(world, [autostart, bot, human](engine::World&, engine::GameObject& root) {
    if (autostart) root.AddComponent<game::AutoStart>();
    if (!bot) return;
    game::AutoPlayer* player = root.AddComponent<game::AutoPlayer>();
    // Every scene's player draws afresh from the run's stream, so attempts differ.
    if (human) player->PlayAsHuman(engine::Random::NextU32());
  });
}

GameScene::~GameScene() {
  if (audioOpened_) platform::AudioDevice::Close();
}

}  // namespace app
