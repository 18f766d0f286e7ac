// Rocks and the spawner in a headless scene stepped at fixed times: release order and
// waits, splitting and kill counting, one death per rock, freeze protection, the
// number text, the boss-stage helicopter and its drops, and band selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/meteors/ComboText.h"
#include "game/meteors/EffectsManager.h"
#include "game/meteors/HitSpark.h"
#include "game/meteors/Meteor.h"
#include "game/meteors/MeteorBullets.h"
#include "game/meteors/MeteorHud.h"
#include "game/meteors/MeteorSpawner.h"
#include "game/meteors/MeteorStyle.h"
#include "game/meteors/MeteorTemplates.h"
#include "game/meteors/Star.h"
#include "game/meteors/WavePanelScript.h"
#include "game/powerups/PowerupTemplates.h"
#include "game/powerups/powerup.h"
#include "game/session/BombDataFromJson.h"
#include "game/session/EventHandler.h"
#include "game/session/Game.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/session/PowerupType.h"
#include "game/session/RcPrefData.h"
#include "game/session/Utils.h"
#include "physics/PhysicsWorld2D.h"
#include "physics/Rigidbody2D.h"
#include "render/RenderComponent.h"
#include "render/SpriteRenderer.h"
#include "render/TextRenderer.h"
#include "support/FreshGame.h"
#include "ui/CanvasGroup.h"
#include "ui/Text.h"

namespace game {
namespace {

constexpr float kStep = 0.02f;

std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(VELTRAX_FIXTURES) + "/meteors/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class MeteorScene : public testing_support::FreshGameTest {
 protected:
  void SetUp() override {
    engine::Random::InitState(11);
    RcPrefData::SetGoToHomeAfterLevelComplete(false);
    RcPrefData::SetEnableStunnEffect(false);
    RcPrefData::SetShowNewBoss(false);
    GameData::SetIsBossLevelActive(false);
    RegisterMeteorTemplates(world);
    // A stand-in with no flight of its own: the spawner only creates and activates it.
    world.RegisterTemplate("EnemyHelicopter", [](engine::GameObject&) {});
    engine::GameObject* session = world.CreateGameObject("GameManager");
    gm = session->AddComponent<GameManager>();
    world.Step(kStep);
    ASSERT_EQ(GameManager::Instance, gm);
    gm->_bombDataFromJson = std::make_unique<BombDataFromJson>(BombDataFromJson::Parse(Fixture("two_bands.json")));
    gm->currentLevelDataIndex = 0;
    gm->_PlayerIsLiving = true;
    gm->_cannonHealth = 3;
    spawner = MeteorSpawner::Instance;
    ASSERT_NE(spawner, nullptr);
  }

  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += kStep) world.Step(kStep);
  }

  std::vector<Meteor*> Active() const {
    std::vector<Meteor*> out;
    for (const auto& r : gm->ActiveMeteors)
      if (Meteor* m = r.get(); m && !m->HasDied()) out.push_back(m);
    return out;
  }

  // Kills every rock on screen each frame until none is left (or time runs out).
  int KillEverything(float limit) {
    int frames = 0;
    for (float t = 0; t < limit; t += kStep, ++frames) {
      const auto rocks = Active();
      if (rocks.empty() && !spawner->meteorSpawnerActive) break;
      for (Meteor* m : rocks) m->TakeDamage(m->health);
      world.Step(kStep);
    }
    return frames;
  }

  // A rock of that category already in play (not a level rock: it keeps `hp`).
  Meteor* Rock(BombName b, int hp) {
    Meteor* m = spawner->GetSelectedMeteor(b);
    m->isResultOfFission = true;
    m->health = hp;
    m->SetHealth();
    world.Step(kStep);
    return m;
  }

  engine::GameObject* Tagged(const char* tag) {
    engine::GameObject* go = world.CreateGameObject(tag);
    go->SetTag(tag);
    return go;
  }

  engine::World world;
  physics::PhysicsWorld2D physics{world};
  GameManager* gm = nullptr;
  MeteorSpawner* spawner = nullptr;
};

// The port to the screens, recording what the rocks ask of it.
class RecordingHud : public MeteorHud {
 public:
  void UpdateStars(int balance) override { shownBalance = balance; }
  void CheckForWaveCompletePanel(bool levelStartCalled) override { waveChecks += levelStartCalled ? 100 : 1; }
  engine::Vec2 GetStarLocation() override { return target; }
  bool GameJustStarted() override { return justStarted; }
  void ClearGameJustStarted() override { justStarted = false; }

  int shownBalance = -1;
  int waveChecks = 0;
  engine::Vec2 target{1.5f, 4.0f};
  bool justStarted = true;
};

class InstalledHud {
 public:
  InstalledHud() { MeteorHud::Install(&hud); }
  ~InstalledHud() { MeteorHud::Install(nullptr); }
  RecordingHud hud;
};

// Each category's wait, in the order Small, Medium, Large, ExtraLarge.
struct ReleaseCase {
  const char* name;
  std::array<float, 4> delays;
};
std::ostream& operator<<(std::ostream& o, const ReleaseCase& c) { return o << c.name; }

class ReleaseTable : public MeteorScene, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleaseTable, FollowsTheBatchOrderAndWaitsOnThePreviousCategory) {
  const ReleaseCase c = GetParam();
  for (size_t k = 0; k < 4; ++k) gm->_bombDataFromJson->bombDataLevels[0].bombs[k].delayTime = c.delays[k];
  gm->_currentLevel = 5;  // 3 Small, 2 Medium, 2 Large
  const double start = engine::Time::time();
  spawner->StartSpawningMeteor(true);
  EXPECT_EQ(gm->BombForLevel, 15);
  ASSERT_EQ(spawner->ToBeSpawnedMets.size(), 7u);
  std::vector<engine::Ref<Meteor>> order = spawner->ToBeSpawnedMets;
  std::vector<double> releasedAt(order.size(), -1);
  std::vector<float> enteredAtX(order.size(), 0);
  for (int frame = 0; frame < 2000 && spawner->meteorSpawnerActive; ++frame) {
    world.Step(kStep);
    for (size_t i = 0; i < order.size(); ++i)
      if (releasedAt[i] < 0 && order[i] && order[i]->gameObject().activeSelf()) {
        releasedAt[i] = engine::Time::time();
        enteredAtX[i] = order[i]->transform().position().x;
      }
  }
  // The first meteor waits Small's time; each later one the wait of the one before it.
  BombName previous = BombName::Small;
  double last = start;
  for (size_t i = 0; i < order.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_GE(releasedAt[i], 0);
    const double expected = c.delays[static_cast<size_t>(previous)];
    EXPECT_NEAR(releasedAt[i] - last, expected, kStep * 1.5);
    last = releasedAt[i];
    previous = order[i]->GetBombCategory();
    // Entered at the screen's edge on the side it moves away from.
    EXPECT_FLOAT_EQ(enteredAtX[i], order[i]->direction > 0 ? -Game::screenWidth : Game::screenWidth);
  }
  EXPECT_TRUE(spawner->ToBeSpawnedMets.empty());
}

INSTANTIATE_TEST_SUITE_P(Delays, ReleaseTable,
                         ::testing::Values(ReleaseCase{"LargeWaitsTwo", {0.5f, 0.5f, 2, 0.5f}},
                                           ReleaseCase{"EachItsOwn", {0.3f, 0.9f, 2, 1.1f}},
                                           ReleaseCase{"SmallFirst", {1.2f, 0.4f, 0.6f, 0.5f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeteorScene, WithGoHomeAfterLevelCompleteTheFirstTouchStartsTheRelease) {
  RcPrefData::SetGoToHomeAfterLevelComplete(true);
  spawner->StartSpawningMeteor(true);
  Run(3);
  EXPECT_TRUE(Active().empty());
  EXPECT_FALSE(spawner->meteorSpawnerActive);
  spawner->SpawnBombFromCluster();
  Run(0.6f);
  EXPECT_EQ(Active().size(), 1u);
}

TEST_F(MeteorScene, SplitsAreCountedIntoTheKillTarget) {
  struct Case {
    std::array<float, 4> shares;
    int kills;
  };
  // One rock of each category: 1, 3, 3 and 7 deaths.
  const Case cases[] = {{{0.25f, 0, 0, 0}, 1}, {{0, 0.25f, 0, 0}, 3}, {{0, 0, 0.25f, 0}, 3}, {{0, 0, 0, 0.25f}, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kills);
    for (size_t i = 0; i < 4; ++i) gm->_bombDataFromJson->bombDataLevels[0].bombs[i].bombPercent = c.shares[i];
    gm->_currentLevel = 1;  // a = 4, one rock
    spawner->StartSpawningMeteor(true);
    ASSERT_EQ(gm->BombForLevel, c.kills);
    KillEverything(30);
    EXPECT_EQ(gm->BombDestroyed, c.kills);
    EXPECT_TRUE(Active().empty());
  }
}

TEST_F(MeteorScene, ChildrenGetHalfTheParentsHitPointsRoundedUp) {
  Meteor* parent = spawner->GetSelectedMeteor(BombName::ExtraLarge);
  parent->isResultOfFission = true;
  parent->health = 7;
  parent->SetHealth();
  world.Step(kStep);
  parent->TakeDamage(100);
  // Split to the left first, then to the right, each thrown up and out.
  const auto thrown = Active();
  ASSERT_EQ(thrown.size(), 2u);
  EXPECT_EQ(thrown[0]->rb->velocity(), (engine::Vec2{-1.1f, 1.3f}));
  EXPECT_EQ(thrown[1]->rb->velocity(), (engine::Vec2{1.1f, 1.3f}));
  world.Step(kStep);
  const auto children = Active();
  ASSERT_EQ(children.size(), 2u);
  for (Meteor* child : children) {
    EXPECT_EQ(child->GetBombCategory(), BombName::Large);
    EXPECT_EQ(child->health, 4);
    EXPECT_TRUE(child->isResultOfFission);
    EXPECT_TRUE(child->_isFeasibleMeteor);  // a Large from an ExtraLarge splits once more
  }
  // The two children leave to opposite sides.
  EXPECT_LT(children[0]->rb->velocity().x * children[1]->rb->velocity().x, 0);
}

TEST_F(MeteorScene, ARockDiesOnceUnderSeveralLethalContactsInOneStep) {
  gm->BombForLevel = 10;
  gm->BombDestroyed = 0;
  Meteor* rock = spawner->GetSelectedMeteor(BombName::Medium);
  rock->isResultOfFission = true;
  rock->health = 5;
  rock->SetHealth();
  world.Step(kStep);
  const int starsBefore = GameData::Stars();
  const int scoreBefore = gm->currentLevelScore;
  engine::GameObject* bullet = world.CreateGameObject("bullet");
  bullet->SetTag("sideMissile");
  rock->OnTriggerEnter2D(*bullet);
  rock->TakeDamage(50);
  rock->Die(false);
  world.Step(kStep);
  EXPECT_EQ(gm->BombDestroyed, 1);
  EXPECT_EQ(Active().size(), 2u);  // split once
  const int paid = GameData::Stars() - starsBefore;
  EXPECT_GE(paid, 5);
  EXPECT_LE(paid, 9);
  EXPECT_EQ(gm->currentLevelScore - scoreBefore, 5);  // only the hit points it had
}

TEST_F(MeteorScene, TheTankLosesHealthOnlyWithoutFreezeOrShieldAndNotToTheLastRock) {
  engine::GameObject* tank = world.CreateGameObject("tank");
  tank->SetTag("cannon");
  struct Case {
    bool freeze, shield, lastRock;
    int healthLost;
    bool rockDies;
  };
  const Case cases[] = {
      {false, false, false, 1, true},
      {true, false, false, 0, true},
      {false, true, false, 0, false},
      {false, false, true, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.freeze << c.shield << c.lastRock);
    gm->_cannonHealth = 3;
    gm->BombForLevel = 10;
    gm->BombDestroyed = c.lastRock ? 9 : 0;
    engine::Ref<Meteor> rock = spawner->GetSelectedMeteor(BombName::Small);
    rock->health = 3;
    rock->SetHealth();
    world.Step(kStep);
    // Set after the step: the session ends a powerup that was never granted time.
    gm->freezePowerup = c.freeze;
    gm->ShieldPowerup = c.shield;
    rock->OnTriggerEnter2D(*tank);
    EXPECT_EQ(3 - gm->_cannonHealth, c.healthLost);
    EXPECT_EQ(rock->HasDied(), c.rockDies);
    gm->freezePowerup = gm->ShieldPowerup = false;
    world.Step(kStep);
    EXPECT_EQ(static_cast<bool>(rock), !c.rockDies);
    if (rock) world.Destroy(&rock->gameObject());
    world.Step(kStep);
  }
}

TEST_F(MeteorScene, TheNumberShowsTheCompactHitPoints) {
  Meteor* rock = spawner->GetSelectedMeteor(BombName::Large);
  rock->health = 12345;
  rock->SetHealth();
  ASSERT_NE(rock->textHealth.get(), nullptr);
  EXPECT_EQ(rock->textHealth->text, Utils::ConvertNumber(12345));
  rock->TakeDamage(2345);
  EXPECT_EQ(rock->textHealth->text, Utils::ConvertNumber(10000));
  rock->TakeDamage(9001);
  EXPECT_EQ(rock->textHealth->text, "999");
}

// Two overlapping rocks: the one in front covers the one behind whole, its number
// included, whichever of them came first in the scene. The world is drawn by sorting
// order, ties in scene order (the renderer's rule); the parts are listed here in that
// order, frost and lights included although they show only at times.
TEST_F(MeteorScene, TheFrontRockCoversTheBackOneNumberAndAll) {
  struct Case {
    int firstLayer, secondLayer;  // layers of the rock made first and of the one made after it
  };
  const Case cases[] = {{12, 11}, {11, 12}, {7, 11}, {11, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.firstLayer << " then " << c.secondLayer);
    Meteor* first = Rock(BombName::ExtraLarge, 9);
    Meteor* second = Rock(BombName::ExtraLarge, 5);
    first->SetLayer(c.firstLayer);
    second->SetLayer(c.secondLayer);
    const Meteor* front = c.firstLayer > c.secondLayer ? first : second;
    const Meteor* back = front == first ? second : first;

    std::vector<render::RenderComponent*> parts;
    spawner->gameObject().GetComponentsInChildren(parts, true);
    std::stable_sort(parts.begin(), parts.end(),
                     [](const render::RenderComponent* a, const render::RenderComponent* b) {
                       return a->sortingOrder < b->sortingOrder;
                     });
    auto owner = [](const render::RenderComponent* p) { return p->gameObject().GetComponentInParent<Meteor>(); };
    int lastBack = -1, firstFront = -1, backNumber = -1, frontNumber = -1;
    for (int i = 0; i < static_cast<int>(parts.size()); ++i) {
      const Meteor* m = owner(parts[static_cast<size_t>(i)]);
      const bool isNumber = m && parts[static_cast<size_t>(i)] == m->textHealth.get();
      if (m == back) {
        lastBack = i;
        if (isNumber) backNumber = i;
      } else if (m == front) {
        if (firstFront < 0) firstFront = i;
        if (isNumber) frontNumber = i;
      }
    }
    ASSERT_GE(backNumber, 0);
    ASSERT_GE(frontNumber, 0);
    EXPECT_LT(lastBack, firstFront);    // nothing of the back rock over the front one
    EXPECT_EQ(backNumber, lastBack);    // each number over its own rock's parts
    EXPECT_GT(frontNumber, firstFront);
    for (Meteor* m : {first, second}) world.Destroy(&m->gameObject());
    world.Step(kStep);
  }
}

TEST_F(MeteorScene, TheHelicopterComesAfterTheShortenedDelayOncePerStage) {
  gm->_currentLevel = 40;  // max(6, 10 - 4)
  EventHandler::InvokeBossLevelStarted(true);
  ASSERT_TRUE(spawner->enemy);
  engine::GameObject* heli = spawner->enemy.get();
  EXPECT_FALSE(heli->activeSelf());
  Run(3);
  EventHandler::InvokeBossLevelStarted(true);  // a revive in the same stage
  Run(2.9f);
  EXPECT_FALSE(heli->activeSelf());
  Run(0.2f);
  EXPECT_TRUE(heli->activeSelf());
  EXPECT_FLOAT_EQ(spawner->_spawnEnemyDelay, 6.0f);
  EventHandler::InvokeBossLevelStarted(false);
}

TEST_F(MeteorScene, BossDropsComeInTriosAndNeverCount) {
  gm->_bossLevelActive = true;
  engine::GameObject* heli = world.CreateGameObject("heli");
  heli->transform().SetPosition({1, 4});
  std::vector<BombName> dropped;
  for (int i = 0; i < 4; ++i) {
    spawner->SpawnBombFromHeli(heli->transform());
    EXPECT_EQ(gm->BombForLevel, 0);
    world.Step(kStep);
  }
  const auto rocks = Active();
  ASSERT_EQ(rocks.size(), 4u);
  int small = 0;
  for (size_t i = 0; i < 3; ++i) small += rocks[i]->GetBombCategory() == BombName::Small;
  EXPECT_EQ(small, 2);
  KillEverything(10);
  EXPECT_EQ(gm->BombDestroyed, 0);
}

// The band index only moves at level-ups, so a saved level played first after the
// scene starts uses the first band.
TEST_F(MeteorScene, BandSelectionLagsUntilTheFirstLevelUp) {
  gm->_currentLevel = 12;
  spawner->SpawnBombCluster(false);
  const int lagged = gm->BombForLevel;  // band 0: a = 0.5 * 11 + 4 = 9.5
  EXPECT_EQ(lagged, 5 + 3 * 3 + 3 * 2);
  gm->ChangeBombStatsOnLevelChange();
  EXPECT_EQ(gm->currentLevelDataIndex, 1);
  spawner->SpawnBombCluster(false);
  EXPECT_EQ(gm->BombForLevel, 9 + 3 * 6 + 3 * 4);  // band 1: a = 17
}

TEST_F(MeteorScene, SawsAndSpecialMissilesTakeWhatTheirRulesSay) {
  struct Case {
    const char* tag;
    int hp;
    bool tankAlive;
    int left;  // 0: the rock died
  };
  const Case cases[] = {
      {"SawBlade", 30, true, 15}, {"SawBlade", 11, true, 6}, {"SawBlade", 10, true, 5}, {"SawBlade", 8, true, 3},
      {"SawBlade", 5, true, 0},   {"SawBlade", 3, true, 0},  {"SawBlade", 30, false, 30},
      {"sideMissile", 500, true, 0}, {"GuidedMissile", 500, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tag << " " << c.hp << " alive " << c.tankAlive);
    gm->_PlayerIsLiving = c.tankAlive;
    engine::GameObject* other = Tagged(c.tag);
    engine::Ref<Meteor> rock = Rock(BombName::Small, c.hp);
    const int scoreBefore = gm->currentLevelScore;
    rock->OnTriggerEnter2D(*other);
    EXPECT_EQ(rock->HasDied(), c.left == 0);
    if (c.left > 0) {
      EXPECT_EQ(rock->health, c.left);
    }
    EXPECT_EQ(gm->currentLevelScore - scoreBefore, c.hp - c.left);
    world.Destroy(other);
    if (rock) world.Destroy(&rock->gameObject());
    world.Step(kStep);
  }
}

// A bullet that does not kill throws a spark in the rock's colour from the point of the
// outline facing the bullet, which goes after a fifth of a second; a killing bullet
// leaves it to the blast.
TEST_F(MeteorScene, ABulletThatDoesNotKillThrowsASparkFromWhereItStruck) {
  world.Instantiate("EffectsManager");
  ASSERT_NE(EffectsManager::Instance, nullptr);
  const auto sparks = [this] {
    std::vector<engine::GameObject*> shown;
    for (const auto& c : EffectsManager::Instance->gameObject().children())
      if (c->GetComponent<HitSpark>() && c->activeSelf()) shown.push_back(c.get());
    return shown;
  };
  Meteor* rock = Rock(BombName::Medium, 5);
  rock->transform().SetPosition({0.5f, 1.0f});
  engine::GameObject* bullet = Tagged("missile");
  bullet->transform().SetPosition({0.5f, 0.0f});
  rock->OnTriggerEnter2D(*bullet);
  ASSERT_EQ(sparks().size(), 1u);
  engine::GameObject* spark = sparks()[0];
  const float edge = meteor_style::HitRadius(BombName::Medium) * rock->transform().lossyScale().x;
  EXPECT_NEAR(spark->transform().position().x, 0.5f, 1e-4f);
  EXPECT_NEAR(spark->transform().position().y, 1.0f - edge, 1e-4f) << "the rock's underside";
  const auto* chip = spark->GetComponentInChildren<render::SpriteRenderer>();
  ASSERT_NE(chip, nullptr);
  EXPECT_EQ(chip->color.WithAlpha(1), meteor_style::ColorOf(BombName::Medium));
  Run(HitSpark::kLife + 2 * kStep);
  EXPECT_TRUE(sparks().empty());

  bullet = Tagged("missile");
  bullet->transform().SetPosition({0.5f, 0.0f});
  engine::Ref<Meteor> last = Rock(BombName::Small, MeteorBullets::BulletDamage());
  last->OnTriggerEnter2D(*bullet);
  EXPECT_TRUE(last->HasDied());
  EXPECT_TRUE(sparks().empty()) << "a kill shows the blast, not a spark";
}

// Only a level ExtraLarge (79 in 100) and a level Large (49 in 100) drop pickups, and
// nothing drops while a tutorial runs.
TEST_F(MeteorScene, PowerupDropsFollowCategoryOriginAndTutorial) {
  int drops = 0;
  world.RegisterTemplate("powerup", [&drops](engine::GameObject& root) {
    ++drops;
    root.SetTag("Powerup");
  });
  struct Case {
    BombName category;
    bool splitChild;
    bool tutorial;
    int minDrops, maxDrops;  // out of 300
  };
  const Case cases[] = {
      {BombName::ExtraLarge, false, false, 210, 265}, {BombName::ExtraLarge, true, false, 210, 265},
      {BombName::Large, false, false, 120, 175},      {BombName::Large, true, false, 0, 0},
      {BombName::Medium, false, false, 0, 0},         {BombName::ExtraLarge, false, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << BombNameText(c.category) << " child " << c.splitChild << " tut " << c.tutorial);
    gm->tutorialIsActive = c.tutorial;
    drops = 0;
    for (int i = 0; i < 300; ++i) {
      Meteor* rock = spawner->GetSelectedMeteor(c.category);
      rock->isResultOfFission = c.splitChild;
      rock->_isFeasibleMeteor = false;  // no children: only the parent's own drop counts
      rock->Die(false);
      world.Step(0);
      for (size_t k = 0; k < spawner->gameObject().childCount(); ++k)
        world.Destroy(spawner->gameObject().GetChild(k));
      world.Step(0);
    }
    EXPECT_GE(drops, c.minDrops);
    EXPECT_LE(drops, c.maxDrops);
  }
}

// A hit freezes a rock for 0.02 s; then it gets its velocity and its gravity back,
// also when the hit came during its sideways entry (it must not glide on weightless
// until the entry ends).
TEST_F(MeteorScene, HitStopGivesGravityAndVelocityBack) {
  RcPrefData::SetEnableStunnEffect(true);
  for (const bool entering : {true, false}) {
    SCOPED_TRACE(entering ? "entering" : "falling");
    Meteor* rock = spawner->GetSelectedMeteor(BombName::Medium);
    rock->isResultOfFission = true;  // keeps the 50 hit points it is given
    rock->health = 50;
    rock->SetHealth();
    rock->isResultOfFission = !entering;  // a level rock slides in first, a split child falls at once
    rock->direction = 1;
    physics::Rigidbody2D* body = rock->rb.get();
    const float gravity = body->gravityScale();
    ASSERT_GT(gravity, 0);
    Run(2 * kStep);
    ASSERT_EQ(rock->isShowing, entering);
    if (!entering) body->SetVelocity({1.1f, 1.3f});
    const engine::Vec2 before = body->velocity();
    ASSERT_NE(before.x, 0);
    rock->TakeDamage(1);
    EXPECT_EQ(body->constraints(), physics::RigidbodyConstraints2D::FreezeAll);
    EXPECT_EQ(body->gravityScale(), 0);
    Run(2 * kStep);
    EXPECT_EQ(rock->isShowing, entering);  // still inside the entry's 0.6 s
    EXPECT_EQ(body->constraints(), physics::RigidbodyConstraints2D::None);
    EXPECT_EQ(body->gravityScale(), gravity);
    EXPECT_NEAR(body->velocity().x, before.x, 0.1f);
    world.Destroy(&rock->gameObject());
    world.Step(kStep);
  }
}

// A rock close to the ground when the freeze starts stays free (so it is not frozen
// onto the tank) and freezes once it is back above the freeze height.
TEST_F(MeteorScene, FreezeCatchesARockOnlyAboveTheFreezeHeight) {
  Meteor* rock = Rock(BombName::Small, 50);
  Run(0.1f);
  ASSERT_TRUE(rock->fallingDown);
  physics::Rigidbody2D* body = rock->rb.get();
  auto hold = [&](float y) {
    rock->transform().SetLocalPosition({0, y});
    body->SetVelocity({0, 0});
  };
  hold(Meteor::kFreezeHeight - 0.4f);
  gm->ApplyPowerup(PowerupType::freeze);
  for (int i = 0; i < 20; ++i) {
    hold(Meteor::kFreezeHeight - 0.4f);
    world.Step(kStep);
  }
  EXPECT_EQ(body->constraints(), physics::RigidbodyConstraints2D::None);
  EXPECT_GT(body->gravityScale(), 0);
  hold(Meteor::kFreezeHeight + 0.5f);
  Run(0.1f);
  EXPECT_EQ(body->constraints(), physics::RigidbodyConstraints2D::FreezeAll);
  EXPECT_EQ(body->gravityScale(), 0);
  // The release hands the rock back to gravity with a small push up.
  gm->freezePowerup = false;
  rock->EnableFreezePowerup(false);
  EXPECT_EQ(body->constraints(), physics::RigidbodyConstraints2D::None);
  EXPECT_GT(body->gravityScale(), 0);
  EXPECT_FLOAT_EQ(body->velocity().y, 0.5f);
}

// A kill pays 3 to 6 stars (5 to 9 for a splitting rock), shows the balance through the
// port and sends that many stars to the port's star icon in real time, even with the
// game paused; a collision death pays nothing. Every death re-checks the wave panel.
TEST_F(MeteorScene, KillsPayStarsThatFlyToTheCounterInRealTime) {
  InstalledHud port;
  struct Case {
    BombName category;
    bool byDamage;
    int minStars, maxStars;
  };
  const Case cases[] = {
      {BombName::Small, true, 3, 6}, {BombName::Medium, true, 5, 9}, {BombName::Small, false, 0, 0},
      {BombName::Large, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << BombNameText(c.category) << " by damage " << c.byDamage);
    for (int i = 0; i < 8; ++i) {
      port.hud.waveChecks = 0;
      port.hud.shownBalance = -1;
      Meteor* rock = Rock(c.category, 4);
      rock->_isFeasibleMeteor = false;
      const int before = GameData::Stars();
      if (c.byDamage)
        rock->TakeDamage(4);
      else
        rock->Die(false);
      const int paid = GameData::Stars() - before;
      EXPECT_GE(paid, c.minStars);
      EXPECT_LE(paid, c.maxStars);
      EXPECT_EQ(port.hud.waveChecks, 1);
      if (paid > 0) {
        EXPECT_EQ(port.hud.shownBalance, GameData::Stars());
      }
      std::vector<Star*> flying;
      for (size_t k = 0; k < spawner->gameObject().childCount(); ++k)
        if (Star* s = spawner->gameObject().GetChild(k)->GetComponent<Star>(); s && s->gameObject().activeSelf())
          flying.push_back(s);
      ASSERT_EQ(static_cast<int>(flying.size()), paid);
      for (Star* s : flying) {
        const engine::Vec2 p = s->transform().position();
        const engine::Vec2 at = rock->transform().position();
        EXPECT_LE(std::fabs(p.x - at.x), 0.4f + 1e-4f);
        EXPECT_LE(std::fabs(p.y - at.y), 0.4f + 1e-4f);
      }
      engine::Time::SetTimeScale(0);
      Run(3);
      engine::Time::SetTimeScale(1);
      for (Star* s : flying) EXPECT_FALSE(s->gameObject().activeSelf());
      EXPECT_GE(spawner->_starsPool.size(), flying.size());
      world.Step(kStep);
    }
  }
}

// Every payout in the range turns up: 3 to 6 stars for a plain rock, 5 to 9 for one
// that splits (the seeded draws make this the same on every run).
TEST_F(MeteorScene, StarPayoutsCoverTheirWholeRange) {
  struct Case {
    BombName category;
    std::set<int> payouts;
  };
  const Case cases[] = {{BombName::Small, {3, 4, 5, 6}}, {BombName::Medium, {5, 6, 7, 8, 9}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(BombNameText(c.category));
    std::set<int> seen;
    for (int i = 0; i < 120; ++i) {
      Meteor* rock = Rock(c.category, 1);
      rock->_isFeasibleMeteor = false;
      const int before = GameData::Stars();
      rock->TakeDamage(1);
      seen.insert(GameData::Stars() - before);
    }
    EXPECT_EQ(seen, c.payouts);
  }
}

// A dropped pickup is any of the four good kinds, health included, never a bomb.
TEST_F(MeteorScene, DroppedPickupsAreEveryGoodKind) {
  PowerupTemplates::RegisterTemplates(world);
  std::set<int> kinds;
  for (int i = 0; i < 120; ++i) {
    Meteor* rock = spawner->GetSelectedMeteor(BombName::ExtraLarge);
    rock->isResultOfFission = false;
    rock->_isFeasibleMeteor = false;
    rock->Die(false);
    for (const auto& child : spawner->gameObject().children())
      if (const powerup* p = child->GetComponent<powerup>()) kinds.insert(static_cast<int>(p->_powerupType));
    for (const auto& child : spawner->gameObject().children())
      if (child->GetComponent<powerup>()) world.Destroy(child.get());
    world.Step(0);
  }
  EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3}));
}

// Every compliment can be drawn, each in its own colour.
TEST_F(MeteorScene, CombosDrawEveryComplimentInItsColour) {
  engine::GameObject* fx = world.Instantiate("EffectsManager");
  world.Step(kStep);
  EffectsManager* effects = EffectsManager::Instance;
  ASSERT_NE(effects, nullptr);
  effects->comboCount = 2;
  for (int i = 0; i < 100; ++i) effects->AdvanceCombo({0, 0});  // all still showing: one text each
  std::set<std::string> seen;
  for (const auto& child : fx->children()) {
    const ComboText* combo = child->GetComponent<ComboText>();
    if (!combo || !child->activeSelf()) continue;
    const render::TextRenderer* text = combo->_text.get();
    ASSERT_NE(text, nullptr);
    seen.insert(text->text);
    bool known = false;
    for (const EffectsManager::Compliment& c : EffectsManager::kCompliments) {
      if (text->text != c.text) continue;
      known = true;
      EXPECT_FLOAT_EQ(text->style.color.r, c.color.r) << c.text;
      EXPECT_FLOAT_EQ(text->style.color.g, c.color.g) << c.text;
      EXPECT_FLOAT_EQ(text->style.color.b, c.color.b) << c.text;
    }
    EXPECT_TRUE(known) << text->text;
  }
  EXPECT_EQ(seen, (std::set<std::string>{"Great job!", "Superb!", "Impressive!", "Stunning!", "Outstanding job!"}));
}

// The ground bounce: up at the jump speed; sideways by the speed it came in with.
TEST_F(MeteorScene, GroundBounceKeepsTheSideTheRockWasMovingTo) {
  struct Case {
    float vx;
    float low, high;  // the new sideways speed lies here, and spreads over most of it
  };
  const Case cases[] = {
      {4, 0, 4},          // fast: between 0 and v.x
      {-4, -4, 0},        // fast to the left
      {2.6f, 0, 2.6f},    // just above the fast limit
      {2.5f, 0, 9.4f},    // at the limit: w = 4.7, between 0 and 2w
      {1, 0, 6.4f},       // w = 3.2
      {-1, -6.4f, 0},     // w = -3.2
      {-2.5f, -9.4f, 0},  // the slow limit to the left
      {0.0005f, 0.2f, 0.2f},  // barely moving: a fixed nudge
      {0, 0.2f, 0.2f},
      {-0.0005f, 0.2f, 0.2f},
  };
  engine::GameObject* ground = Tagged("ground");
  Meteor* rock = Rock(BombName::Small, 1000);
  physics::Rigidbody2D* body = rock->rb.get();
  ASSERT_NE(body, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vx);
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 60; ++i) {
      body->SetVelocity({c.vx, -3});
      rock->OnTriggerEnter2D(*ground);
      const engine::Vec2 v = body->velocity();
      EXPECT_FLOAT_EQ(v.y, rock->jumpForce);
      lo = std::min(lo, v.x);
      hi = std::max(hi, v.x);
    }
    EXPECT_GE(lo, c.low - 1e-4f);
    EXPECT_LE(hi, c.high + 1e-4f);
    EXPECT_GE(hi - lo, 0.8f * (c.high - c.low));
  }
}

// The port's first-start flag holds the first batch until the player's first touch;
// the release clears it, so later batches start by themselves.
TEST_F(MeteorScene, FirstStartFlagHoldsOnlyTheFirstBatch) {
  InstalledHud port;
  spawner->StartSpawningMeteor(true);
  EXPECT_FALSE(spawner->meteorSpawnerActive);
  EXPECT_TRUE(port.hud.justStarted);
  spawner->SpawnBombFromCluster();
  EXPECT_FALSE(port.hud.justStarted);
  KillEverything(60);
  spawner->StartSpawningMeteor(true);
  EXPECT_TRUE(spawner->meteorSpawnerActive);
}

// The boss's defeat clears every rock with a big detached blast and no reward or count.
TEST_F(MeteorScene, BlastMeteorShowsABigDetachedBlastWithoutReward) {
  gm->BombForLevel = 10;
  gm->BombDestroyed = 0;
  Meteor* rock = Rock(BombName::Medium, 40);
  rock->transform().SetPosition({0.7f, 1.2f});
  const engine::Vec2 scale = rock->transform().lossyScale();
  const int stars = GameData::Stars();
  const int score = gm->currentLevelScore;
  rock->BlastMeteor();
  world.Step(kStep);
  EXPECT_TRUE(Active().empty());  // no split either
  EXPECT_EQ(gm->BombDestroyed, 0);
  EXPECT_EQ(GameData::Stars(), stars);
  EXPECT_EQ(gm->currentLevelScore, score);
  engine::Ref<engine::GameObject> blast = world.Find("MeteorBlast");
  ASSERT_TRUE(blast);
  EXPECT_EQ(blast->parent(), nullptr);
  EXPECT_TRUE(blast->activeSelf());
  EXPECT_EQ(blast->transform().position(), (engine::Vec2{0.7f, 1.2f}));
  EXPECT_EQ(blast->transform().localScale(), scale * 6.0f);
  Run(0.7f);
  EXPECT_FALSE(blast);  // a blast of its own goes away after it has played
}

// The banner reads the wave it announces, and plays and hides in real time, so it goes
// away even while the game is paused.
TEST_F(MeteorScene, WavePanelAnnouncesTheNextWaveAndHidesInRealTime) {
  engine::GameObject* panelObject = world.CreateGameObject("WavePanel");
  auto* group = panelObject->AddComponent<ui::CanvasGroup>();
  auto* text = world.CreateGameObject("WaveText", panelObject)->AddComponent<ui::Text>();
  panelObject->SetActive(false);
  auto* panel = panelObject->AddComponent<WavePanelScript>();
  panel->_waveText = text;
  panel->_group = group;
  panel->totalWaves = 4;
  panel->completedWaves = 1;
  engine::Time::SetTimeScale(0);
  panelObject->SetActive(true);
  EXPECT_EQ(text->text, "WAVE 2/4");
  EXPECT_EQ(group->alpha, 0);
  Run(0.3f);  // faded in after 0.2 s, holding
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_TRUE(panelObject->activeSelf());
  Run(0.8f);  // 0.2 + 0.5 + 0.3 s
  EXPECT_FALSE(panelObject->activeSelf());
  engine::Time::SetTimeScale(1);
}

TEST_F(MeteorScene, TheThirdKillInARowShowsACompliment) {
  engine::GameObject* fx = world.Instantiate("EffectsManager");
  world.Step(kStep);
  ASSERT_NE(EffectsManager::Instance, nullptr);
  engine::GameObject* ground = Tagged("ground");
  auto shown = [&] {
    int n = 0;
    for (size_t k = 0; k < fx->childCount(); ++k)
      if (fx->GetChild(k)->GetComponent<ComboText>() && fx->GetChild(k)->activeSelf()) ++n;
    return n;
  };
  struct Step {
    bool groundFirst;  // a rock touches the ground before this kill
    int shownAfter;
  };
  const Step steps[] = {{false, 0}, {false, 0}, {false, 1}, {true, 1}, {false, 1}, {false, 2}};
  int i = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(++i);
    Meteor* rock = Rock(BombName::Small, 3);
    if (s.groundFirst) rock->OnTriggerEnter2D(*ground);
    rock->TakeDamage(3);
    EXPECT_EQ(shown(), s.shownAfter);
  }
}

}  // namespace
}  // namespace game
