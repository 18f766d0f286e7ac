#pragma once
// The tank's procedural pictures, registered with the render atlas: every skin's body,
// turret and shop icon, the tracks' tread frames, hatch, driver, flag, smoke, barrel,
// muzzle flashes, bullets, saw blade, fragment missile, the shield rim and the pill
// behind the pickup text.
#include <string>

#include "render/Sprite.h"

namespace render {
class SpriteAtlas;
}

namespace game {

class TankArt {
 public:
  static constexpr int kMuzzleSprites = 3;
  static constexpr const char* kHatch = "tank_hatch";
  static constexpr const char* kDriver = "tank_driver";
  static constexpr const char* kHelmet = "tank_driver_helmet";
  static constexpr const char* kFlag = "tank_flag";
  static constexpr const char* kSmoke = "tank_smoke";
  static constexpr const char* kShadow = "tank_shadow";
  static constexpr const char* kBarrel = "tank_gun_barrel";
  static constexpr const char* kPod = "tank_launcher_pod";
  static constexpr const char* kShieldRim = "tank_shield_rim";
  static constexpr const char* kSaw = "tank_saw_blade";
  static constexpr const char* kFragment = "tank_fragment_missile";
  static constexpr const char* kConfetti = "tank_confetti";
  static constexpr const char* kTextPill = "tank_text_pill";  // white pill behind the pickup text, 9-slice

  static std::string BodyName(int tank, int skin);
  static std::string TurretName(int tank, int skin);
  static std::string IconName(int tank, int skin);
  static std::string TankIconName(int tank);
  static std::string MuzzleName(int i);
  static std::string BulletName(int tank);
  static std::string TreadFrameName(int i);

  // Registers every tank picture once per atlas.
  static void Register(render::SpriteAtlas& atlas);
  // The sprite of that name in the default atlas (registering the set first).
  static render::Sprite Get(const std::string& name);
};

}  // namespace game
