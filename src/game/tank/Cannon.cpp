/*
 * Drives the player's tank. Update turns the finger into a target x, FixedUpdate steers the body
 * towards it and moves the secondary tank as a mirror image, and session events reapply the skin,
 * the saw blades and the secondary tank rule. CannonDestroySequence and WinSequence stop the gun,
 * bar movement, switch off the collider and play tweens that end in a callback; ResetCannon
 * restores the playing pose.
 */
#include "game/tank/Cannon.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "game/audio/SoundController.h"
#include "game/progression/TankSkins.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/tank/HitFlash.h"
#include "game/tank/Missiles.h"
#include "game/tank/SecondaryCannon.h"
#include "game/tank/TankArt.h"
#include "game/tank/TankState.h"
#include "game/tank/TankStyle.h"
#include "physics/Collider2D.h"
#include "physics/Rigidbody2D.h"
#include "platform/input/Input.h"
#include "render/Camera.h"
#include "render/SpriteRenderer.h"

namespace game {

namespace {
constexpr int kSecondaryTankOwner = 0;
constexpr int kGuidedTank = 1;
constexpr int kSawTank = 2;
constexpr int kTopLevel = 3;
constexpr float kDestroyedTrackTilt = 3.0f;  // degrees (0.05235988 radians)
constexpr float kHatchOpen = 107.4f;         // degrees (1.8744836 radians)
constexpr float kDriverRise = 1.5f;
// The width 0.05 lies below FurledFlag::kShownFrom, 0.3, so a reset flag counts as rolled up until
// the destruction tween widens it.
constexpr engine::Vec2 kFlagFurled{0.05f, 1};

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* g = o.get()) g->SetActive(on);
}

// One skin part: picture, drawing order and local placement.
void ApplyPart(render::SpriteRenderer* r, const std::string& sprite, int order, engine::Vec2 position, float rotation,
               engine::Vec2 scale) {
  if (!r) return;
  r->sprite = TankArt::Get(sprite);
  r->sortingOrder = order;
  engine::Transform& t = r->transform();
  t.SetLocalPosition(position);
  t.SetLocalRotation(rotation);
  t.SetLocalScale(scale);
}
}  // namespace

// OnDisable undoes the subscriptions and the track tween made here, so the two must be kept in
// step.
void Cannon::OnEnable() {
  EventHandler::PauseAction.Subscribe(this, &Cannon::UpdateCannonSpeed);
  EventHandler::TankChanged.Subscribe(this, &Cannon::UpdateTank);
  ApplySecondaryTankRule();
  StartTrackAnimation();
}

void Cannon::OnDisable() {
  EventHandler::PauseAction.Unsubscribe(this, &Cannon::UpdateCannonSpeed);
  EventHandler::TankChanged.Unsubscribe(this, &Cannon::UpdateTank);
  StopTrackAnimation();
  StopPartTweens();
}

void Cannon::Start() {
  if (!cam) cam = render::Camera::main();
  if (!rb) rb = gameObject().GetComponent<physics::Rigidbody2D>();
  // The transform is the body's pose; a body placed by code this frame has not been
  // moved there by the physics step yet.
  pos = transform().position();
  // Replaces CannonSpeed's initial 50 with kPlaySpeed and creates the saw blades the current tank
  // has earned.
  UpdateCannonSpeed(false);
  ApplySkin();
  // A session built after the tank in the same scene was not awake when the tank was
  // enabled; by the first frame it is.
  ApplySecondaryTankRule();
}

void Cannon::Update() {
  // Set before the early returns, because FixedUpdate reads it to choose between steering and
  // stopping.
  _isMoving = TankState::PointerDown();
  if (!_isMoving) return;
  // The target stays frozen here. FixedUpdate repeats the first two tests but not the boss one, so
  // during that sequence a held finger still brings the tank to its last target.
  if (!canMove || !_notDestroyed || TankState::BossDefeatedSequenceRunning()) return;
  render::Camera* camera = cam.get();
  if (!camera) camera = render::Camera::main();
  if (!camera) return;
  // Input and the camera share one screen space (pixels, origin bottom-left, y up).
  const engine::Vec2 screen = platform::Input::touchCount() > 0 ? platform::Input::GetTouch(0).position
                                                                : platform::Input::mousePosition();
  // The finger may reach the screen's very edge; the tank stops where all of it is
  // still in view (the centre, should the view be narrower than the tank).
  const engine::Rect view = camera->viewRect();
  // With a half width of 0.5 and a view from -3 to 3, x is held between -2.5 and 2.5. The min
  // keeps the lower bound from passing the upper one, which std::clamp requires.
  const float margin = std::min(tank_style::kHalfWidth, view.w * 0.5f);
  pos.x = std::clamp(camera->ScreenToWorldPoint(screen).x, view.x + margin, view.x + view.w - margin);
}

void Cannon::FixedUpdate() {
  physics::Rigidbody2D* body = rb.get();
  if (!body) return;
  if (_isMoving && canMove && _notDestroyed) {
    // Speed shrinks with the remaining distance, so the tank eases in. At CannonSpeed 10 a gap of
    // 0.5 gives a velocity of 5, and a physics step of 0.02 s closes a fifth of the gap. Update
    // changes only pos.x, so the y part pulls the body back to its starting height.
    body->SetVelocity((pos - transform().position()) * CannonSpeed);
    if (SecondaryCannon* second = _secCannonScript.get()) {
      // Mirrored about x = 0: a tank at 1.2 sends the second one to -1.2. The call to Fire sits in
      // this branch, so it is made only while the finger is down and movement is allowed.
      second->MoveToX(-transform().position().x);
      second->Fire();
    }
  } else {
    // Without this the body would keep its last velocity and slide on after the finger lifts.
    body->SetVelocity({0, 0});
  }
}

// The bool is ignored, so either value of the pause event has the same effect.
void Cannon::UpdateCannonSpeed(bool /*val*/) {
  CannonSpeed = kPlaySpeed;
  ApplySkin();
  UpdateSawBlades();
}

// The index is ignored too; the helpers read the current tank from TankState and the skin from
// GameManager.
void Cannon::UpdateTank(int /*index*/) {
  ApplySecondaryTankRule();
  ApplySkin();
  UpdateSawBlades();
}

void Cannon::ApplySkin() {
  const GameManager* gm = GameManager::Instance;
  const TankSkins* skin = gm ? gm->GetCurrentSkin() : nullptr;
  // Without a session or a skin the parts keep the look they have.
  if (!skin) return;
  auto& p = _cannonPartsToTransparent;
  ApplyPart(p[0].get(), skin->TankBody, skin->bodyOrder, skin->bodyPosition, skin->bodyRotation, skin->bodyScale);
  ApplyPart(p[1].get(), skin->Turette, skin->turetteOrder, skin->turettePosition, skin->turetteRotation,
            skin->turetteScale);
  ApplyPart(p[2].get(), skin->Tracks, skin->trackOrder, skin->trackPosition, skin->trackRotation, skin->trackScale);
  ApplyPart(p[3].get(), skin->TankHatch, skin->hatchOrder, skin->HatchPosition, skin->HatchRotation, skin->HatchScale);
  if (engine::GameObject* shadow = _shadow.get()) shadow->transform().SetLocalPosition(skin->ShadowPos);
}

void Cannon::StartTrackAnimation() {
  engine::GameObject* tracks = _tracks.get();
  if (!tracks) return;
  AnimatingTracks = true;
  engine::Transform& t = tracks->transform();
  engine::TweenManager& tw = engine::Tweens();
  // OnEnable and ResetCannon both start the pulse. The old one is killed first, or two endless
  // tweens would write the same scale.
  tw.Kill(t);
  tw.To<float>(tracks, [&t] { return t.localScale().x; },
               [&t](float x) { t.SetLocalScale({x, t.localScale().y}); }, tank_style::kTrackPulse, 0.3f)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1);
}

void Cannon::StopTrackAnimation() {
  AnimatingTracks = false;
  engine::GameObject* tracks = _tracks.get();
  if (!tracks) return;
  engine::Tweens().Kill(tracks->transform());
  // The pulse can be cut off mid-stretch, so the rest scale is put back by hand.
  tracks->transform().SetLocalScale({kTrackScale, kTrackScale});
}

void Cannon::SetCannonShield(bool val) { Show(_cannonShield, val); }

void Cannon::DamageEffect() {
  if (TankState::ShieldActive()) return;
  FlashTankParts(_cannonPartsToTransparent, _damagedCol);
}

void Cannon::StopPartTweens() {
  engine::TweenManager& tw = engine::Tweens();
  for (const auto& ref : _cannonPartsToTransparent)
    if (render::SpriteRenderer* r = ref.get()) tw.Kill(r);
  if (engine::GameObject* tracks = _tracks.get()) tw.Kill(tracks->transform());
}

void Cannon::SetPartsColour(engine::Color c) {
  for (const auto& ref : _cannonPartsToTransparent)
    if (render::SpriteRenderer* r = ref.get()) r->color = c;
}

void Cannon::SetDriverHelmetShown(bool shown) {
  // Relies on the helmet being the driver's first child.
  if (engine::GameObject* driver = _tankDriver.get())
    if (engine::GameObject* helmet = driver->GetChild(0)) helmet->SetActive(shown);
}

// Freezes the tank at once, then plays the wreck animation and runs the callback at its end.
// _notDestroyed stays false afterwards, so the finger has no effect until ResetCannon.
void Cannon::CannonDestroySequence(std::function<void()> callback) {
  // Saved before the animation and not in its callback, which would not run if the game were
  // closed meanwhile.
  if (GameManager* gm = GameManager::Instance) gm->SaveGame();
  StopTrackAnimation();
  if (Missiles* gun = Missiles::Instance) gun->SetCanFire(false);
  _notDestroyed = false;
  if (physics::Collider2D* c = _collider.get()) c->SetEnabled(false);

  if (engine::GameObject* tracks = _tracks.get()) tracks->transform().SetLocalRotation(kDestroyedTrackTilt);
  Show(_tankDriver, true);
  if (engine::GameObject* blast = world().Instantiate(_blast, &gameObject())) {
    blast->transform().SetLocalPosition({0, 0});
    blast->transform().SetLocalScale({tank_style::kBlastScale, tank_style::kBlastScale});
    blast->SetActive(true);
  }
  // Part tweens end before the grey is set, since a hit flash still running would paint over it.
  StopPartTweens();
  SetPartsColour(tank_style::kGreyed);
  Show(_smoke, true);

  engine::TweenManager& tw = engine::Tweens();
  engine::Sequence seq = tw.NewSequence();
  // Appended steps run one after another: hatch 1.0 s, driver 0.7 s, flag 0.4 s, then a move to
  // the height the driver already has, which just holds the pose for 1.0 s. That is 3.1 s with all
  // parts present; a missing part shortens it.
  if (engine::GameObject* hatch = _HatchParent.get()) seq.Append(tw.DOLocalRotate(hatch->transform(), 0, 1.0f));
  if (engine::GameObject* driver = _tankDriver.get()) seq.Append(tw.DOLocalMoveY(driver->transform(), kDriverRise, 0.7f));
  if (engine::GameObject* flag = _flag.get()) seq.Append(tw.DOScale(flag->transform(), 1.0f, 0.4f));
  if (engine::GameObject* driver = _tankDriver.get()) seq.Append(tw.DOLocalMoveY(driver->transform(), kDriverRise, 1.0f));
  seq.SetUpdate(true).SetTarget(&gameObject()).OnComplete([cb = std::move(callback)] {
    if (cb) cb();
  });
}

// Works in two stages. The driver first drops to height 0 in 0.4 s; then the confetti bursts and
// the sequence prepared beforehand turns the hatch and raises the driver without the helmet. With
// no driver the second stage starts at once.
void Cannon::WinSequence(std::function<void()> callback) {
  StopTrackAnimation();
  if (Missiles* gun = Missiles::Instance) gun->SetCanFire(false);
  _notDestroyed = false;
  Show(_flag, false);
  if (physics::Collider2D* c = _collider.get()) c->SetEnabled(false);
  Show(_tankDriver, true);
  SetDriverHelmetShown(false);
  StopPartTweens();
  SetPartsColour(render::palette::kWhite);

  engine::TweenManager& tw = engine::Tweens();
  engine::Sequence prepared = tw.NewSequence();
  // With all parts present this stage lasts 0.2 + 1.0 + 0.7 + 1.0 = 2.9 s, the last move again
  // only holding the pose.
  prepared.AppendInterval(0.2f);
  if (engine::GameObject* hatch = _HatchParent.get()) prepared.Append(tw.DOLocalRotate(hatch->transform(), 0, 1.0f));
  if (engine::GameObject* driver = _tankDriver.get()) {
    prepared.Append(tw.DOLocalMoveY(driver->transform(), kDriverRise, 0.7f));
    prepared.Append(tw.DOLocalMoveY(driver->transform(), kDriverRise, 1.0f));
  }
  // The tank may be gone when a tween ends, so the callbacks hold a Ref and test it instead of
  // capturing this.
  engine::Ref<Cannon> self(this);
  prepared.SetUpdate(true).SetTarget(&gameObject()).OnComplete([self, cb = std::move(callback)] {
    // The callback may tear the tank down, so self is looked up after it, not before.
    if (cb) cb();
    if (Cannon* c = self.get()) c->_notDestroyed = true;
  });
  // Held back until the drop has finished; otherwise both would move the driver at the same time.
  prepared.Pause();

  engine::GameObject* driver = _tankDriver.get();
  // The sequence handle is captured by value, because the local one is gone by the time the drop
  // ends.
  auto startPrepared = [self, prepared]() mutable {
    Cannon* c = self.get();
    if (!c) return;
    c->BurstConfetti();
    SoundController::PlaySound(AudioType::Blast);
    prepared.Play();
  };
  if (!driver) {
    startPrepared();
    return;
  }
  tw.DOLocalMoveY(driver->transform(), 0, 0.4f).SetUpdate(true).OnComplete(startPrepared);
}

void Cannon::BurstConfetti() {
  engine::GameObject* ball = _particalBall.get();
  if (!ball) return;
  engine::TweenManager& tw = engine::Tweens();
  // A burst still growing is stopped and the scale reset, so each burst starts from the same size.
  tw.Kill(ball->transform());
  ball->transform().SetLocalScale({tank_style::kConfettiScale, tank_style::kConfettiScale});
  ball->SetActive(true);
  tw.DOScale(ball->transform(), tank_style::kConfettiBurstScale, tank_style::kConfettiBurstSeconds).SetUpdate(true);
}

// Puts back what either end sequence changed. Call it once the sequence is over: it kills no
// hatch, driver or flag tween, and a running one would go on moving what is set here.
void Cannon::ResetCannon() {
  StartTrackAnimation();
  // Lifts one bar on steering; canMove is a separate one and is not touched here.
  _notDestroyed = true;
  if (Missiles* gun = Missiles::Instance) gun->SetCanFire(true);
  if (physics::Collider2D* c = _collider.get()) c->SetEnabled(true);
  if (engine::GameObject* driver = _tankDriver.get()) {
    driver->transform().SetLocalPosition({0, 0});
    SetDriverHelmetShown(true);
    driver->SetActive(false);
  }
  Show(_particalBall, false);
  if (engine::GameObject* tracks = _tracks.get()) tracks->transform().SetLocalRotation(0);
  if (engine::GameObject* hatch = _HatchParent.get()) hatch->transform().SetLocalRotation(kHatchOpen);
  if (engine::GameObject* flag = _flag.get()) {
    flag->transform().SetLocalScale(kFlagFurled);
    flag->SetActive(true);
  }
  Show(_smoke, false);
  SetPartsColour(render::palette::kWhite);
}

// Tank 0 at level 3 gets its second tank unless that one is dead or already present. A dead second
// tank, or a switch to tank 1, removes it. Other cases, such as tank 0 at level 2, change nothing.
// The Ref test lets this run repeatedly without making duplicates.
void Cannon::ApplySecondaryTankRule() {
  const GameManager* gm = GameManager::Instance;
  const bool secTankDead = gm && gm->SecTankDead;
  const int k = TankState::TankIndex();
  if (k == kSecondaryTankOwner && TankState::UpgradeLevel(kSecondaryTankOwner) == kTopLevel && !secTankDead &&
      !_secCannonScript) {
    engine::GameObject* parent = gameObject().parent();
    engine::GameObject* obj = world().Instantiate(_secondaryCannon, parent);
    if (!obj) return;
    const engine::Vec2 here = transform().position();
    // With the tank at (1.5, -4) and a template height of 0.2, the second tank starts at (-1.5,
    // -3.8).
    obj->transform().SetPosition({-here.x, obj->transform().position().y + here.y});
    _secCannonScript = obj->GetComponent<SecondaryCannon>();
  } else if (secTankDead || k == kGuidedTank) {
    if (SecondaryCannon* second = _secCannonScript.get()) world().Destroy(&second->gameObject());
    // Cleared at once because destruction is deferred; the rule must not take the outgoing tank
    // for a present one.
    _secCannonScript.reset();
  }
}

engine::GameObject* Cannon::MakeBlade() {
  engine::GameObject* center = _rotationCenter.get();
  // Null without a rotation centre; the slot then stays empty and the next UpdateSawBlades tries
  // again.
  return center ? world().Instantiate(_rotatingBlade, center) : nullptr;
}

void Cannon::UpdateSawBlades() {
  const int k = TankState::TankIndex();
  if (k != kSawTank) {
    for (auto& blade : _blades) {
      if (engine::GameObject* b = blade.get()) world().Destroy(b);
      blade.reset();
    }
    return;
  }
  const int level = TankState::UpgradeLevel(kSawTank);
  if (level == 0) return;
  if (!_blades[0]) _blades[0] = MakeBlade();
  // Level 1 has one blade, level 2 and up two. The second is set half a turn from the first one's
  // present angle, which may have changed since it was made: 30 degrees gives 210.
  if (level >= 2 && !_blades[1]) {
    _blades[1] = MakeBlade();
    engine::GameObject* first = _blades[0].get();
    if (engine::GameObject* second = _blades[1].get(); second && first)
      second->transform().SetLocalRotation(first->transform().localRotation() + 180.0f);
  }
}

}  // namespace game
