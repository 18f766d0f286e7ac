/*
 * Builds a small scene under one root that keeps moving without input. Orbiters compute their
 * place from a phase each frame, while the Beacon leaves its motion to looping tweens and a
 * coroutine that counts pulses. The Heartbeat only reads that count and logs it.
 */
#include "app/CoreScene.h"

#include <cmath>

#include "engine/CoroutineWaits.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"

namespace app {

namespace {

// The phase is in radians, so a speed of 0.5 takes about 12.6 seconds for a full turn.
class Orbiter : public engine::Behaviour {
 public:
  float radius = 2, speed = 1, phase = 0;
  void Update() override {
    phase += speed * engine::Time::deltaTime();
    transform().SetLocalPosition({radius * std::cos(phase), radius * std::sin(phase)});
  }
};

// Pulses on a game-time timer: a coroutine waits, punches the scale and counts.
class Beacon : public engine::Behaviour {
 public:
  int pulses = 0;
  void Start() override {
    StartCoroutine(Pulse());
    auto& tw = engine::Tweens();
    tw.DOLocalRotate(transform(), 360, 4).SetEase(engine::Ease::Linear).SetLoops(-1);
    engine::GameObject* halo = world().CreateGameObject("Halo", &gameObject());
    engine::Sequence breathe = tw.NewSequence();
    breathe.Append(tw.DOScale(halo->transform(), 1.4f, 0.6f).SetEase(engine::Ease::InOutSine))
        .Join(tw.DOLocalMoveY(halo->transform(), 0.5f, 0.6f).SetEase(engine::Ease::OutBack))
        .AppendInterval(0.2f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(halo);
  }

 private:
  engine::Coroutine Pulse() {
    // The punch lasts 0.3 seconds, less than this wait, so it is over before the next begins. The
    // extra frame at the end of the loop makes the period slightly longer than 0.5 seconds.
    const engine::WaitForSeconds interval(0.5f);
    for (;;) {
      co_await interval;
      ++pulses;
      engine::Tweens().DOPunchScale(transform(), {0.15f, 0.15f}, 0.3f, 6);
      co_await engine::NextFrame{};
    }
  }
};

class Heartbeat : public engine::Behaviour {
 public:
  const Beacon* beacon = nullptr;
  void Update() override {
    // At 60 frames a second this logs every 10 seconds.
    if (engine::Time::frameCount() % 600 == 0)
      engine::Log::Info("core scene alive at frame {0}, t={1}, pulses={2}, tweens={3}", engine::Time::frameCount(),
                        engine::Time::time(), beacon ? beacon->pulses : 0, engine::Tweens().ActiveCount());
  }
};

}  // namespace

void BuildCoreScene(engine::World& world) {
  engine::GameObject* root = world.CreateGameObject("CoreScene");
  auto* heartbeat = root->AddComponent<Heartbeat>();
  heartbeat->beacon = world.CreateGameObject("Beacon", root)->AddComponent<Beacon>();
  for (int i = 0; i < 8; ++i) {
    engine::GameObject* o = world.CreateGameObject("Orbiter" + std::to_string(i), root);
    auto* orb = o->AddComponent<Orbiter>();
    // From the first to the last, radii run from 1 to 4.5 and speeds from 0.5 to 2.25, so the
    // outer ones turn faster.
    orb->radius = 1.0f + 0.5f * static_cast<float>(i);
    orb->speed = 0.5f + 0.25f * static_cast<float>(i);
  }
}

}  // namespace app
