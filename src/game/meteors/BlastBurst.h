#pragma once
// What a blast shows: a flash ring that swells and fades, and 10 to 16 shards in the
// rock's colour flung outward, spinning and fading. Animated by hand each frame (no
// physics bodies), so a dozen blasts at once cost next to nothing.
#include <array>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "game/meteors/MeteorStyle.h"

namespace render {
class SpriteRenderer;
}

namespace game {

class BlastBurst : public engine::Behaviour {
 public:
  static constexpr int kShards = meteor_style::kShardsMax;
  float duration = 0.6f;
  engine::Color tint = render::palette::kWhite;
  engine::Ref<render::SpriteRenderer> ring;
  std::array<engine::Ref<render::SpriteRenderer>, kShards> shards;

  void OnEnable() override;
  void Update() override;

 private:
  struct Flight {
    engine::Vec2 velocity;
    float spin = 0;
  };
  void Apply();
  std::array<Flight, kShards> _flights{};
  int _count = 0;
  float _age = 0;
};

}  // namespace game
