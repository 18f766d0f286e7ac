/*
 * Builds the boss helicopter and its bomb as object trees and registers the builders with the
 * world by name. The two are linked by name too: the helicopter stores kBomb and instantiates that
 * template when it drops a boss bomb, so both have to be registered in the same world.
 */
#include "game/boss/BossTemplates.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/boss/BossArt.h"
#include "game/boss/BossStyle.h"
#include "game/boss/EnemyHelicopterScript.h"
#include "game/powerups/PowerupArt.h"
#include "game/powerups/PowerupTemplates.h"
#include "game/powerups/powerup.h"
#include "game/session/Tags.h"
#include "physics/BoxCollider2D.h"
#include "physics/Rigidbody2D.h"
#include "render/SpriteRenderer.h"

namespace game {

namespace {
using engine::GameObject;
using engine::Vec2;
namespace bs = boss_style;

// Adds a child of parent that draws one untinted sprite; white leaves the sprite's own colours as
// they are.
render::SpriteRenderer* Picture(GameObject& parent, const char* name, render::Sprite sprite, int order, Vec2 size) {
  GameObject* go = parent.world().CreateGameObject(name, &parent);
  return go->AddComponent<render::SpriteRenderer>(sprite, render::palette::kWhite, order, size);
}

void BuildBossBomb(GameObject& root) {
  powerup* p = PowerupTemplates::BuildPickup(root, bs::kBombRadius);
  // Tagged for the secondary tank; the boss's sweep removes both tags.
  root.SetTag(tags::kBossBomb);
  // The body is an ordinary pickup, so these fields are what turn it into a bomb. Picture 0 is a
  // starting value that DropBossBomb replaces to suit the helicopter's look.
  p->_powerupType = PowerupType::bomb;
  p->_isBomb = true;
  p->DropedBomb = true;
  p->_jumpForce = bs::kBombJump;
  p->_sprite->sprite = BossArt::Get(BossArt::BombName(0));
}

void BuildHelicopter(GameObject& root) {
  auto* body = root.AddComponent<physics::Rigidbody2D>();
  // The script sets the position itself each frame, so physics must not move the body; the trigger
  // collider reports hits without pushing back.
  body->SetBodyType(physics::RigidbodyType2D::Kinematic);
  body->SetGravityScale(0);
  auto* collider = root.AddComponent<physics::BoxCollider2D>(bs::kCollider);
  collider->SetTrigger(true);
  auto* heli = root.AddComponent<EnemyHelicopterScript>();
  heli->_collider = collider;
  heli->_speed = bs::kSpeed;
  heli->_offset = bs::kBob;
  heli->_rotationSpeed = bs::kRotorSpeed;
  heli->_spawnerOffset = bs::kOffset;
  heli->_flightHeight = bs::kFlightHeight;
  heli->_powerup = BossTemplates::kBomb;
  // The table has to be filled before the pictures below read entry 0. Bomb states repeat when
  // looks outnumber them: looks 0, 1 and 2 get states 0, 1 and 2, and a fourth would get 0 again.
  for (int i = 0; i < bs::kLooks; ++i)
    heli->_helicopterData.enemyHelicopters.push_back(
        {BossArt::Get(BossArt::BodyName(i)), BossArt::Get(BossArt::PilotName(i)), i % bs::kBombStates});
  heli->_whiteHelicopter = BossArt::Get(BossArt::kWhiteBody);
  heli->_actualRotor = BossArt::Get(BossArt::kRotor);

  // The pictures hang under a separate node so that Roam can tilt them while the collider on the
  // root stays level.
  GameObject* model = root.world().CreateGameObject("Model", &root);
  heli->_model = model;
  heli->_helicopterBody = Picture(*model, "Body", heli->_helicopterData.enemyHelicopters[0].HelicopterBody, bs::kOrder, bs::kBodySize);
  render::SpriteRenderer* pilot =
      Picture(*model, "Pilot", heli->_helicopterData.enemyHelicopters[0].character, bs::kOrder + 1, {bs::kPilotSize, bs::kPilotSize});
  pilot->transform().SetLocalPosition(bs::kPilotAt);
  heli->_character = pilot;
  heli->_mainRotor = PowerupTemplates::BuildRotor(*model, bs::kRotorWidth, bs::kRotorY, bs::kOrder + 2);

}
}  // namespace

void BossTemplates::RegisterTemplates(engine::World& world) {
  PowerupTemplates::RegisterTemplates(world);
  // The name check lets this be called again on the same world without registering a template
  // twice.
  if (!world.HasTemplate(kHelicopter)) world.RegisterTemplate(kHelicopter, BuildHelicopter);
  if (!world.HasTemplate(kBomb)) world.RegisterTemplate(kBomb, BuildBossBomb);
}

}  // namespace game
