/*
 * Runs a rock from its entry to its death. OnEnable takes a drawing layer, joins the session's
 * list and starts one of two entry coroutines, both of which lead into a fall where the trigger
 * callbacks bounce the rock, push it off walls or pass hits to TakeDamage. Stun and freeze stop
 * the same body through its constraints and gravity scale, so each way back to motion has to
 * restore both. Die and BlastMeteor both pass through BeginDeath, so a rock dies once even when
 * several contacts arrive together. OnDisable gives back the layer and resets the state of the
 * entry, stun and freeze.
 */
#include "game/meteors/Meteor.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/CoroutineWaits.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "game/audio/SoundController.h"
#include "game/meteors/BombParticalManager.h"
#include "game/meteors/EffectsManager.h"
#include "game/meteors/MeteorBullets.h"
#include "game/meteors/MeteorHealth.h"
#include "game/meteors/MeteorHud.h"
#include "game/meteors/MeteorSpawner.h"
#include "game/meteors/MeteorStyle.h"
#include "game/meteors/Star.h"
#include "game/progression/TankProperties.h"
#include "game/session/BombDataFromJson.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/session/EventHandler.h"
#include "game/session/RcPrefData.h"
#include "game/session/RunRules.h"
#include "game/session/SessionLinks.h"
#include "game/session/Tags.h"
#include "game/session/Utils.h"
#include "physics/Rigidbody2D.h"
#include "platform/device/Device.h"
#include "render/SpriteRenderer.h"
#include "render/TextRenderer.h"

namespace game {
namespace {

using engine::Vec2;
using physics::RigidbodyConstraints2D;

GameManager* Session() { return GameManager::Instance; }

}  // namespace

void Meteor::Awake() {
  // The body's own gravity is kept here because the entry, stun and freeze all set it to 0 and
  // need a value to return to.
  if (physics::Rigidbody2D* body = rb.get()) _gravityScale = body->gravityScale();
  _defaultScale = transform().localScale();
}

void Meteor::OnEnable() {
  _isFeasibleMeteor = true;
  // A tween stopped halfway by OnDisable can leave the rock at an odd size, so each activation
  // starts from the size seen in Awake.
  transform().SetLocalScale(_defaultScale);
  Destroyed = false;
  EnableChilds();
  if (GameManager* gm = Session()) {
    // The layer is on loan from the session's queue; OnDisable must put it back, or the queue runs
    // short.
    SetLayer(gm->GetFromLayerQueue());
    gm->ActiveMeteors.emplace_back(this);
  } else {
    SetLayer(_layerOrder);
  }
  destroyedCalled = false;
  RedrawNumber();
  if (GameManager* gm = Session(); gm && gm->freezePowerup)
    _freezeRoutine = StartCoroutine(DeferredFreeze(droppedFromHeli ? 0.9f : 0.3f));

  // This flag is read at once, so it has to be set before the object is enabled; OnDisable clears
  // it for the next use.
  if (droppedFromHeli) {
    fallingDown = true;
    StartCoroutine(GrowFromHeli());
  } else {
    StartCoroutine(EntryAfterFrame());
  }
}

engine::Coroutine Meteor::GrowFromHeli() {
  // The full size must be read before the scale drops to zero, since it is both the tween's target
  // and the size that hit pulses return to.
  _meteorScale = transform().localScale();
  _meteorIncreasedScale = _meteorScale * 1.1f;
  transform().SetLocalScale({0, 0});
  engine::Tweens().DOScale(transform(), _meteorScale, 1.0f).SetEase(engine::Ease::Linear);
  co_await engine::WaitForEndOfFrame{};
  if (physics::Rigidbody2D* body = rb.get()) {
    body->AddTorque(engine::Random::Range(-1.0f, 1.0f));
    body->SetGravityScale(_gravityScale);
  }
}

engine::Coroutine Meteor::EntryAfterFrame() {
  // Fields set later in the frame that enabled the rock, such as isResultOfFission and direction,
  // are seen because they are read only after this wait.
  co_await engine::WaitForEndOfFrame{};
  physics::Rigidbody2D* body = rb.get();
  if (!body) co_return;
  // While this is set, OnTriggerStay2D ignores walls, so the rock can slide in through one without
  // being thrown back.
  isShowing = true;
  body->SetGravityScale(0);
  _meteorScale = transform().localScale();
  _meteorIncreasedScale = _meteorScale * 1.1f;
  if (isResultOfFission) {
    StartFalling();
    co_return;
  }
  // With damping off, 1 to 2 units per second over 0.6 seconds carries an undisturbed rock 0.6 to
  // 1.2 units in from the side.
  body->SetVelocity({direction * engine::Random::Range(1.0f, 2.0f), 0});
  body->SetLinearDamping(0);
  co_await engine::WaitForSeconds(0.6f);
  StartFalling();
}

void Meteor::StartFalling() {
  isShowing = false;
  fallingDown = true;
  physics::Rigidbody2D* body = rb.get();
  if (!body) return;
  // A rock that is held keeps zero gravity here; Unfreeze or ReleaseStun gives it back when the
  // hold ends.
  if (!_frozen && !_meteorStunned) body->SetGravityScale(_gravityScale);
  body->AddTorque(engine::Random::Range(-1.0f, 1.0f));
  body->SetLinearDamping(RcPrefData::MeteorDragValue());
}

void Meteor::OnDisable() {
  transform().SetLocalRotation(0);
  if (GameManager* gm = Session()) {
    gm->PutToLayerQueue(_layerOrder);
    auto& list = gm->ActiveMeteors;
    // Drops this rock and, in the same pass, any entries whose object is already gone.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [this](const engine::Ref<Meteor>& m) { return !m || m.get() == this; }),
               list.end());
  }
  fallingDown = false;
  _meteorStunned = false;
  _meteorStunnTime = 0;
  droppedFromHeli = false;
  isShowing = false;
  _freezeDeferred = false;
  // Goes through Unfreeze so the constraints, frost picture and tint do not carry over to the next
  // activation.
  if (_frozen) EnableFreezePowerup(false);
  engine::Tweens().Kill(&gameObject());
  // The punch scales the number's transform, not the rock's, so it is stopped through its own
  // handle.
  _numberPunch.Kill();
}

void Meteor::SetHealth() {
  // A piece of a split rock keeps the health it was given and is only clamped below; other rocks
  // get theirs from the level's strength and their category's percentage band.
  if (!isResultOfFission) {
    GameManager* gm = Session();
    MeteorHealth::Inputs in;
    in.bulletSpeed = GameData::BulletSpeed();
    in.bulletDamageLevel = GameData::BulletDamageLevel();
    in.bombNumberFactor = RcPrefData::bombNumberFactor();
    in.difficultyFactor = RcPrefData::DifficultyFactorOnTankUpgrade();
    if (gm) {
      in.level = gm->_currentLevel;
      if (const TankProperties* tank = gm->GetTankProperties(gm->GetTankIndex())) in.tankUpgradeLevel = tank->UpgradeLevel;
    }
    const int64_t strength = MeteorHealth::LevelStrength(in);
    if (gm && gm->_bombDataFromJson && !gm->_bombDataFromJson->bombDataLevels.empty()) {
      const Bomb& band = gm->GetLevelData().GetBomb(_category);
      health = MeteorHealth::Roll(strength, band.minNumPercent, band.maxNumPercent);
    } else {
      // Without bomb data there is no band to roll in, so the strength itself becomes the health.
      health = static_cast<int>(std::max<int64_t>(strength, 1));
    }
  }
  // The floor of 1 keeps a rock from starting with nothing left to shoot away.
  health = std::clamp(health, 1, MeteorHealth::kMaxHealth);
  _initialHealt = health;
  RedrawNumber();
}

void Meteor::RedrawNumber() {
  render::TextRenderer* t = textHealth.get();
  // _shownHealth starts at -1, which no clamped health can equal, so the first call with a number
  // attached always writes the text.
  if (!t || health == _shownHealth) return;
  _shownHealth = health;
  t->text = Utils::ConvertNumber(health);
}

void Meteor::ShowHitSpark(engine::Vec2 from) {
  EffectsManager* fx = EffectsManager::Instance;
  if (!fx) return;
  const engine::Vec2 centre = transform().position();
  engine::Vec2 away = from - centre;
  const float length = std::sqrt(away.x * away.x + away.y * away.y);
  // Scales the offset to length 1: (3, 4) has length 5 and becomes (0.6, 0.8). A bullet exactly at
  // the centre has no direction, and dividing by its zero length would spoil the position, so a
  // fixed one is used.
  away = length > 0 ? away * (1.0f / length) : engine::Vec2{0, -1};
  // The world scale is included so the spark sits on the outline even while the rock is growing or
  // pulsing.
  const float radius = meteor_style::HitRadius(_category) * transform().lossyScale().x;
  fx->ShowHitSpark(centre + away * radius, away, meteor_style::ColorOf(_category));
}

void Meteor::TakeDamage(int damage) {
  if (Destroyed || _died) return;
  const int before = health;
  // Damage is never negative; a huge stat must not wrap the subtraction.
  const int dealt = std::max(damage, 0);
  health = dealt >= before ? 0 : before - dealt;
  // The score gets only the hit points really removed: a hit of 100 on a rock with 30 left credits
  // 30.
  int credited = dealt;
  if (health <= 0) {
    // Setting this before Die does not block the death, because BeginDeath tests _died instead.
    Destroyed = true;
    credited = before;
    Die(true);
  } else {
    if (RcPrefData::EnableStunnEffect()) Stun();
    // A pulse starts only from the exact resting size, so rapid hits do not stack pulses and a
    // rock still growing is left to its own tween. One pulse lasts 0.1 seconds.
    if (transform().localScale() == _meteorScale) {
      engine::Sequence pulse = engine::Tweens().NewSequence();
      pulse.Append(engine::Tweens().DOScale(transform(), _meteorIncreasedScale, 0.05f).SetEase(engine::Ease::Linear))
          .Append(engine::Tweens().DOScale(transform(), _meteorScale, 0.05f).SetEase(engine::Ease::Linear))
          .SetTarget(&gameObject());
    }
    ShowHitFlash();
    if (render::TextRenderer* t = textHealth.get()) {
      engine::Transform& nt = t->transform();
      // The previous punch is stopped first; otherwise two tweens would drive the same scale under
      // rapid fire.
      _numberPunch.Kill();
      nt.SetLocalScale({meteor_style::kNumberPunch, meteor_style::kNumberPunch});
      _numberPunch = engine::Tweens().DOScale(nt, 1.0f, meteor_style::kNumberPunchTime).SetEase(engine::Ease::OutQuad);
    }
  }
  if (GameManager* gm = Session()) gm->AddToCurrentScore(credited);
  EventHandler::InvokeUpdateLevelScore();
  // A dead rock keeps its last number until it disappears at the end of the frame.
  if (!_died) RedrawNumber();
}

void Meteor::Stun() {
  physics::Rigidbody2D* body = rb.get();
  if (!body) return;
  // Only the first hit of a stun saves the velocity. Later hits find the body already held, and
  // saving then could replace the real motion with a standstill.
  if (!_meteorStunned) {
    const Vec2 v = body->velocity();
    if (v.x != 0 || v.y != 0) _velocity = v;
  }
  body->SetConstraints(RigidbodyConstraints2D::FreezeAll);
  body->SetGravityScale(0);
  _meteorStunned = true;
  // Each new hit restarts the short hold, so steady fire keeps the rock in place.
  _meteorStunnTime = 0.02f;
}

void Meteor::ReleaseStun() {
  _meteorStunned = false;
  physics::Rigidbody2D* body = rb.get();
  if (!body) return;
  body->SetConstraints(RigidbodyConstraints2D::None);
  // Gravity comes back with the release even during the sideways entry: a rock hit
  // while it slides in starts to fall then, instead of gliding on weightless.
  body->SetGravityScale(_gravityScale);
  // Puts back the motion saved by Stun, after the constraints are off so that it acts on a free
  // body.
  body->SetVelocity(_velocity);
}

void Meteor::ShowHitFlash() {
  if (render::SpriteRenderer* f = _hitFlash.get()) {
    f->SetEnabled(true);
    _hitFlashTime = meteor_style::kHitFlashTime;
  }
}

void Meteor::Update() {
  if (_meteorStunned) {
    _meteorStunnTime -= engine::Time::deltaTime();
    GameManager* gm = Session();
    // The timer keeps running during the freeze power-up, but the release waits until the power-up
    // is over. Otherwise, with frames of 0.016 seconds, the hold of 0.02 ends on the second
    // update.
    if (_meteorStunnTime <= 0 && !(gm && gm->freezePowerup)) ReleaseStun();
  }
  if (_hitFlashTime > 0) {
    _hitFlashTime -= engine::Time::deltaTime();
    if (_hitFlashTime <= 0)
      if (render::SpriteRenderer* f = _hitFlash.get()) f->SetEnabled(false);
  }
}

void Meteor::LateUpdate() {
  // The number stays upright however the rock spins.
  if (render::TextRenderer* t = textHealth.get()) t->transform().SetRotation(0);
}

// Every part of a rock draws at the rock's own layer, so a rock in front covers the one
// behind whole, number included; a part at layer + 1 would tie with the next rock's
// picture and could show through it. Within the layer the parts draw in their child
// order: picture, flash, frost, lights, then the number on top.
void Meteor::SetLayer(int _layer) {
  // Remembered because OnDisable returns this number to the queue and Freeze draws the frost with
  // it.
  _layerOrder = _layer;
  if (render::SpriteRenderer* s = _spriteRenderer.get()) s->sortingOrder = _layer;
  if (render::SpriteRenderer* f = _hitFlash.get()) f->sortingOrder = _layer;
  if (render::SpriteRenderer* f = frozenSprite.get()) f->sortingOrder = _layer;
  if (render::TextRenderer* t = textHealth.get()) t->sortingOrder = _layer;
  if (render::SpriteRenderer* l = _largeBombLights.get()) l->sortingOrder = _layer;
  if (render::RenderComponent* p = _particalSorting.get()) p->sortingOrder = _layer;
}

void Meteor::EnableChilds() {
  if (_children.empty()) return;
  engine::GameObject* first = _children.front().get();
  // The first child stands for them all: if it is active, the rest are taken to be active too.
  if (first && first->activeSelf()) return;
  for (auto& c : _children)
    if (engine::GameObject* go = c.get()) go->SetActive(true);
}

// Moves the rock back to a point 3 units above the spawner's origin without switching it off.
// Reparenting comes first because the position is local to the parent.
void Meteor::DisableMeteor() {
  if (MeteorSpawner* spawner = MeteorSpawner::Instance) {
    if (gameObject().parent() != &spawner->gameObject()) gameObject().SetParent(&spawner->gameObject(), false);
  }
  transform().SetLocalPosition({0, 3});
}

// ---- Freeze ----

void Meteor::EnableFreezePowerup(bool _enabled) {
  if (_enabled) {
    // A rock still entering or too low is caught later: at a local height of -3 it waits, at -2 it
    // freezes at once. The flag keeps repeated requests from starting a second waiter.
    if (!fallingDown || transform().localPosition().y < kFreezeHeight) {
      if (!_freezeDeferred) _freezeRoutine = StartCoroutine(DeferredFreeze(-1.0f));
      return;
    }
    Freeze();
  } else {
    Unfreeze();
  }
}

engine::Coroutine Meteor::DeferredFreeze(float initialWait) {
  _freezeDeferred = true;
  // A negative wait means the rock is already in play and skips the delay; OnEnable passes a real
  // one to give a new rock time to enter.
  if (initialWait >= 0) {
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForSeconds(initialWait);
  }
  co_await engine::WaitUntil([this] { return transform().localPosition().y >= kFreezeHeight; });
  co_await engine::NextFrame{};
  // Cleared before asking again, because the request below may have to defer once more and would
  // be refused while the flag is set.
  _freezeDeferred = false;
  GameManager* gm = Session();
  // The power-up may have ended during the wait, so its present state decides.
  EnableFreezePowerup(gm && gm->freezePowerup);
}

void Meteor::Freeze() {
  _frozen = true;
  if (physics::Rigidbody2D* body = rb.get()) {
    body->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    body->SetGravityScale(0);
  }
  if (render::SpriteRenderer* f = frozenSprite.get()) {
    f->sortingOrder = _layerOrder;  // over the picture by child order (see SetLayer)
    f->SetEnabled(true);
  }
  if (render::SpriteRenderer* s = _spriteRenderer.get())
    s->color = engine::Color::Lerp(render::palette::kWhite, render::palette::kFrost, meteor_style::kFrozenTint);
}

void Meteor::Unfreeze() {
  _frozen = false;
  if (physics::Rigidbody2D* body = rb.get()) {
    body->SetConstraints(RigidbodyConstraints2D::None);
    body->SetGravityScale(_gravityScale);
    // The motion from before the freeze is not restored. The rock drifts toward the middle
    // instead: one at x = 3 gets a sideways speed between -2 and 0, plus a small lift.
    const float vx = transform().localPosition().x > 0 ? engine::Random::Range(-2.0f, 0.0f) : engine::Random::Range(0.0f, 2.0f);
    body->SetVelocity({vx, 0.5f});
  }
  if (render::SpriteRenderer* f = frozenSprite.get()) f->SetEnabled(false);
  if (render::SpriteRenderer* s = _spriteRenderer.get()) s->color = render::palette::kWhite;
}

// ---- Contacts ----

void Meteor::OnTriggerEnter2D(engine::GameObject& other) {
  if (_died) return;
  GameManager* gm = Session();
  EffectsManager* fx = EffectsManager::Instance;
  const std::string& tag = other.tag();
  if (tag == tags::kWall) return;  // pushed back while the contact lasts
  if (tag == tags::kGround) {
    SoundController::PlaySound(AudioType::Jump);
    if (BombParticalManager* dust = BombParticalManager::Instance) dust->SpawnPartical(transform());
    Bounce();
    if (fx) fx->ResetCombo();
  } else if (tag == tags::kCannon) {
    // Worked out before Die, which may raise the kill count this depends on. The last rock of a
    // level costs the cannon no health.
    const bool lastOfLevel = gm && RunRules::IsLastKill(gm->BombForLevel, gm->BombDestroyed);
    if (gm && !lastOfLevel) gm->DecreaseCannonHealth();
    if (fx) fx->ResetCombo();
    // Under the shield the rock survives the contact and stays in play.
    if (!(gm && gm->ShieldPowerup)) Die(false);
  } else if (tag == tags::kSecCannon) {
    if (fx) fx->ResetCombo();
    Die(false);
  } else if (tag == tags::kMissile) {
    // The position is read before the bullet is recycled, so the spark does not depend on where
    // recycling leaves it.
    const engine::Vec2 from = other.transform().position();
    MeteorBullets::RecycleBullet(other);
    SoundController::PlayStrike(_category);
    TakeDamage(MeteorBullets::BulletDamage());
    if (!Destroyed) ShowHitSpark(from);
  } else if (tag == tags::kSideMissile) {
    SoundController::PlayStrike(_category);
    // Damage equal to the remaining health kills outright and credits exactly that much to the
    // score.
    TakeDamage(health);
  } else if (tag == tags::kGuidedMissile) {
    MeteorBullets::RecycleGuidedMissile(other);
    TakeDamage(health);
  } else if (tag == tags::kSawBlade) {
    if (gm && gm->_PlayerIsLiving) {
      SoundController::PlayStrike(_category);
      // The blade halves big rocks and finishes small ones: 25 loses 12 and keeps 13, while 10
      // goes to 5 and then to 0.
      TakeDamage(health > 10 ? health / 2 : 5);
    }
  }
}

void Meteor::Bounce() {
  physics::Rigidbody2D* body = rb.get();
  if (!body) return;
  const Vec2 v = body->velocity();
  const float ax = std::fabs(v.x);
  // A rock falling almost straight down gets a slight sideways push, so it does not bounce on one
  // spot.
  float vx = 0.2f;
  if (ax > 2.5f) {
    // Fast rocks lose a random share of their sideways speed: 4 becomes something between 0 and 4.
    vx = v.x + engine::Random::Range(-v.x, 0.0f);
  } else if (ax > 0.001f) {
    const float w = v.x + (v.x > 0 ? 2.2f : -2.2f);
    // Slower rocks are spread out instead. A speed of 1 gives w = 3.2 and a result between 0 and
    // 6.4, so the direction is kept.
    vx = engine::Random::Range(-w, w) + w;
  }
  body->SetVelocity({vx, jumpForce});
  // The torque opposes the present spin, so landing slows the rotation.
  body->AddTorque(-4.0f * body->angularVelocity());
}

void Meteor::OnTriggerStay2D(engine::GameObject& other) {
  if (_died) return;
  physics::Rigidbody2D* body = rb.get();
  if (!body) return;
  const std::string& tag = other.tag();
  if (tag == tags::kGround) {
    const Vec2 v = body->velocity();
    // A rock still touching the ground is sent up again, and a sideways speed of 2 or less is
    // doubled on each call, so 1.5 becomes 3 and helps it leave.
    body->SetVelocity({std::fabs(v.x) > 2.0f ? v.x : 2.0f * v.x, jumpForce});
    body->AddTorque(-4.0f * body->angularVelocity());
  } else if (tag == tags::kWall && !isShowing) {
    // Old motion is cancelled first so the push alone decides the new path: up and toward the
    // middle, whichever wall was touched.
    body->SetVelocity({0, 0});
    body->AddForce({transform().position().x > 0 ? -100.0f : 100.0f, 100.0f});
    body->SetAngularVelocity(0);
  } else if (tag == tags::kBoundary) {
    DisableMeteor();
  }
}

// ---- Death ----

bool Meteor::BeginDeath() {
  if (_died) return false;
  _died = true;
  Destroyed = true;
  return true;
}

void Meteor::PayStars(int n) {
  if (GameManager* gm = Session()) gm->starsCollectedThisLevel = engine::SaturatingAdd(gm->starsCollectedThisLevel, n);
  // The whole amount is paid before any picture is made, so an empty pool shortens only the show:
  // with n = 5 and three stars available, 5 are paid and 3 fly.
  GameData::SetStars(engine::SaturatingAdd(GameData::Stars(), n));
  MeteorHud::Get().UpdateStars(GameData::Stars());
  EventHandler::InvokeStars(GameData::Stars());
  MeteorSpawner* spawner = MeteorSpawner::Instance;
  if (!spawner) return;
  const Vec2 at = transform().position();
  for (int i = 0; i < n; ++i) {
    Star* star = spawner->GetStarFromPool();
    if (!star) break;
    engine::Transform& t = star->transform();
    t.SetPosition(at + Vec2{engine::Random::Range(-0.4f, 0.4f), engine::Random::Range(-0.4f, 0.4f)});
    t.SetRotation(0);
    star->gameObject().SetActive(true);
  }
}

void Meteor::Die(bool InstantiateStar) {
  if (!BeginDeath()) return;
  GameManager* gm = Session();
  // No stars are paid while the boss defeat sequence runs, though the death still finishes as
  // usual.
  if (InstantiateStar && !(gm && gm->_bossDefeatedSequenceRunning)) PayStars(engine::Random::Range(3, 7));
  FinishDeath(InstantiateStar, true);
}

// Has no guard of its own, so a caller must first have got true from BeginDeath, or the kill would
// count twice.
void Meteor::FinishDeath(bool InstantiateStar, bool countKill) {
  GameManager* gm = Session();
  EffectsManager* fx = EffectsManager::Instance;
  if (!_blastEffect.empty()) {
    if (fx) fx->ShowBlastEffect(_blastScale, transform(), meteor_style::ColorOf(_category));
    SoundController::PlaySound(AudioType::Blast);
    if (GameData::Vibarte()) platform::Device::Vibrate();
  }
  if (fx) {
    if (_category == BombName::Large || _category == BombName::ExtraLarge) fx->ShakeScreen();
    fx->AdvanceCombo(transform().position());
  }
  SessionLinks::Get().UpdateTask(TaskIds::DESTROY_X_BOMBS);
  // The count has to rise before the HUD check below, which would otherwise judge the wave without
  // this kill.
  if (countKill && gm && RunRules::CountsKills(gm->BombForLevel)) ++gm->BombDestroyed;
  // A kill by damage is announced by TakeDamage after the score is credited; a collision death
  // does not pass there, so it is announced here.
  if (!InstantiateStar) EventHandler::InvokeUpdateLevelScore();
  MeteorHud::Get().CheckForWaveCompletePanel(false);
  world().Destroy(&gameObject());
}

// Removes the rock with a blast only: no stars, score, combo, task progress or kill count.
void Meteor::BlastMeteor() {
  if (!BeginDeath()) return;
  if (!_blastEffect.empty() && world().HasTemplate(_blastEffect)) {
    engine::GameObject* blast = world().Instantiate(_blastEffect);
    blast->transform().SetPosition(transform().position());
    blast->transform().SetLocalScale(transform().lossyScale() * 6.0f);
    // The template is built hidden for the effects pool; a blast of its own must show.
    blast->SetActive(true);
  }
  world().Destroy(&gameObject());
}

}  // namespace game
