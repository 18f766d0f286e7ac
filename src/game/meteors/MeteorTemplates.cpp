/*
 * Builds the rocks, stars and effects of this folder from code and registers each builder under
 * the name it is instantiated by. RegisterMeteorTemplates has the pictures painted into the atlas
 * first, because the builders ask MeteorArt for their sprites. BuildMeteor combines a kCategories
 * row with the sizes of meteor_style, while the other visual builders take no parameters beyond
 * their root. Rocks, stars and effects end inactive, so the code that instantiates one must
 * activate it.
 */
#include "game/meteors/MeteorTemplates.h"

#include <array>
#include <memory>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/meteors/BlastBurst.h"
#include "game/meteors/BombParticalManager.h"
#include "game/meteors/ComboText.h"
#include "game/meteors/DustPuff.h"
#include "game/meteors/EffectsManager.h"
#include "game/meteors/HitSpark.h"
#include "game/meteors/MeteorArt.h"
#include "game/meteors/MeteorBlast.h"
#include "game/meteors/MeteorFissionable.h"
#include "game/meteors/MeteorSpawner.h"
#include "game/meteors/MeteorStyle.h"
#include "game/meteors/Star.h"
#include "game/session/CollisionLayers.h"
#include "game/session/Tags.h"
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

// Sorting orders of the effects, above every rock layer the session hands out.
constexpr int kDustOrder = 5;
constexpr int kBlastOrder = 400;
constexpr int kComboOrder = 450;
// Above the blast at 400 and the combo text at 450, so a flying star stays visible over both.
constexpr int kStarOrder = 500;
// A rock's parts all draw at its layer (Meteor::SetLayer), the number last by child order.
constexpr int kRockOrder = 10;

// Per category: what it splits into, how it moves and how big its blast is.
struct CategoryData {
  // When false, a plain Meteor is built and children is not read.
  bool splits;
  BombName children;
  bool dropsPowerups;
  float jumpForce;
  float gravityScale;
  float blastScale;
};
// Rows are indexed by BombName and must keep its order: row 2 is Large, which splits into Medium
// and may drop a powerup.
constexpr std::array<CategoryData, kBombCategoryCount> kCategories{{
    {false, BombName::Small, false, 6.6f, 0.5f, 0.6f},
    {true, BombName::Small, false, 7.0f, 0.5f, 0.8f},
    {true, BombName::Medium, true, 7.4f, 0.5f, 1.0f},
    {true, BombName::Large, true, 7.8f, 0.5f, 1.25f},
}};

render::SpriteRenderer* AddSprite(GameObject& parent, const char* name, render::Sprite sprite, int order) {
  // Each picture gets its own child object, so it can be switched and sized apart from the rest.
  GameObject* go = parent.world().CreateGameObject(name, &parent);
  return go->AddComponent<render::SpriteRenderer>(sprite, render::palette::kWhite, order);
}

// Assembles one rock of category b: physics first, then the behaviour its row calls for, then the
// pictures and the number, with each part handed to the behaviour as it is made.
void BuildMeteor(GameObject& root, BombName b) {
  const CategoryData& data = kCategories[static_cast<size_t>(b)];
  const float radius = meteor_style::Radius(b);
  root.SetTag(tags::kBomb);
  auto* body = root.AddComponent<physics::Rigidbody2D>();
  body->SetGravityScale(data.gravityScale);
  // Slightly smaller than the picture: a Medium of radius 0.5 gets 0.5 x 0.92 = 0.46.
  auto* collider = root.AddComponent<physics::CircleCollider2D>(meteor_style::HitRadius(b));
  collider->SetTrigger(true);
  collider->SetFilter(collision_layers::kRock, collision_layers::kRockMask);

  Meteor* m = nullptr;
  if (data.splits) {
    auto* f = root.AddComponent<MeteorFissionable>();
    f->_bombsToSpawn = data.children;
    // A Medium keeps the empty name, so its DropPowerup returns at once although it splits.
    if (data.dropsPowerups) f->_powerup = "powerup";
    m = f;
  } else {
    m = root.AddComponent<Meteor>();
  }
  m->rb = body;
  m->_category = b;
  m->jumpForce = data.jumpForce;
  m->_blastScale = data.blastScale;
  m->_blastEffect = "MeteorBlast";

  render::SpriteRenderer* picture = AddSprite(root, "Body", MeteorArt::Get(MeteorArt::BodyName(b)), kRockOrder);
  m->_spriteRenderer = picture;
  // _children collects the body, lights and number; the flash and frost overlays are left out of
  // it and start disabled.
  m->_children.emplace_back(&picture->gameObject());
  render::SpriteRenderer* flash = AddSprite(root, "Flash", MeteorArt::Get(MeteorArt::FlashName(b)), kRockOrder);
  flash->color = render::palette::kWhite.WithAlpha(0.85f);
  flash->SetEnabled(false);
  m->_hitFlash = flash;
  render::SpriteRenderer* frost = AddSprite(root, "Frost", MeteorArt::Get(MeteorArt::FrostName(b)), kRockOrder);
  frost->SetEnabled(false);
  m->frozenSprite = frost;
  if (b == BombName::ExtraLarge) {
    render::SpriteRenderer* lights =
        AddSprite(root, "Lights", render::SpriteAtlas::Default().Find(render::sprites::kGlow), kRockOrder);
    // With radius 0.8 the glow spans 2.08 units, wider than the rock's 1.6.
    lights->size = {radius * 2.6f, radius * 2.6f};
    lights->color = render::palette::kRockExtraLarge.WithAlpha(0.35f);
    m->_largeBombLights = lights;
    m->_children.emplace_back(&lights->gameObject());
  }

  // Created after every picture: all parts share one order, so child order is what puts the number
  // on top.
  GameObject* number = root.world().CreateGameObject("Number", &root);
  auto* text = number->AddComponent<render::TextRenderer>("1", radius * meteor_style::kNumberHeight, kRockOrder);
  m->textHealth = text;
  m->_children.emplace_back(number);
  root.SetActive(false);
}

void BuildStar(GameObject& root) {
  auto* sprite = root.AddComponent<render::SpriteRenderer>(render::SpriteAtlas::Default().Find(render::sprites::kStar),
                                                          render::palette::kWhite, kStarOrder, Vec2{0.32f, 0.32f});
  (void)sprite;
  root.AddComponent<Star>();
  root.SetActive(false);
}

void BuildBlast(GameObject& root) {
  root.AddComponent<MeteorBlast>();
  GameObject* visual = root.world().CreateGameObject("Visual", &root);
  auto* burst = visual->AddComponent<BlastBurst>();
  burst->ring = AddSprite(*visual, "Ring", MeteorArt::Get(MeteorArt::kBlastRing), kBlastOrder);
  const render::Sprite shard = MeteorArt::Get(MeteorArt::kShard);
  // Fills every slot by reference, so the number of shards follows the array in BlastBurst; order
  // 401 puts them over the ring.
  for (auto& s : burst->shards) s = AddSprite(*visual, "Shard", shard, kBlastOrder + 1);
  root.SetActive(false);
}

void BuildHitSpark(GameObject& root) {
  auto* spark = root.AddComponent<HitSpark>();
  const render::Sprite chip = MeteorArt::Get(MeteorArt::kShard);
  for (auto& c : spark->chips) c = AddSprite(root, "Chip", chip, kBlastOrder + 1);
  // Chips a third of a blast shard's size.
  root.transform().SetLocalScale({0.35f, 0.35f});
  root.SetActive(false);
}

void BuildComboText(GameObject& root) {
  // Bright words with the dark outline every shape has.
  auto* text = root.AddComponent<render::TextRenderer>("", ComboText::kTextSize, kComboOrder);
  text->style.outlineColor = render::palette::kInk;
  // The words start empty, and ComboText reaches them through _text.
  root.AddComponent<ComboText>()->_text = text;
  root.transform().SetLocalScale({ComboText::kShownScale, ComboText::kShownScale});
  root.SetActive(false);
}

void BuildDustPuff(GameObject& root) {
  auto* puff = root.AddComponent<DustPuff>();
  puff->_sprite = AddSprite(root, "Dust", MeteorArt::Get(MeteorArt::kDust), kDustOrder);
  root.SetActive(false);
}

}  // namespace

void RegisterMeteorTemplates(engine::World& world) {
  MeteorArt::Register(render::SpriteAtlas::Default());
  for (int c = 0; c < kBombCategoryCount; ++c) {
    const BombName b = static_cast<BombName>(c);
    // The names must equal MeteorSpawner's meteorPrefabs, since a name without a template spawns
    // nothing there; b is captured by value so that each builder keeps its own category.
    world.RegisterTemplate("Meteor_" + std::string(BombNameText(b)), [b](GameObject& root) { BuildMeteor(root, b); });
  }
  world.RegisterTemplate("Star", BuildStar);
  world.RegisterTemplate("MeteorBlast", BuildBlast);
  world.RegisterTemplate("ComboText", BuildComboText);
  world.RegisterTemplate("HitSpark", BuildHitSpark);
  world.RegisterTemplate("DustPuff", BuildDustPuff);
  // The builders of these three do not switch their roots off, unlike those of the rocks and
  // effects above.
  world.RegisterTemplate("MeteorSpawner", [](GameObject& root) { root.AddComponent<MeteorSpawner>(); });
  world.RegisterTemplate("EffectsManager", [](GameObject& root) { root.AddComponent<EffectsManager>(); });
  world.RegisterTemplate("BombParticalManager", [](GameObject& root) { root.AddComponent<BombParticalManager>(); });
}

}  // namespace game
