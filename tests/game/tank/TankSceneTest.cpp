// The tank and its guns in a headless scene stepped at fixed times, driven through the
// real input facade: finger following, shot timing, spreads, the bullet pool, the hit
// flash and the shield, the destruction sequence, the secondary tank and guided missiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/meteors/Meteor.h"
#include "game/meteors/MeteorTemplates.h"
#include "game/progression/TankDataScriptable.h"
#include "game/progression/TankSkins.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/tank/Cannon.h"
#include "game/tank/GuidedMissile.h"
#include "game/tank/MissileBehaviour.h"
#include "game/tank/Missiles.h"
#include "game/tank/MissilesSecondaryTank.h"
#include "game/tank/SecondaryCannon.h"
#include "game/tank/SidewaysMissile.h"
#include "game/tank/TankArt.h"
#include "game/tank/TankTemplates.h"
#include "game/tank/TrackTreads.h"
#include "physics/BoxCollider2D.h"
#include "physics/PhysicsWorld2D.h"
#include "physics/Rigidbody2D.h"
#include "platform/input/Input.h"
#include "render/Camera.h"
#include "render/Palette.h"
#include "render/Screen.h"
#include "render/SpriteRenderer.h"
#include "support/FreshGame.h"

namespace game {
namespace {

using engine::Vec2;
using platform::Input;
using platform::PointerPhase;

constexpr float kStep = 0.02f;
constexpr float kTankY = -4.0f;
// 1080 x 1920 pixels show 10 world units of height: 192 pixels per unit, x 0 at 540.
constexpr float kPixelsPerUnit = 192;
Vec2 ScreenOf(Vec2 world) { return {540 + world.x * kPixelsPerUnit, 960 + world.y * kPixelsPerUnit}; }

class TankScene : public testing_support::FreshGameTest {
 protected:
  void SetUp() override {
    engine::Random::InitState(7);
    GameData::SetTankIndex(0);
    GameData::SetTankSkinIndex(0);
    GameData::SetBulletSpeed(1.5f);
    RegisterMeteorTemplates(world);
    TankTemplates::RegisterTemplates(world);
    world.CreateGameObject("Camera")->AddComponent<render::Camera>();
    gm = world.CreateGameObject("GameManager")->AddComponent<GameManager>();
    Step();
    ASSERT_EQ(GameManager::Instance, gm);
    // Each test edits upgrade levels on its own copy of the tank table.
    gm->_tankDataScriptable = std::make_shared<TankDataScriptable>(*TankDataScriptable::Shared());
    gm->_PlayerIsLiving = true;
    gm->_gameStarted = true;
    BuildTank();
  }

  void BuildTank() {
    engine::GameObject* obj = world.Instantiate(TankTemplates::kCannon);
    ASSERT_NE(obj, nullptr);
    obj->transform().SetPosition({0, kTankY});
    cannon = obj->GetComponent<Cannon>();
    gun = obj->GetComponentInChildren<Missiles>(true);
    gm->_cannon = cannon;
    gm->_missiles = gun;
    Step();
    ASSERT_EQ(Missiles::Instance, gun);
  }

  void Step() {
    Input::BeginFrame();
    world.Step(kStep);
    Input::EndFrame();
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += kStep) Step();
  }

  void FingerDown(Vec2 worldAt) {
    Input::InjectPointer(PointerPhase::Down, ScreenOf(worldAt).x, ScreenOf(worldAt).y);
    cannon->canMove = true;
    gun->touchDownOn = true;
  }
  void FingerUp() {
    Input::InjectPointer(PointerPhase::Up, 0, 0);
    cannon->canMove = false;
    gun->touchDownOn = false;
  }

  std::vector<MissileBehaviour*> BulletsInFlight() const {
    std::vector<MissileBehaviour*> all, out;
    for (const auto& r : world.roots()) r->GetComponentsInChildren(all, false);
    for (MissileBehaviour* m : all)
      if (!m->queued) out.push_back(m);
    return out;
  }

  void SetUpgrade(int tank, int level) {
    gm->_tankDataScriptable->Tanks[static_cast<size_t>(tank)].UpgradeLevel = level;
  }

  engine::World world;
  physics::PhysicsWorld2D physics{world};
  GameManager* gm = nullptr;
  Cannon* cannon = nullptr;
  Missiles* gun = nullptr;
};

// The tread picture steps with the track's sideways travel. A position that is not a
// finite number (a broken skin table, a body flung out) holds a frame instead of
// indexing the frames with garbage, and the treads roll again from the next good one.
TEST(TrackTreads, NonFinitePositionsHoldAFrame) {
  engine::World world;
  engine::GameObject* track = world.CreateGameObject("Tracks");
  auto* picture = track->AddComponent<render::SpriteRenderer>();
  auto* treads = track->AddComponent<TrackTreads>();
  treads->_renderer = picture;
  treads->frames = {render::Sprite{10}, render::Sprite{11}, render::Sprite{12}};
  constexpr float kInf = std::numeric_limits<float>::infinity();
  constexpr float kPitch = tank_style::kTreadPitch;
  struct Case {
    float x;
    int frame;  // sprite id shown after the move
  };
  const Case path[] = {{0, 10},    {1.5f * kPitch, 11}, {3e38f, 10},         {-3e38f, 10},
                       {kInf, 10}, {std::nanf(""), 10}, {0, 10},             {1.5f * kPitch, 11},
                       {-kInf, 10}, {2.5f * kPitch, 12}, {3.5f * kPitch, 10}};
  for (const Case& c : path) {
    SCOPED_TRACE(c.x);
    track->transform().SetPosition({c.x, 0});
    world.Step(kStep);
    EXPECT_EQ(picture->sprite.id, c.frame);
  }
}

TEST_F(TankScene, TheTankClosesOnTheFingerAtTenTimesTheDistanceAndStopsWhenItLifts) {
  EXPECT_FLOAT_EQ(cannon->CannonSpeed, Cannon::kPlaySpeed);
  FingerDown({1.5f, 2.0f});
  Step();  // the frame reads the finger; the next physics step moves the body
  EXPECT_NEAR(cannon->pos.x, 1.5f, 1e-3f);
  EXPECT_NEAR(cannon->pos.y, kTankY, 1e-4f);  // the target height never changes
  const float before = cannon->transform().position().x;
  Step();
  const Vec2 v = cannon->rb->velocity();
  EXPECT_NEAR(v.x, (1.5f - before) * 10, 0.05f);
  EXPECT_NEAR(v.y, 0, 1e-3f);
  Run(1.0f);
  EXPECT_NEAR(cannon->transform().position().x, 1.5f, 0.01f);

  // Lifting the finger keeps the last target and stops the body at the next step.
  FingerUp();
  Input::InjectPointer(PointerPhase::Down, ScreenOf({-2, 0}).x, ScreenOf({-2, 0}).y);  // a touch outside the area
  Step();
  Step();
  EXPECT_NEAR(cannon->rb->velocity().x, 0, 1e-5f);
  EXPECT_NEAR(cannon->pos.x, 1.5f, 1e-3f);
}

// A finger at the screen's very edge drives the tank only as far as all of it stays in
// view; inside that band it goes right under the finger.
TEST_F(TankScene, TheTankStaysWhollyOnScreenAtTheSides) {
  struct Case {
    float fingerPixel;  // x of the touch, 0 to 1080
    bool underFinger;   // far enough in that the tank stands right under it
  };
  const Case cases[] = {{0, false}, {1079, false}, {20, false}, {1060, false}, {540, true}, {200, true}, {880, true}};
  const engine::Rect view = render::Camera::main()->viewRect();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fingerPixel);
    Input::InjectPointer(PointerPhase::Down, c.fingerPixel, 300);
    cannon->canMove = true;
    Run(1.0f);
    float left = 1e9f, right = -1e9f;
    for (const auto& part : cannon->_cannonPartsToTransparent) {
      const float half = part->drawSize().x * std::abs(part->transform().lossyScale().x) * 0.5f;
      left = std::min(left, part->transform().position().x - half);
      right = std::max(right, part->transform().position().x + half);
    }
    EXPECT_GE(left, view.x);
    EXPECT_LE(right, view.x + view.w);
    const float finger = (c.fingerPixel - 540) / kPixelsPerUnit;
    if (c.underFinger) EXPECT_NEAR(cannon->transform().position().x, finger, 0.01f);
    else EXPECT_LT(std::min(left - view.x, view.x + view.w - right), 0.05f);  // as close to the edge as it goes
    FingerUp();
    Step();
  }
}

TEST_F(TankScene, ADestroyedTankIgnoresTheFinger) {
  bool done = false;
  cannon->CannonDestroySequence([&] { done = true; });
  FingerDown({-2.0f, 0});
  Run(0.5f);
  EXPECT_NEAR(cannon->transform().position().x, 0, 1e-4f);
  EXPECT_NEAR(cannon->rb->velocity().x, 0, 1e-5f);
}

TEST_F(TankScene, ShotsComeAtTheIntervalOfTheFireRateStatOnlyWhileTheFingerIsDown) {
  gun->SetCanFire(true);
  EXPECT_NEAR(gun->delay, 1.0f / 3.0f, 1e-6f);
  GameData::SetBulletSpeed(2.0f);
  EventHandler::InvokePauseAction(false);  // intervals are recomputed on every pause action
  EXPECT_NEAR(gun->delay, 0.25f, 1e-6f);
  GameData::SetBulletSpeed(std::nanf(""));
  EventHandler::InvokePauseAction(false);
  EXPECT_NEAR(gun->delay, 1.0f / 3.0f, 1e-6f);

  // With the finger lifted nothing fires, however long the interval has passed.
  Run(0.5f);
  EXPECT_TRUE(BulletsInFlight().empty());

  size_t shots = 0;
  size_t last = gun->missilesQueue.Count();
  FingerDown({0, 0});
  for (float t = 0; t < 1.0f - 1e-4f; t += kStep) {
    Step();
    const size_t now = gun->missilesQueue.Count();
    if (now < last) ++shots;
    last = now;
  }
  // 1/3 s apart over one second, the first at once (the timer was past the interval).
  EXPECT_EQ(shots, 3u);
}

// A shot restarts the timer from 0, so the frames between shots never shrink: at
// 1/3 s and 0.02 s frames every shot waits 17 frames (0.34 s).
TEST_F(TankScene, EveryShotRestartsTheIntervalFromZero) {
  gun->SetCanFire(true);
  ASSERT_NEAR(gun->delay, 1.0f / 3.0f, 1e-6f);
  FingerDown({0, 0});
  std::vector<int> shotFrames;
  size_t last = gun->missilesQueue.Count();
  for (int frame = 0; frame < 200; ++frame) {
    Step();
    const size_t now = gun->missilesQueue.Count();
    if (now < last) shotFrames.push_back(frame);
    last = now;
    if (frame % 20 == 0) EventHandler::InvokeRevivePerformed();  // keep the pool full
    last = gun->missilesQueue.Count();
  }
  ASSERT_GE(shotFrames.size(), 10u);
  for (size_t i = 1; i < shotFrames.size(); ++i) EXPECT_EQ(shotFrames[i] - shotFrames[i - 1], 17) << i;
}

TEST_F(TankScene, ASpreadLaysItsBulletsOutAcrossTheGunAndTheyFlyUp) {
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    gun->EnablePowerMissiles(false);
    for (int i = 1; i < n; ++i) gun->EnablePowerMissiles(true);
    gun->FireSpread();
    Run(0.1f);
    std::vector<MissileBehaviour*> bullets = BulletsInFlight();
    ASSERT_EQ(bullets.size(), static_cast<size_t>(n));
    std::array<float, Missiles::kMaxMissiles> offsets{};
    Missiles::SpreadOffsets(n, gun->bulletSpacing, offsets);
    const float muzzleX = gun->gTransform->transform().position().x;
    std::vector<float> xs, want;
    for (MissileBehaviour* b : bullets) {
      xs.push_back(b->transform().position().x - muzzleX);
      EXPECT_GT(b->rb->velocity().y, 10.0f);
      EXPECT_EQ(b->bulletState, 0);
    }
    for (int i = 0; i < n; ++i) want.push_back(offsets[static_cast<size_t>(i)]);
    std::sort(xs.begin(), xs.end());
    std::sort(want.begin(), want.end());
    for (int i = 0; i < n; ++i) EXPECT_NEAR(xs[static_cast<size_t>(i)], want[static_cast<size_t>(i)], 1e-3f);
    EventHandler::InvokeRevivePerformed();  // clears the sky for the next count
    Step();
  }
}

TEST_F(TankScene, BulletsGoBackToThePoolWhenTheyLeaveThePlayAreaAndOnRevive) {
  const size_t pooled = gun->missilesQueue.Count();
  ASSERT_EQ(pooled, static_cast<size_t>(gun->missilesCount));
  gun->FireSpread();
  Step();
  EXPECT_EQ(gun->missilesQueue.Count(), pooled - 1);
  Run(1.5f);  // 14 units/s from the bottom: well past the top of the view
  EXPECT_TRUE(BulletsInFlight().empty());
  EXPECT_EQ(gun->missilesQueue.Count(), pooled);

  for (int i = 0; i < 4; ++i) gun->EnablePowerMissiles(true);
  gun->FireSpread();
  Step();
  EXPECT_EQ(BulletsInFlight().size(), 5u);
  EventHandler::InvokeRevivePerformed();
  EXPECT_TRUE(BulletsInFlight().empty());
  EXPECT_EQ(gun->missilesQueue.Count(), pooled);
  // Recycled bullets are reused: no new ones are made for the next spread.
  gun->FireSpread();
  Step();
  std::vector<MissileBehaviour*> all;
  for (const auto& r : world.roots()) r->GetComponentsInChildren(all, true);
  EXPECT_EQ(all.size(), pooled);
  EXPECT_EQ(gun->missilesQueue.Count(), pooled - 5);
}

TEST_F(TankScene, TankOnesFollowUpSpreadComesOnlyWhileFiringIsStillAllowed) {
  GameData::SetTankIndex(1);
  SetUpgrade(1, 2);
  EventHandler::InvokeTankChange(0);
  enum class Meanwhile { Nothing, FiringForbidden, GunPutAway };
  struct Case {
    const char* name;
    Meanwhile meanwhile;  // as the destruction sequence, or a bomb's loss, does
    size_t bulletsAfter;
  };
  const Case cases[] = {{"still allowed", Meanwhile::Nothing, 2},
                        {"firing forbidden", Meanwhile::FiringForbidden, 1},
                        {"gun put away", Meanwhile::GunPutAway, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gun->gameObject().SetActive(true);
    gun->SetCanFire(true);
    FingerDown({0, 0});
    for (int i = 0; i < 60 && BulletsInFlight().empty(); ++i) Step();
    ASSERT_EQ(BulletsInFlight().size(), 1u);
    if (c.meanwhile == Meanwhile::FiringForbidden) gun->SetCanFire(false);
    if (c.meanwhile == Meanwhile::GunPutAway) gun->gameObject().SetActive(false);
    Run(0.16f);  // past the 0.1 s follow-up, before the next interval
    EXPECT_EQ(BulletsInFlight().size(), c.bulletsAfter);
    FingerUp();
    EventHandler::InvokeRevivePerformed();
    Run(0.5f);
  }
}

// Special shots by tank and special-upgrade level: tank 0 fires special bullets from
// its two side points at level 1 and from every point above that, tank 1 two guided
// missiles from the side points every 3 s, tank 2 none (its specials are elsewhere).
struct SpecialCase {
  int tank, level;
  size_t bullets, guided;
  bool guidedInterval;  // 3 s instead of the normal interval
};
std::ostream& operator<<(std::ostream& o, const SpecialCase& c) { return o << "tank " << c.tank << " level " << c.level; }

class SpecialShotTable : public TankScene, public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(SpecialShotTable, FiresWhatTheTankAndLevelGive) {
  const SpecialCase c = GetParam();
  GameData::SetTankIndex(c.tank);
  SetUpgrade(c.tank, c.level);
  EventHandler::InvokeTankChange(0);
  Step();
  EXPECT_FLOAT_EQ(gun->delaySpecialMissile, c.guidedInterval ? 3.0f : gun->delay);
  EventHandler::InvokeRevivePerformed();  // nothing in the air before the shot
  gun->FireSpecial();
  const std::vector<MissileBehaviour*> bullets = BulletsInFlight();
  EXPECT_EQ(bullets.size(), c.bullets);
  std::vector<GuidedMissile*> all;
  for (const auto& r : world.roots()) r->GetComponentsInChildren(all, false);
  std::vector<GuidedMissile*> guided;
  for (GuidedMissile* g : all)
    if (!g->queued) guided.push_back(g);
  EXPECT_EQ(guided.size(), c.guided);
  // Each projectile starts on a launch point; two of them use the two side points.
  std::vector<Vec2> from;
  for (MissileBehaviour* b : bullets) from.push_back(b->transform().position());
  for (GuidedMissile* g : guided) from.push_back(g->transform().position());
  for (size_t i = 0; i < from.size() && i < gun->extraNozzles.size(); ++i)
    EXPECT_NEAR(Vec2::Distance(from[i], gun->extraNozzles[i]->transform().position()), 0, 1e-4f) << i;
}

INSTANTIATE_TEST_SUITE_P(Tanks, SpecialShotTable,
                         ::testing::Values(SpecialCase{0, 0, 0, 0, false}, SpecialCase{0, 1, 2, 0, false},
                                           SpecialCase{0, 2, 3, 0, false}, SpecialCase{0, 3, 3, 0, false},
                                           SpecialCase{1, 0, 0, 0, true}, SpecialCase{1, 1, 0, 2, true},
                                           SpecialCase{1, 3, 0, 2, true}, SpecialCase{2, 3, 0, 0, false}),
                         [](const auto& info) {
                           return "Tank" + std::to_string(info.param.tank) + "Level" + std::to_string(info.param.level);
                         });

// A tank change recomputes the special interval only; the normal one follows the
// fire-rate stat at the next pause action.
TEST_F(TankScene, ATankChangeRecomputesOnlyTheSpecialInterval) {
  ASSERT_NEAR(gun->delay, 1.0f / 3.0f, 1e-6f);
  GameData::SetBulletSpeed(2.0f);
  GameData::SetTankIndex(1);
  EventHandler::InvokeTankChange(0);
  EXPECT_NEAR(gun->delay, 1.0f / 3.0f, 1e-6f);
  EXPECT_FLOAT_EQ(gun->delaySpecialMissile, 3.0f);
  GameData::SetTankIndex(0);
  EventHandler::InvokeTankChange(0);
  EXPECT_NEAR(gun->delay, 1.0f / 3.0f, 1e-6f);
  EXPECT_NEAR(gun->delaySpecialMissile, 1.0f / 3.0f, 1e-6f);
  EventHandler::InvokePauseAction(false);
  EXPECT_NEAR(gun->delay, 0.25f, 1e-6f);
  EXPECT_NEAR(gun->delaySpecialMissile, 0.25f, 1e-6f);
}

TEST_F(TankScene, AHitFlashesThePartsRedUnlessTheShieldIsUp) {
  render::SpriteRenderer* body = cannon->_cannonPartsToTransparent[0].get();
  ASSERT_NE(body, nullptr);
  gm->ShieldPowerup = true;
  cannon->DamageEffect();
  Run(0.1f);
  EXPECT_EQ(body->color, render::palette::kWhite);

  gm->ShieldPowerup = false;
  cannon->DamageEffect();
  Run(0.1f);
  EXPECT_GT(body->color.r, 0.9f);
  EXPECT_LT(body->color.g, 0.9f);
  Run(0.7f);  // three loops of 0.2 s, then white again
  EXPECT_EQ(body->color, render::palette::kWhite);
}

TEST_F(TankScene, TheDestructionSequenceRunsInRealTimeAndCallsBackOnce) {
  gun->SetCanFire(true);
  // The flag is rolled up at rest, and a rolled-up flag is not drawn at all.
  const auto* flagPicture = cannon->_flag->GetComponent<render::SpriteRenderer>();
  ASSERT_NE(flagPicture, nullptr);
  EXPECT_FALSE(flagPicture->enabled());
  int calls = 0;
  cannon->CannonDestroySequence([&] { ++calls; });
  EXPECT_FALSE(cannon->_notDestroyed);
  EXPECT_FALSE(gun->GetCanFireBool());
  EXPECT_FALSE(cannon->_collider->enabled());
  EXPECT_TRUE(cannon->_smoke->activeSelf());
  EXPECT_EQ(cannon->_cannonPartsToTransparent[0]->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  engine::Time::SetTimeScale(0);  // the session stops game time a second after the loss
  Run(3.0f);
  EXPECT_EQ(calls, 0);
  Run(0.3f);
  EXPECT_EQ(calls, 1);
  Run(2.0f);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(cannon->_tankDriver->transform().localPosition().y, 1.5f, 1e-4f);
  EXPECT_TRUE(flagPicture->enabled()) << "the unfurled flag shows";

  engine::Time::SetTimeScale(1);
  cannon->ResetCannon();
  Step();
  EXPECT_FALSE(flagPicture->enabled()) << "rolled up again";
  EXPECT_TRUE(cannon->_notDestroyed);
  EXPECT_TRUE(gun->GetCanFireBool());
  EXPECT_TRUE(cannon->_collider->enabled());
  EXPECT_FALSE(cannon->_smoke->activeSelf());
  EXPECT_FALSE(cannon->_tankDriver->activeSelf());
  EXPECT_NEAR(cannon->_HatchParent->transform().localRotation(), 107.4f, 1e-4f);
  EXPECT_EQ(cannon->_cannonPartsToTransparent[0]->color, render::palette::kWhite);
}

TEST_F(TankScene, TheWinSequencePlaysWhileGameTimeIsStoppedAndEndsIntact) {
  gun->SetCanFire(true);
  int calls = 0;
  cannon->WinSequence([&] { ++calls; });
  EXPECT_FALSE(cannon->_notDestroyed);
  EXPECT_FALSE(cannon->_flag->activeSelf());
  EXPECT_TRUE(cannon->_tankDriver->activeSelf());
  EXPECT_FALSE(cannon->_tankDriver->GetChild(0)->activeSelf());
  engine::Time::SetTimeScale(0);
  Run(0.5f);  // the driver drops in, then the ball and the prepared sequence start
  EXPECT_TRUE(cannon->_particalBall->activeSelf());
  EXPECT_LT(cannon->_particalBall->transform().localScale().x, 3.0f) << "the burst starts small";
  Run(2.5f);
  EXPECT_EQ(calls, 0);
  EXPECT_NEAR(cannon->_particalBall->transform().localScale().x, 6.0f, 1e-4f) << "and has burst out";
  // Standing up, the driver's picture reads at the tank's scale: the mount shrinks it
  // to under a tenth of a unit, which no one sees at arm's length.
  EXPECT_GE(cannon->_tankDriver->transform().lossyScale().y, 0.8f);
  EXPECT_GT(cannon->_tankDriver->transform().position().y - cannon->transform().position().y, 0.6f)
      << "he stands above the turret";
  Run(0.5f);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(cannon->_notDestroyed);
  EXPECT_FALSE(gun->GetCanFireBool());  // firing returns with the reset
  engine::Time::SetTimeScale(1);
}

TEST_F(TankScene, TheSecondaryTankComesWithTheTopUpgradeAndABossBombHitsItOnce) {
  SetUpgrade(0, 3);
  EventHandler::InvokeTankChange(0);
  Step();
  SecondaryCannon* second = cannon->_secCannonScript.get();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->gameObject().tag(), "SecCannon");

  // A boss bomb falling onto it: a dynamic body with a trigger, tagged as the boss drops it.
  engine::GameObject* bomb = world.CreateGameObject("BossBombTest");
  bomb->SetTag("BossBomb");
  bomb->transform().SetPosition(second->transform().position());
  world.Assemble([&] {
    bomb->AddComponent<physics::Rigidbody2D>()->SetGravityScale(0);
    bomb->AddComponent<physics::BoxCollider2D>(Vec2{0.3f, 0.3f})->SetTrigger(true);
  });
  engine::Ref<engine::GameObject> bombRef(bomb);
  Run(0.1f);
  EXPECT_EQ(second->health, SecondaryCannon::kHealth - 2);
  EXPECT_FALSE(bombRef) << "the bomb is spent on the secondary tank";

  // Choosing tank 1 removes it; the mirror follows the tank before that.
  GameData::SetTankIndex(1);
  EventHandler::InvokeTankChange(0);
  Step();
  EXPECT_FALSE(cannon->_secCannonScript);
}

// The secondary tank is built wearing the skin in use: its parts sit where the skin
// puts them and show its pictures, and its gun has a barrel, muzzle and flash.
TEST_F(TankScene, TheSecondaryTankWearsTheSkinInUse) {
  GameData::SetTankSkinIndex(1);
  const TankSkins* skin = gm->GetCurrentSkin();
  ASSERT_NE(skin, nullptr);
  SetUpgrade(0, 3);
  EventHandler::InvokeTankChange(0);
  Step();
  SecondaryCannon* second = cannon->_secCannonScript.get();
  ASSERT_NE(second, nullptr);
  struct Part {
    const char* name;
    Vec2 at;
  };
  const Part parts[] = {{"Tracks", skin->trackPosition},
                        {"Body", skin->bodyPosition},
                        {"Turret", skin->turettePosition},
                        {"Hatch", skin->HatchPosition}};
  for (const Part& p : parts) {
    const engine::GameObject* part = second->gameObject().FindChild(p.name);
    ASSERT_NE(part, nullptr) << p.name;
    EXPECT_EQ(part->transform().localPosition(), p.at) << p.name;
  }
  ASSERT_TRUE(second->_parts[0] && second->_parts[1]);
  EXPECT_EQ(second->_parts[0]->sprite, TankArt::Get(skin->TankBody));
  EXPECT_EQ(second->_parts[1]->sprite, TankArt::Get(skin->Turette));
  EXPECT_EQ(second->_parts[2].get(), second->_tracks->GetComponent<render::SpriteRenderer>());
  MissilesSecondaryTank* gun2 = second->_gun.get();
  ASSERT_NE(gun2, nullptr);
  EXPECT_TRUE(gun2->nozzle && gun2->gTransform && gun2->muzzleFlash);
  EXPECT_FALSE(gun2->muzzleSprites.empty());
}

// The secondary gun's interval is 0.5 s over the fire-rate stat alone: neither the
// bullet table nor the tank's own multiplier counts.
TEST_F(TankScene, TheSecondaryGunFiresEveryHalfSecondOverTheFireRateStat) {
  gm->_tankDataScriptable->Tanks[0].BulletSpeed = 2;  // the main gun: 0.5 / (1.5 x 2)
  SetUpgrade(0, 3);
  EventHandler::InvokeTankChange(0);
  EventHandler::InvokePauseAction(false);
  Step();
  MissilesSecondaryTank* second = MissilesSecondaryTank::Instance;
  ASSERT_NE(second, nullptr);
  EXPECT_NEAR(gun->delay, 1.0f / 6.0f, 1e-6f);
  EXPECT_NEAR(second->delay, 1.0f / 3.0f, 1e-6f);
  GameData::SetBulletSpeed(2.5f);
  EventHandler::InvokePauseAction(false);
  EXPECT_NEAR(second->delay, 0.2f, 1e-6f);
}

TEST_F(TankScene, TheSecondaryTankDiesAtZeroAndIsNotRebuilt) {
  SetUpgrade(0, 3);
  EventHandler::InvokeTankChange(0);
  Step();
  engine::Ref<SecondaryCannon> second = cannon->_secCannonScript;
  ASSERT_TRUE(second);
  for (int i = 0; i < SecondaryCannon::kHealth; ++i) {
    engine::GameObject rockLike(world, "rock");
    rockLike.SetTag("Bomb");
    second->OnTriggerEnter2D(rockLike);
  }
  Step();
  EXPECT_FALSE(second);
  EXPECT_TRUE(gm->SecTankDead);
  EventHandler::InvokeTankChange(0);
  Step();
  EXPECT_FALSE(cannon->_secCannonScript);
}

// The gameplay scene builds the tank before the session in one assembly, so the tank
// is enabled while no session is awake yet.
TEST(TankInAssembledScene, TheSecondaryTankOfAStoredTopUpgradeIsThereOnTheFirstFrame) {
  const testing_support::FreshGame fresh;
  GameData::SetTankIndex(0);
  GameData::SetTankUpgradeLevel(TankDataScriptable::Shared()->Tanks[0].name, 0, 3);
  {
    engine::World world;
    physics::PhysicsWorld2D physics{world};
    RegisterMeteorTemplates(world);
    TankTemplates::RegisterTemplates(world);
    Cannon* cannon = nullptr;
    world.Assemble([&] {
      world.CreateGameObject("Camera")->AddComponent<render::Camera>();
      if (engine::GameObject* tank = world.Instantiate(TankTemplates::kCannon)) cannon = tank->GetComponent<Cannon>();
      world.CreateGameObject("GameManager")->AddComponent<GameManager>();
    });
    ASSERT_NE(cannon, nullptr);
    world.Step(kStep);
    EXPECT_TRUE(cannon->_secCannonScript);
  }
}

// Tank 2's blades by level: one at level 1, two from level 2; level 0 adds and removes
// nothing, and a lower level keeps the blades a higher one made.
TEST_F(TankScene, SawBladesByLevelAndLevelZeroLeavesThemAlone) {
  struct Stage {
    int level;
    bool first, second;
  };
  const Stage stages[] = {{0, false, false}, {1, true, false}, {0, true, false}, {2, true, true},
                          {1, true, true},   {0, true, true},  {3, true, true}};
  GameData::SetTankIndex(2);
  int i = 0;
  for (const Stage& st : stages) {
    SCOPED_TRACE(testing::Message() << "stage " << i++ << " level " << st.level);
    SetUpgrade(2, st.level);
    EventHandler::InvokeTankChange(0);
    Step();
    EXPECT_EQ(static_cast<bool>(cannon->_blades[0]), st.first);
    EXPECT_EQ(static_cast<bool>(cannon->_blades[1]), st.second);
  }
}

TEST_F(TankScene, SawBladesFollowTheTankAndItsLevel) {
  GameData::SetTankIndex(2);
  SetUpgrade(2, 3);
  EventHandler::InvokeTankChange(0);
  Step();
  ASSERT_TRUE(cannon->_blades[0]);
  ASSERT_TRUE(cannon->_blades[1]);
  EXPECT_NEAR(cannon->_blades[1]->transform().localRotation() - cannon->_blades[0]->transform().localRotation(), 180, 1e-3f);
  GameData::SetTankIndex(0);
  EventHandler::InvokeTankChange(0);
  Step();
  EXPECT_FALSE(cannon->_blades[0]);
  EXPECT_FALSE(cannon->_blades[1]);
}

// A seed whose next inclusive 0..100 draw is above 50, so a fragment burst follows.
uint64_t SeedThatBursts() {
  for (uint64_t seed = 1;; ++seed) {
    engine::Random::InitState(seed);
    if (engine::Random::Range(0, 101) > 50) return seed;
  }
}

TEST_F(TankScene, FragmentMissilesBurstFromWhereTheBulletHitWhicheverSideHearsTheContactFirst) {
  GameData::SetTankIndex(2);
  SetUpgrade(2, 3);
  EventHandler::InvokeTankChange(0);
  cannon->transform().SetPosition({1.5f, kTankY});  // the tank away from the centre
  Step();
  engine::GameObject* rock = world.Instantiate("Meteor_Small");
  ASSERT_NE(rock, nullptr);
  rock->transform().SetPosition({-2, 2});
  rock->SetActive(true);
  rock->GetComponent<Meteor>()->health = 1000;
  const uint64_t seed = SeedThatBursts();

  // The rock recycles the bullet in its own contact callback; the physics layer may
  // call the rock's side or the bullet's side first.
  for (bool rockFirst : {true, false}) {
    SCOPED_TRACE(rockFirst ? "rock first" : "bullet first");
    // No step: the contact is delivered by hand, where the bullet was launched.
    const Vec2 hit{-2, 1.8f};
    MissileBehaviour* bullet = gun->SpawnMissile(hit, 0);
    ASSERT_NE(bullet, nullptr);
    engine::Random::InitState(seed);
    if (rockFirst) gun->DestroyMissile(bullet);
    bullet->OnTriggerEnter2D(*rock);
    if (!rockFirst) gun->DestroyMissile(bullet);

    std::vector<SidewaysMissile*> fragments;
    for (const auto& r : world.roots()) r->GetComponentsInChildren(fragments, false);
    ASSERT_EQ(fragments.size(), 2u);
    float dirSum = 0;
    for (SidewaysMissile* f : fragments) {
      EXPECT_NEAR(Vec2::Distance(f->transform().position(), hit), 0, 1e-3f);
      for (const engine::GameObject* p = f->gameObject().parent(); p; p = p->parent())
        EXPECT_NE(p, &cannon->gameObject()) << "a fragment must not ride along with the tank";
      dirSum += f->direction;
    }
    EXPECT_FLOAT_EQ(dirSum, 0);  // one each way
    for (SidewaysMissile* f : fragments) world.DestroyImmediate(&f->gameObject());
  }
}

TEST_F(TankScene, AGuidedMissileChasesALiveRockAndRetargetsWhenItDies) {
  GameData::SetTankIndex(1);
  SetUpgrade(1, 1);
  EventHandler::InvokeTankChange(0);
  std::vector<Meteor*> rocks;
  for (Vec2 at : {Vec2{-2, 3}, Vec2{2, 3}}) {
    engine::GameObject* obj = world.Instantiate("Meteor_Small");
    ASSERT_NE(obj, nullptr);
    obj->transform().SetPosition(at);
    obj->SetActive(true);
    Meteor* m = obj->GetComponent<Meteor>();
    m->health = 1000;
    rocks.push_back(m);
  }
  // A rock that has died and is waiting to be removed is never chosen.
  rocks[1]->Destroyed = true;
  Step();
  GuidedMissile* missile = gun->SpawnGuidedMissile({0, kTankY});
  ASSERT_NE(missile, nullptr);
  Step();
  ASSERT_TRUE(missile->target);
  EXPECT_EQ(missile->target.get(), &rocks[0]->gameObject());
  const float before = Vec2::Distance(missile->transform().position(), rocks[0]->transform().position());
  Run(0.2f);
  EXPECT_LT(Vec2::Distance(missile->transform().position(), rocks[0]->transform().position()), before);

  // Its target goes: it keeps flying and takes the other rock once that one is live.
  rocks[1]->Destroyed = false;
  world.Destroy(&rocks[0]->gameObject());
  Step();
  Step();
  ASSERT_TRUE(missile->gameObject().activeSelf());
  EXPECT_EQ(missile->target.get(), &rocks[1]->gameObject());
}

}  // namespace
}  // namespace game
