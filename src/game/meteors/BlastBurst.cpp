/*
 * Plays a blast from activation: OnEnable draws a random shard count and throws the shards from
 * the centre, Update advances the age, and Apply poses the ring and moves the shards. Activating
 * the object again replays it with new flights.
 */
#include "game/meteors/BlastBurst.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "render/SpriteRenderer.h"

namespace game {

void BlastBurst::OnEnable() {
  _age = 0;
  // The integer Range leaves out its upper bound, hence the + 1. kShards equals kShardsMax, so the
  // count stays within the arrays.
  _count = engine::Random::Range(meteor_style::kShardsMin, meteor_style::kShardsMax + 1);
  for (int i = 0; i < kShards; ++i) {
    render::SpriteRenderer* s = shards[static_cast<size_t>(i)].get();
    if (!s) continue;
    s->SetEnabled(i < _count);
    // Even spacing plus jitter: with 12 shards, shard 3 leaves at 90 degrees, give or take 12.
    const float angle = (360.0f * static_cast<float>(i) / static_cast<float>(_count) + engine::Random::Range(-12.0f, 12.0f)) *
                        engine::kDeg2Rad;
    const float speed = meteor_style::kShardSpeed * engine::Random::Range(0.6f, 1.2f);
    _flights[static_cast<size_t>(i)] = {{std::cos(angle) * speed, std::sin(angle) * speed}, engine::Random::Range(-540.0f, 540.0f)};
    s->transform().SetLocalPosition({0, 0});
    s->transform().SetLocalRotation(angle * engine::kRad2Deg);
    s->color = tint;
  }
  Apply();
}

void BlastBurst::Update() {
  _age += engine::Time::deltaTime();
  Apply();
}

void BlastBurst::Apply() {
  const float t = duration > 0 ? engine::Clamp01(_age / duration) : 1.0f;
  // Shards stay opaque longer than the ring: at half time their alpha is 0.75, the ring's 0.5.
  const float fade = 1.0f - t * t;
  if (render::SpriteRenderer* r = ring.get()) {
    const float s = 0.35f + 0.9f * std::sqrt(t);
    r->transform().SetLocalScale({s, s});
    r->color = render::palette::kWhite.WithAlpha(1.0f - t);
  }
  const float dt = engine::Time::deltaTime();
  for (int i = 0; i < _count; ++i) {
    render::SpriteRenderer* s = shards[static_cast<size_t>(i)].get();
    if (!s) continue;
    Flight& f = _flights[static_cast<size_t>(i)];
    engine::Transform& tr = s->transform();
    tr.SetLocalPosition(tr.localPosition() + f.velocity * dt);
    tr.SetLocalRotation(tr.localRotation() + f.spin * dt);
    f.velocity.y -= 6.0f * dt;  // shards fall as they fly
    s->color = tint.WithAlpha(fade);
  }
}

}  // namespace game
