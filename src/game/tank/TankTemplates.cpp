/*
 * Builds the two tanks, their projectiles, the saw blade and the recycling strips out of plain
 * objects and components, and registers each builder with the world under a template name. A
 * builder gets the root object, adds components and children to it, and stores pointers to the
 * parts in the components that will drive them. Both tanks share BuildHull and BuildGun, so a
 * change there shows on both, while the session's skin is read only for the second tank. Pictures
 * are looked up by name while a builder runs, so they have to be registered before a template is
 * instanced.
 */
#include "game/tank/TankTemplates.h"

#include <array>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/progression/TankSkins.h"
#include "game/session/CollisionLayers.h"
#include "game/session/GameManager.h"
#include "game/session/Tags.h"
#include "game/tank/BulletRecycleZone.h"
#include "game/tank/Cannon.h"
#include "game/tank/FurledFlag.h"
#include "game/tank/GuidedMissile.h"
#include "game/tank/MissileBehaviour.h"
#include "game/tank/Missiles.h"
#include "game/tank/MissilesSecondaryTank.h"
#include "game/tank/RotateSawBlade.h"
#include "game/tank/SecondaryCannon.h"
#include "game/tank/ShieldBubble.h"
#include "game/tank/SidewaysMissile.h"
#include "game/tank/TankArt.h"
#include "game/tank/TankStyle.h"
#include "game/tank/TankTextAnimation.h"
#include "game/tank/TrackTreads.h"
#include "physics/BoxCollider2D.h"
#include "physics/CircleCollider2D.h"
#include "physics/Rigidbody2D.h"
#include "render/BasicSprites.h"
#include "render/SpriteAtlas.h"
#include "render/SpriteRenderer.h"
#include "render/TextRenderer.h"

namespace game {

namespace {
using engine::GameObject;
using engine::Vec2;
namespace st = tank_style;

// `at` is in the parent's space, so scaling or turning the parent later moves the child too.
GameObject* Child(GameObject& parent, const char* name, Vec2 at = {}) {
  GameObject* g = parent.world().CreateGameObject(name, &parent);
  g->transform().SetLocalPosition(at);
  return g;
}

// Takes no size, so callers that want another size scale the transform, as the smoke and the
// driver do.
render::SpriteRenderer* Sprite(GameObject& on, const std::string& name, int order) {
  return on.AddComponent<render::SpriteRenderer>(TankArt::Get(name), render::palette::kWhite, order);
}

// A projectile's body: dynamic without gravity, so it also meets the static recycling
// band; it never turns by itself.
physics::Rigidbody2D* ProjectileBody(GameObject& root) {
  auto* rb = root.AddComponent<physics::Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->SetConstraints(physics::RigidbodyConstraints2D::FreezeRotation);
  return rb;
}

// Kinematic, so collisions and forces do not push the tank: it goes only where code moves it.
physics::Rigidbody2D* TankBody(GameObject& root) {
  auto* rb = root.AddComponent<physics::Rigidbody2D>();
  rb->SetBodyType(physics::RigidbodyType2D::Kinematic);
  rb->SetGravityScale(0);
  rb->SetConstraints(physics::RigidbodyConstraints2D::FreezeRotation);
  return rb;
}

// A trigger reports overlaps without pushing either side apart.
physics::BoxCollider2D* Trigger(GameObject& on, Vec2 size) {
  auto* box = on.AddComponent<physics::BoxCollider2D>(size);
  box->SetTrigger(true);
  return box;
}

std::vector<render::Sprite> MuzzleSprites() {
  std::vector<render::Sprite> out;
  for (int i = 0; i < TankArt::kMuzzleSprites; ++i) out.push_back(TankArt::Get(TankArt::MuzzleName(i)));
  return out;
}

// Non-owning pointers to what BuildBarrel made; BuildGun copies them into the gun component.
struct Barrel {
  GameObject* barrel;
  GameObject* muzzle;
  render::SpriteRenderer* flash;
};

// The muzzle hangs on the barrel and the flash on the muzzle, so both follow the barrel when it
// recoils. Making them siblings would leave the launch point behind.
Barrel BuildBarrel(GameObject& gun) {
  GameObject* barrel = Child(gun, "Barrel");
  Sprite(*barrel, TankArt::kBarrel, st::kBarrelOrder);
  GameObject* muzzle = Child(*barrel, "Muzzle", st::kMuzzle);
  GameObject* flashObj = Child(*muzzle, "MuzzleFlash");
  render::SpriteRenderer* flash = Sprite(*flashObj, TankArt::MuzzleName(0), st::kMuzzleOrder);
  // Only the renderer is off and its object stays active, so enabling the renderer is enough to
  // show the flash.
  flash->SetEnabled(false);
  return {barrel, muzzle, flash};
}

// The loop and the `frames` array share kTreadFrames, so every slot is filled. TrackTreads picks a
// slot by distance travelled, so the pictures must go in rolling order.
void FillTrackFrames(TrackTreads& treads) {
  for (int i = 0; i < st::kTreadFrames; ++i) treads.frames[static_cast<size_t>(i)] = TankArt::Get(TankArt::TreadFrameName(i));
}

// Where the hull's parts sit and what the body and turret show. The defaults are the
// first skin's, for the tank, whose skin places and pictures them when it starts.
struct HullLook {
  // BuildSecondaryCannon fills this struct with a braced list, so the member order matters:
  // swapping two positions would still compile but misplace the parts.
  Vec2 tracks{0, -0.2f}, body{}, turret{0, 0.14f}, hatch{0.12f, 0.3f};
  std::string bodySprite = TankArt::BodyName(0, 0), turretSprite = TankArt::TurretName(0, 0);
};

// What both tanks are built on: a kinematic body with its trigger, the shadow, the
// animated tracks and the body, turret and hatch pictures.
struct Hull {
  physics::Rigidbody2D* rb;
  physics::BoxCollider2D* collider;
  GameObject* shadow;
  GameObject* tracks;
  GameObject* hatch;
  std::array<engine::Ref<render::SpriteRenderer>, 4> parts;  // body, turret, tracks, hatch
};

// Draw orders stack the pictures from the tracks at 2 through body 3 and turret 4 to the hatch at
// 5. The caller copies what it needs from the returned Hull into its own component.
Hull BuildHull(GameObject& root, const HullLook& look) {
  Hull h{};
  h.rb = TankBody(root);
  h.collider = Trigger(root, st::kBodyCollider);
  h.shadow = Child(root, "Shadow", {0, -0.36f});
  Sprite(*h.shadow, TankArt::kShadow, st::kShadowOrder);
  h.tracks = Child(root, "Tracks", look.tracks);
  // One renderer with two users: TrackTreads swaps its picture as the tank moves, and it is also
  // the third entry of `parts`.
  render::SpriteRenderer* trackSprite = Sprite(*h.tracks, TankArt::TreadFrameName(0), 2);
  h.tracks->transform().SetLocalScale({Cannon::kTrackScale, Cannon::kTrackScale});
  auto* treads = h.tracks->AddComponent<TrackTreads>();
  treads->_renderer = trackSprite;
  FillTrackFrames(*treads);
  GameObject* body = Child(root, "Body", look.body);
  GameObject* turret = Child(root, "Turret", look.turret);
  h.hatch = Child(root, "Hatch", look.hatch);
  h.hatch->transform().SetLocalRotation(107.4f);
  // The array carries no names, so this order has to stay body, turret, tracks, hatch for whoever
  // indexes it.
  h.parts = {Sprite(*body, look.bodySprite, 3), Sprite(*turret, look.turretSprite, 4), trackSprite,
             Sprite(*h.hatch, TankArt::kHatch, 5)};
  return h;
}

// The gun with its recoiling barrel, muzzle point and flash.
template <class Gun>
Gun* BuildGun(GameObject& root) {
  // Gun can be any component with `nozzle`, `gTransform`, `muzzleFlash` and `muzzleSprites`; here
  // it is Missiles or MissilesSecondaryTank.
  GameObject* gunObj = Child(root, "Gun", st::kGunPosition);
  auto* gun = gunObj->AddComponent<Gun>();
  const Barrel b = BuildBarrel(*gunObj);
  // Mind the names: `nozzle` receives the barrel object, while the launch point at its tip goes to
  // `gTransform`.
  gun->nozzle = b.barrel;
  gun->gTransform = b.muzzle;
  gun->muzzleFlash = b.flash;
  gun->muzzleSprites = MuzzleSprites();
  return gun;
}

// Null when there is no session, so the caller must check and keep its default look.
const TankSkins* CurrentSkin() {
  const GameManager* gm = GameManager::Instance;
  return gm ? gm->GetCurrentSkin() : nullptr;
}

void BuildCannon(GameObject& root) {
  root.SetTag(tags::kCannon);
  auto* cannon = root.AddComponent<Cannon>();
  const Hull hull = BuildHull(root, HullLook{});
  cannon->rb = hull.rb;
  cannon->_collider = hull.collider;
  cannon->_shadow = hull.shadow;
  cannon->_tracks = hull.tracks;
  cannon->_cannonPartsToTransparent = hull.parts;
  cannon->_HatchParent = hull.hatch;

  GameObject* mount = Child(root, "DriverMount", st::kDriverMount);
  // The scales multiply down the chain: the driver is drawn at kDriverMountScale times
  // kDriverPictureScale, and the helmet, with its 0.2 offset, shrinks by both.
  mount->transform().SetLocalScale({st::kDriverMountScale, st::kDriverMountScale});
  GameObject* driver = Child(*mount, "Driver");
  driver->transform().SetLocalScale({st::kDriverPictureScale, st::kDriverPictureScale});
  Sprite(*driver, TankArt::kDriver, st::kDriverOrder);
  GameObject* helmet = Child(*driver, "Helmet", {0, 0.2f});
  Sprite(*helmet, TankArt::kHelmet, st::kDriverOrder);
  // Hides the helmet as well, since it is the driver's child; the mount stays active.
  driver->SetActive(false);
  cannon->_tankDriver = driver;

  GameObject* flag = Child(root, "Flag", {-0.32f, 0.1f});
  flag->AddComponent<FurledFlag>()->_picture = Sprite(*flag, TankArt::kFlag, 5);
  // Squeezed to a twentieth of its width at full height, which makes the flag look rolled up.
  flag->transform().SetLocalScale({0.05f, 1});
  cannon->_flag = flag;

  GameObject* smoke = Child(root, "Smoke", {0.1f, 0.2f});
  Sprite(*smoke, TankArt::kSmoke, st::kSmokeOrder);
  smoke->transform().SetLocalScale({1.4f, 1.4f});
  smoke->SetActive(false);
  cannon->_smoke = smoke;

  GameObject* ball = Child(root, "ParticalBall", {0, 0.7f});
  Sprite(*ball, TankArt::kConfetti, st::kSmokeOrder);
  ball->transform().SetLocalScale({st::kConfettiScale, st::kConfettiScale});
  ball->SetActive(false);
  cannon->_particalBall = ball;

  GameObject* shield = Child(root, "Shield", {0, 0.05f});
  shield->AddComponent<render::SpriteRenderer>(render::SpriteAtlas::Default().Find(render::sprites::kShieldBubble),
                                               render::palette::kWhite, st::kShieldOrder,
                                               Vec2{st::kShieldSize, st::kShieldSize});
  GameObject* rim = Child(*shield, "Rim");
  // Same size as the bubble and one order higher, so the rim lies exactly over its edge. As a
  // child it is hidden and shown with the shield.
  auto* rimSprite = rim->AddComponent<render::SpriteRenderer>(TankArt::Get(TankArt::kShieldRim), render::palette::kWhite,
                                                              st::kShieldOrder + 1, Vec2{st::kShieldSize, st::kShieldSize});
  shield->AddComponent<ShieldBubble>()->_rim = rimSprite;
  shield->SetActive(false);
  cannon->_cannonShield = shield;

  Missiles* gun = BuildGun<Missiles>(root);
  // Special launch points: the two side pods (placed from the skin) turned a little
  // outward, and one over the barrel.
  const Vec2 spots[] = {{-0.36f, 0.08f}, {0.36f, 0.08f}, {0, 0.38f}};
  // Degrees, read in step with `spots`: +10 tips the left point at x -0.36 to the left, -10 tips
  // the right one to the right, and the middle one fires straight.
  const float turns[] = {10, -10, 0};
  for (int i = 0; i < 3; ++i) {
    GameObject* point = Child(gun->gameObject(), "ExtraNozzle", spots[i]);
    point->transform().SetLocalRotation(turns[i]);
    GameObject* pod = Child(*point, "Pod");
    Sprite(*pod, TankArt::kPod, st::kBarrelOrder);
    // Only the pod picture is hidden; the launch point stays active and usable without it.
    pod->SetActive(false);
    // The list keeps the order of `spots`: 0 is left, 1 is right, 2 is over the barrel.
    gun->extraNozzles.emplace_back(point);
  }

  GameObject* center = Child(root, "RotationCenter");
  cannon->_rotationCenter = center;

  // Must stay a direct child of the root: TankTextAnimation follows its parent's x, and takes the
  // 0.9 set here as its resting height.
  GameObject* textObj = Child(root, "TankText", {0, 0.9f});
  auto* text = textObj->AddComponent<render::TextRenderer>("", 0.42f, 20);
  auto* anim = textObj->AddComponent<TankTextAnimation>();
  anim->_text = text;
  // A dark pill under the text, so the theme-tinted text reads on any sky.
  render::SpriteRenderer* pill = Sprite(*Child(*textObj, "TankTextPill"), TankArt::kTextPill, 19);
  // Sliced, so the rounded ends keep their shape when PlayAnim stretches the pill to the text's
  // width.
  pill->sliced = true;
  anim->_backing = pill;
  // Hidden until a text is played, so a search for it has to include inactive children.
  textObj->SetActive(false);
}

void BuildSecondaryCannon(GameObject& root) {
  root.SetTag(tags::kSecCannon);
  auto* second = root.AddComponent<SecondaryCannon>();
  // It wears the skin in use from the start.
  HullLook look;
  // The values follow HullLook's member order. Without a skin the defaults stay.
  if (const TankSkins* skin = CurrentSkin())
    look = {skin->trackPosition, skin->bodyPosition, skin->turettePosition, skin->HatchPosition, skin->TankBody,
            skin->Turette};
  const Hull hull = BuildHull(root, look);
  // Scaling the root shrinks everything under it, gun and offsets included: a turret at y 0.14
  // ends up 0.119 above the root.
  root.transform().SetLocalScale({0.85f, 0.85f});
  second->_tracks = hull.tracks;
  second->_parts = hull.parts;
  second->_gun = BuildGun<MissilesSecondaryTank>(root);
}

void BuildMissile(GameObject& root) {
  root.SetTag(tags::kMissile);
  auto* m = root.AddComponent<MissileBehaviour>();
  m->rb = ProjectileBody(root);
  physics::BoxCollider2D* box = Trigger(root, {0.12f, 0.3f});
  // The missile sets its own layer and mask; the other projectiles here keep their collider's
  // default filter.
  box->SetFilter(collision_layers::kBullet, collision_layers::kBulletMask);
  m->_bulletCollider = box;
  GameObject* icon = Child(root, "Icon");
  m->_bulletIcon = Sprite(*icon, TankArt::BulletName(0), st::kBulletOrder);
}

void BuildGuidedMissile(GameObject& root) {
  root.SetTag(tags::kGuidedMissile);
  ProjectileBody(root);
  // The circle is 0.24 across, wider than the 0.16 picture but shorter than its 0.4 length, so the
  // tips reach past the collider.
  root.AddComponent<physics::CircleCollider2D>(0.12f)->SetTrigger(true);
  root.AddComponent<GuidedMissile>()->_speed = st::kGuidedMissileSpeed;
  GameObject* picture = Child(root, "Picture");
  picture->AddComponent<render::SpriteRenderer>(render::SpriteAtlas::Default().Find(render::sprites::kMissile),
                                                render::palette::kWhite, st::kBulletOrder, Vec2{0.16f, 0.4f});
}

void BuildSidewaysMissile(GameObject& root) {
  root.SetTag(tags::kSideMissile);
  auto* fragment = root.AddComponent<SidewaysMissile>();
  fragment->rb = ProjectileBody(root);
  auto* circle = root.AddComponent<physics::CircleCollider2D>(0.1f);
  circle->SetTrigger(true);
  fragment->_collider = circle;
  fragment->speed = st::kFragmentSpeed;
  GameObject* picture = Child(root, "Picture");
  Sprite(*picture, TankArt::kFragment, st::kBulletOrder);
}

void BuildSawBlade(GameObject& root) {
  root.SetTag(tags::kSawBlade);
  root.AddComponent<RotateSawBlade>()->rotationSpeed = st::kSawRotationSpeed;
  GameObject* blade = Child(root, "Blade", {st::kSawOrbit, 0});
  // The collider sits on the blade, not on the root, so whatever it touches meets this object and
  // needs to find the tag here.
  blade->SetTag(tags::kSawBlade);
  Sprite(*blade, TankArt::kSaw, st::kSawOrder);
  blade->AddComponent<physics::CircleCollider2D>(st::kSawRadius)->SetTrigger(true);
  // The root's turn carries the blade along, so the two add up: with the root at speed s, -2s here
  // nets -s, and the blade spins against its own orbit.
  blade->AddComponent<RotateSawBlade>()->rotationSpeed = -2 * st::kSawRotationSpeed;  // the teeth spin too
}

void BuildRecycleArea(GameObject& root) {
  // The strips all start as the same 1 by 1 box at the root, told apart only by `edge`. There is
  // none at the bottom.
  for (auto edge : {BulletRecycleZone::Edge::Top, BulletRecycleZone::Edge::Left, BulletRecycleZone::Edge::Right}) {
    GameObject* side = Child(root, "RecycleEdge");
    Trigger(*side, {1, 1});
    side->AddComponent<BulletRecycleZone>()->edge = edge;
  }
}
}  // namespace

void TankTemplates::RegisterTemplates(engine::World& world) {
  // Comes first so that the pictures can be found whenever a builder runs.
  TankArt::Register(render::SpriteAtlas::Default());
  world.RegisterTemplate(kCannon, BuildCannon);
  world.RegisterTemplate(kSecondaryCannon, BuildSecondaryCannon);
  world.RegisterTemplate(kMissile, BuildMissile);
  world.RegisterTemplate(kSidewaysMissile, BuildSidewaysMissile);
  world.RegisterTemplate(kGuidedMissile, BuildGuidedMissile);
  world.RegisterTemplate(kSawBlade, BuildSawBlade);
  world.RegisterTemplate(kRecycleArea, BuildRecycleArea);
}

}  // namespace game
