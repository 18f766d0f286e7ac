/*
 * Builds the object trees for the pickup and the carrier. RegisterTemplates hands the two builder
 * functions to the world under fixed names, and the carrier's _powerup field holds the pickup's
 * name, which links a shot carrier to what it drops. BuildPickup and BuildRotor are the shared
 * pieces: they add the common parts and return what the caller needs to finish the setup.
 */
#include "game/powerups/PowerupTemplates.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/powerups/PowerupArt.h"
#include "game/powerups/PowerupSpawner.h"
#include "game/powerups/PowerupStyle.h"
#include "game/powerups/powerup.h"
#include "game/session/Tags.h"
#include "physics/BoxCollider2D.h"
#include "physics/CircleCollider2D.h"
#include "physics/Rigidbody2D.h"
#include "render/SpriteRenderer.h"

namespace game {

namespace {
using engine::GameObject;
using engine::Vec2;
namespace ps = powerup_style;

// Pictures are separate child objects, so they follow the parent but can be scaled or recoloured
// without touching its colliders.
render::SpriteRenderer* Picture(GameObject& parent, const char* name, render::Sprite sprite, int order, Vec2 size = {}) {
  GameObject* go = parent.world().CreateGameObject(name, &parent);
  return go->AddComponent<render::SpriteRenderer>(sprite, render::palette::kWhite, order, size);
}

void BuildPowerupPickup(GameObject& root) {
  powerup* p = PowerupTemplates::BuildPickup(root, ps::kPickupRadius);
  // The order must match the fixed indices in powerup::SetSpritesForPowerup; swapping two entries
  // would show the wrong icon for a kind.
  p->_powerupSprites = {PowerupArt::Get(PowerupArt::PickupName(PowerupType::freeze)),
                        PowerupArt::Get(PowerupArt::PickupName(PowerupType::powerMissiles)),
                        PowerupArt::Get(PowerupArt::PickupName(PowerupType::Shield)),
                        PowerupArt::Get(PowerupArt::PickupName(PowerupType::health))};
  // Index 2 is the shield, which is also the default _powerupType, so picture and kind agree
  // before SetPowerup is called.
  p->_sprite->sprite = p->_powerupSprites[2];
}

void BuildCarrier(GameObject& root) {
  auto* body = root.AddComponent<physics::Rigidbody2D>();
  // PowerupSpawner::Update writes the position itself, so the physics step must not move the craft
  // as well.
  body->SetBodyType(physics::RigidbodyType2D::Kinematic);
  body->SetGravityScale(0);
  root.AddComponent<physics::BoxCollider2D>(ps::kCarrierCollider)->SetTrigger(true);
  auto* carrier = root.AddComponent<PowerupSpawner>();
  carrier->_speed = ps::kCarrierSpeed;
  carrier->_offset = ps::kCarrierBob;
  carrier->_rotationSpeed = ps::kCarrierRotorSpeed;
  carrier->_spawnerOffset = ps::kCarrierOffset;
  carrier->_flightHeight = ps::kCarrierFlightHeight;
  carrier->_powerup = PowerupTemplates::kPickup;
  // Facing mirrors this child only. The root keeps its positive x scale, which MakeBlastEffect
  // reads to size the explosion.
  GameObject* model = root.world().CreateGameObject("Model", &root);
  carrier->_model = model;
  Picture(*model, "Body", PowerupArt::Get(PowerupArt::kCarrierBody), ps::kCarrierOrder);
  // The blur is drawn at the order given and the blade one above it: 201 and 202, over the body at
  // 200.
  carrier->_mainRotor = PowerupTemplates::BuildRotor(*model, 1.2f, 0.36f, ps::kCarrierOrder + 1);
}
}  // namespace

powerup* PowerupTemplates::BuildPickup(GameObject& root, float radius) {
  root.SetTag(tags::kPowerup);
  auto* body = root.AddComponent<physics::Rigidbody2D>();
  body->SetGravityScale(ps::kPickupGravity);
  root.AddComponent<physics::CircleCollider2D>(radius)->SetTrigger(true);
  auto* p = root.AddComponent<powerup>();
  // The picture spans the collider's diameter: a radius of 0.3 gives 0.6 by 0.6. The sprite is
  // still empty here and is left for the caller to fill.
  p->_sprite = Picture(root, "Picture", render::Sprite{}, ps::kPickupOrder, {2 * radius, 2 * radius});
  return p;
}

// The hub carries the height, and blur and blade hang from it as siblings. Only the blade is
// returned, so SpinRotor's x scaling narrows the blade and leaves the blur at full width.
GameObject* PowerupTemplates::BuildRotor(GameObject& craft, float width, float y, int order) {
  GameObject* hub = craft.world().CreateGameObject("RotorHub", &craft);
  hub->transform().SetLocalPosition({0, y});
  Picture(*hub, "RotorBlur", PowerupArt::Get(PowerupArt::kRotorBlur), order, {width * 1.05f, width * 0.2f});
  GameObject* rotor = craft.world().CreateGameObject("Rotor", hub);
  rotor->AddComponent<render::SpriteRenderer>(PowerupArt::Get(PowerupArt::kCarrierRotor), render::palette::kWhite, order + 1,
                                              Vec2{width, width * 0.12f});
  return rotor;
}

void PowerupTemplates::RegisterTemplates(engine::World& world) {
  // The check lets this be called again, and it keeps a template already registered under the same
  // name.
  if (!world.HasTemplate(kPickup)) world.RegisterTemplate(kPickup, BuildPowerupPickup);
  if (!world.HasTemplate(kCarrier)) world.RegisterTemplate(kCarrier, BuildCarrier);
}

}  // namespace game
