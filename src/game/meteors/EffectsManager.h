#pragma once
// The scene's hit and death effects: pooled hit sparks and blasts, the combo counter with its compliments, and
// the short screen shake of the big rocks. One per scene.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace engine {
class Transform;
}

namespace game {

class MeteorBlast;
class ComboText;
class HitSpark;

class EffectsManager : public engine::Behaviour {
 public:
  static inline EffectsManager* Instance = nullptr;

  struct Compliment {
    const char* text;
    engine::Color color;
  };
  static constexpr Compliment kCompliments[5] = {
      {"Great job!", {1, 0, 0, 1}},         {"Superb!", {0, 0.5f, 0, 1}},      {"Impressive!", {0, 0, 1, 1}},
      {"Stunning!", {1, 0, 1, 1}},          {"Outstanding job!", {1, 0.27f, 0, 1}},
  };
  // Blasts without a rock of their own (fragment missiles) glow a warm white.
  static constexpr engine::Color kNeutralBlast = engine::Color::Hex(0xFFE082);

  std::string _blastPrefab = "MeteorBlast";
  std::string _comboTextPrefab = "ComboText";
  std::string _hitSparkPrefab = "HitSpark";
  int comboCount = 0;

  // A pooled blast at the transform's position, its first child scaled to `scale`,
  // shards tinted with `tint`.
  void ShowBlastEffect(float scale, const engine::Transform& positionAndScale, engine::Color tint = kNeutralBlast);
  // A pooled hit spark at `at`, thrown toward `away`, in `tint` (the rock's colour).
  void ShowHitSpark(engine::Vec2 at, engine::Vec2 away, engine::Color tint);
  // Every death: from the third in a row, a compliment rises at the dying rock.
  void AdvanceCombo(engine::Vec2 at);
  // A rock touched the ground, the tank or the secondary tank.
  void ResetCombo() { comboCount = 0; }
  void ShakeScreen();

  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<engine::Ref<MeteorBlast>> _blasts;
  std::vector<engine::Ref<ComboText>> _comboTexts;
  std::vector<engine::Ref<HitSpark>> _sparks;
  engine::Tween _shake;
};

}  // namespace game
