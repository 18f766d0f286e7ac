#include "game/scene/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/ads/AdsManager.h"
#include "game/ads/SimulatedAdNetwork.h"
#include "game/ads/TestAdOverlay.h"
#include "game/menus/MenuController.h"
#include "game/menus/MenuScreens.h"
#include "game/menus/PlaceholderMenu.h"
#include "game/meteors/Meteor.h"
#include "game/meteors/MeteorBullets.h"
#include "game/meteors/MeteorSpawner.h"
#include "game/meteors/MeteorStyle.h"
#include "game/outcome/OutcomeScreens.h"
#include "game/outcome/ReviveMenu.h"
#include "game/progression/Costs.h"
#include "game/progression/ShopData.h"
#include "game/progression/UpgradeScript.h"
#include "game/retention/RetentionScreens.h"
#include "game/scene/BattlegroundThemes.h"
#include "game/scene/HumanProfile.h"
#include "game/scene/PlayAreaLayout.h"
#include "game/session/Game.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/tutorial/TutorialPanel.h"
#include "game/session/RcPrefData.h"
#include "game/session/Tags.h"
#include "game/tank/BulletData.h"
#include "game/tank/Cannon.h"
#include "game/tank/Missiles.h"
#include "game/tank/TankState.h"
#include "game/tank/TankStyle.h"
#include "physics/PhysicsWorld2D.h"
#include "physics/Rigidbody2D.h"
#include "platform/journal/Journal.h"
#include "platform/input/Input.h"
#include "render/Camera.h"
#include "render/Screen.h"
#include "ui/EventSystem.h"

namespace game {

namespace {
// Keeps the tank's target this far inside the screen's edges.
constexpr float kEdgeMargin = 0.4f;
// Extra room kept between a landing rock and the tank's body.
constexpr float kSafety = 0.15f;
// Only rocks landing this soon are run from: the tank gets clear of a rock in about a
// quarter of a second, and running from later ones would spoil the aim.
constexpr float kDangerHorizon = 0.6f;
// A rock's trigger is a little smaller than its picture.
constexpr float kColliderShare = 0.92f;
// Seconds before a bullet fired from a new position leaves the barrel.
constexpr float kFireLag = 0.1f;
// Weight of one unit of danger against one unit of distance from the aim point.
constexpr float kDangerWeight = 40.0f;
// The force the side walls push a rock back with, for each physics step it touches.
constexpr float kWallPush = 100.0f;
// Cost of driving one unit, in seconds of work, when choosing a rock.
constexpr float kDriveCost = 0.3f;
// A rock already being worked on is worth this many seconds more than a new one.
constexpr float kStickiness = 0.8f;

float StepTime(int k) { return static_cast<float>(k) * AutoPlayer::kStep; }

// The boss helicopter while it is out, else null.
const engine::GameObject* LiveBoss() {
  const MeteorSpawner* spawner = MeteorSpawner::Instance;
  const engine::GameObject* boss = spawner ? spawner->enemy.get() : nullptr;
  return boss && boss->activeInHierarchy() ? boss : nullptr;
}

// What Danger needs, found once per choice: the rocks with a landing window (the only
// ones it looks at), in rock order, and the share of its way the tank still has to go
// k steps after it starts driving.
struct Threats {
  std::vector<size_t> rocks;
  std::array<float, AutoPlayer::kSteps> remaining{};
};

const Threats& FindThreats(const std::vector<AutoPlayer::Path>& paths, const AutoPlayer::Field& field) {
  static Threats threats;
  threats.rocks.clear();
  for (size_t i = 0; i < paths.size(); ++i)
    if (paths[i].landingCount > 0) threats.rocks.push_back(i);
  for (int k = 0; k < AutoPlayer::kSteps; ++k)
    threats.remaining[static_cast<size_t>(k)] = std::exp(-field.followRate * StepTime(k));
  return threats;
}

// How badly the tank would be hit driving to x: each rock that would come down on it
// counts by how deep it would reach into the tank's room, more the sooner. The
// present moment is left out: no choice changes it.
float Danger(float x, const std::vector<AutoPlayer::Rock>& rocks, const std::vector<AutoPlayer::Path>& paths,
             const Threats& threats, const AutoPlayer::Field& field) {
  float danger = 0;
  for (size_t i : threats.rocks) {
    const float r = rocks[i].radius * kColliderShare;
    const AutoPlayer::Path& path = paths[i];
    float worst = 0;
    for (size_t n = 0; n < path.landingCount; ++n) {
      const int k = path.landing[n];
      const size_t at = static_cast<size_t>(k);
      const engine::Vec2 p = path.at[at];
      const float reach = r + field.tankHalfWidth + kSafety + path.spread[at];
      const float tankAt = x + (field.tankX - x) * threats.remaining[at];
      const float depth = reach - std::fabs(p.x - tankAt);
      if (depth > 0) worst = std::max(worst, (depth / reach) / (StepTime(k) + 0.1f));
    }
    danger += worst;
  }
  return danger;
}

// Where a bullet fired from under the rock soon meets it, or the rock's last
// predicted x when no bullet reaches it within the horizon.
float InterceptX(const AutoPlayer::Rock& rock, const AutoPlayer::Path& path, const AutoPlayer::Field& field) {
  for (int k = 0; k < AutoPlayer::kSteps; ++k) {
    const engine::Vec2 p = path.at[static_cast<size_t>(k)];
    const float bulletY = field.muzzleY + field.bulletSpeed * std::max(StepTime(k) - kFireLag, 0.0f);
    if (bulletY >= p.y - rock.radius) return p.x;
  }
  return path.at.back().x;
}

float Limit(const AutoPlayer::Field& field) { return std::max(field.halfWidth - kEdgeMargin, 0.0f); }

float Clamp(float x, const AutoPlayer::Field& field) { return std::clamp(x, -Limit(field), Limit(field)); }

// The tank positions tried across the play area, evenly from one edge to the other.
float CandidateX(int c, const AutoPlayer::Field& field) {
  const float limit = Limit(field);
  return -limit + 2.0f * limit * static_cast<float>(c) / static_cast<float>(AutoPlayer::kCandidates - 1);
}

// Danger across the play area at the candidate positions, read between them by
// straight lines: weighing every rock's aim point then costs one look-up, not a pass
// over all the rocks.
class DangerProfile {
 public:
  DangerProfile(const std::vector<AutoPlayer::Rock>& rocks, const std::vector<AutoPlayer::Path>& paths,
                const Threats& threats, const AutoPlayer::Field& field)
      : limit_(Limit(field)) {
    for (int c = 0; c < AutoPlayer::kCandidates; ++c)
      at_[static_cast<size_t>(c)] = threats.rocks.empty() ? 0.0f : Danger(CandidateX(c, field), rocks, paths, threats, field);
  }
  float operator()(float x) const {
    if (limit_ <= 0) return at_[0];
    const float u = std::clamp((x + limit_) / (2.0f * limit_), 0.0f, 1.0f) * static_cast<float>(AutoPlayer::kCandidates - 1);
    const size_t lo = std::min(static_cast<size_t>(u), static_cast<size_t>(AutoPlayer::kCandidates - 2));
    const float f = u - static_cast<float>(lo);
    return at_[lo] + (at_[lo + 1] - at_[lo]) * f;
  }

 private:
  float limit_;
  std::array<float, AutoPlayer::kCandidates> at_{};
};

}  // namespace

void AutoPlayer::Trajectories(const std::vector<Rock>& rocks, const Field& field, std::vector<Path>& out) {
  out.resize(rocks.size());
  for (size_t i = 0; i < rocks.size(); ++i) {
    const Rock& rock = rocks[i];
    engine::Vec2 p = rock.position;
    engine::Vec2 v = rock.velocity;
    float spread = 0;
    float spreadRate = 0;
    const float r = rock.radius * kColliderShare;
    const float wall = field.halfWidth - r;
    for (int k = 0; k < kSteps; ++k) {
      out[i].at[static_cast<size_t>(k)] = p;
      out[i].spread[static_cast<size_t>(k)] = spread;
      v.y -= rock.gravity * kStep;
      v = v * (1.0f / (1.0f + kStep * rock.damping));  // the physics' damping rule
      p = p + v * kStep;
      spread += spreadRate * kStep;
      if (rock.jumpForce > 0 && p.y - r < field.groundY && v.y < 0) {
        // The bounce's sideways speed: between 0 and v.x when fast, else between 0
        // and twice (v.x + 2.2 in its direction).
        const float w = std::fabs(v.x) > 2.5f ? v.x * 0.5f : v.x + std::copysign(2.2f, v.x);
        v = {w, rock.jumpForce};
        spreadRate = std::max(spreadRate, std::fabs(w));
      }
      if (std::fabs(p.x) > wall && wall > 0) {
        // The wall stops it and pushes it back toward the centre and up.
        const float kick = std::max(std::fabs(v.x), rock.wallKick);
        v = {p.x > 0 ? -kick : kick, std::max(v.y, 0.0f) + rock.wallKick};
        spreadRate = std::max(spreadRate, 0.5f * rock.wallKick);
      }
    }
    out[i].landingCount = 0;
    for (int k = 1; k < kSteps && StepTime(k) <= kDangerHorizon; ++k)
      if (out[i].at[static_cast<size_t>(k)].y - r <= field.tankTop + kSafety)
        out[i].landing[out[i].landingCount++] = static_cast<uint8_t>(k);
  }
}

int AutoPlayer::ChooseTarget(const std::vector<Rock>& rocks, const std::vector<Path>& paths, const Field& field,
                             int previous) {
  int best = -1;
  float bestCost = std::numeric_limits<float>::infinity();
  const float dps = field.damagePerSecond > 0 ? field.damagePerSecond : 1.0f;
  const DangerProfile danger(rocks, paths, FindThreats(paths, field), field);
  for (size_t i = 0; i < rocks.size(); ++i) {
    if (!rocks[i].shootable) continue;
    const float x = Clamp(InterceptX(rocks[i], paths[i], field), field);
    float cost = kDriveCost * std::fabs(x - field.tankX) + static_cast<float>(rocks[i].health) / dps +
                 kDangerWeight * danger(x);
    if (static_cast<int>(i) == previous) cost -= kStickiness;
    if (cost < bestCost) {
      bestCost = cost;
      best = static_cast<int>(i);
    }
  }
  return best;
}

float AutoPlayer::ChooseTargetX(const std::vector<Rock>& rocks, const std::vector<Path>& paths, const Field& field,
                                int target, float aimX) {
  if (target >= 0 && static_cast<size_t>(target) < rocks.size())
    aimX = InterceptX(rocks[static_cast<size_t>(target)], paths[static_cast<size_t>(target)], field);
  aimX = Clamp(aimX, field);
  float best = aimX;
  const Threats& threats = FindThreats(paths, field);
  float bestCost = kDangerWeight * Danger(aimX, rocks, paths, threats, field);
  for (int c = 0; c < kCandidates && bestCost > 0; ++c) {
    const float x = CandidateX(c, field);
    const float cost = kDangerWeight * Danger(x, rocks, paths, threats, field) + std::fabs(x - aimX);
    if (cost < bestCost) {
      bestCost = cost;
      best = x;
    }
  }
  return best;
}

AutoPlayer::AutoPlayer() = default;
AutoPlayer::~AutoPlayer() = default;

void AutoPlayer::PlayAsHuman(uint32_t seed) { _human = std::make_unique<HumanProfile>(seed); }

void AutoPlayer::Note(std::string_view action, int32_t price, std::string_view upgrade) const {
  if (!platform::Journal::enabled()) return;
  const GameManager* gm = GameManager::Instance;
  platform::Json fields{{"action", action},
                        {"profile", _human ? "human" : "expert"},
                        {"level", gm ? gm->_currentLevel : 0},
                        {"bossStage", gm && gm->_bossLevelActive},
                        {"stars", GameData::Stars()}};
  if (!upgrade.empty()) {
    fields["upgrade"] = upgrade;
    fields["price"] = price;
  }
  platform::Journal::Write("bot", fields);
}

void AutoPlayer::Update() {
  GameManager* gm = GameManager::Instance;
  MenuController* mc = MenuController::Instance();
  // A full-screen ad takes every touch: lift the finger and put it down again after.
  const AdsManager* ads = AdsManager::Instance();
  const bool playing = gm && mc && gm->_gameStarted && gm->_PlayerIsLiving && mc->GetCurrentMenu() == MenuType::Gameplay &&
                       !(ads && ads->isAdShowing);
  if (playing && !_playing) Note("play");
  _playing = playing;
  if (playing) {
    _reviveChoice = {};
    Play();
    return;
  }
  Lift();
  PressScreenButton();
}

// Boss bombs and falling pickups are children of the spawner; only bombs are dodged.
void AutoPlayer::CollectBombs() {
  _found.clear();
  world().FindGameObjectsWithTag(tags::kBossBomb, _found);
  for (engine::GameObject* go : _found) {
    if (!go || !go->activeInHierarchy()) continue;
    const physics::Rigidbody2D* body = go->GetComponent<physics::Rigidbody2D>();
    Rock bomb;
    bomb.position = go->transform().position();
    bomb.velocity = body ? body->velocity() : engine::Vec2{};
    bomb.radius = 0.35f;
    bomb.shootable = false;
    _rocks.push_back(bomb);
    _rockIds.push_back(go);
  }
}

void AutoPlayer::Play() {
  GameManager& gm = *GameManager::Instance;
  const render::Camera* cam = render::Camera::main();
  const Cannon* tank = gm._cannon.get();
  if (!cam || !tank) return;
  // A finger that went down while something covered the touch area (an ad, a hint)
  // never reached the gun: lift it so the next frame presses afresh.
  const Missiles* gun = gm._missiles.get();
  if (_down && gun && !gun->touchDownOn) {
    Lift();
    return;
  }

  const physics::PhysicsWorld2D* physicsWorld = physics::PhysicsWorld2D::Of(world());
  const float gravity = physicsWorld ? -physicsWorld->gravity().y : 9.81f;
  Field field;
  field.tankX = tank->transform().position().x;
  field.halfWidth = Game::screenWidth;
  field.groundY = play_area::kGroundTop;
  field.tankTop = tank->transform().position().y + tank_style::kBodyCollider.y * 0.5f;
  field.tankHalfWidth = tank_style::kBodyCollider.x * 0.5f;
  if (gun) {
    if (const engine::GameObject* muzzle = gun->gTransform.get()) field.muzzleY = muzzle->transform().position().y;
    if (gun->_missileData) field.bulletSpeed = gun->_missileData->For(TankState::TankIndex()).speed;
    const float interval = gun->delay > 0 ? gun->delay : 0.5f;
    field.damagePerSecond = static_cast<float>(std::max(MeteorBullets::BulletDamage(), 1)) / interval;
  }

  _rocks.clear();
  _rockIds.clear();
  for (const engine::Ref<Meteor>& ref : gm.ActiveMeteors) {
    const Meteor* m = ref.get();
    if (!m || m->HasDied() || !m->gameObject().activeInHierarchy()) continue;
    const physics::Rigidbody2D* body = m->rb.get();
    Rock rock;
    rock.position = m->transform().position();
    rock.velocity = body ? body->velocity() : engine::Vec2{};
    rock.radius = meteor_style::Radius(m->GetBombCategory()) * m->transform().lossyScale().x;
    if (body && m->fallingDown) {
      rock.gravity = gravity * body->gravityScale();
      rock.damping = body->linearDamping();
    }
    rock.jumpForce = m->jumpForce;
    if (body && body->mass() > 0) rock.wallKick = kWallPush * engine::Time::fixedDeltaTime() / body->mass();
    rock.health = m->health;
    _rocks.push_back(rock);
    _rockIds.push_back(m);
  }
  CollectBombs();
  if (_human) {
    const engine::GameObject* boss = LiveBoss();
    const std::optional<float> bossX =
        boss ? std::optional<float>(boss->transform().position().x) : std::nullopt;
    if (const std::optional<float> x = _human->Hand(engine::Time::unscaledDeltaTime(), _rocks, _rockIds, field, bossX))
      Press(*x);
    else
      Lift();
    return;
  }
  Trajectories(_rocks, field, _paths);

  int previous = -1;
  for (size_t i = 0; i < _rockIds.size(); ++i)
    if (_rockIds[i] == _targetId) previous = static_cast<int>(i);
  const int target = ChooseTarget(_rocks, _paths, field, previous);
  _targetId = target >= 0 ? _rockIds[static_cast<size_t>(target)] : nullptr;

  // No rock to shoot: go after the boss when it is out, else stay.
  float aimX = field.tankX;
  const bool bossWasSeen = _bossSeen;
  _bossSeen = false;
  if (const engine::GameObject* boss = LiveBoss()) {
    const engine::Vec2 at = boss->transform().position();
    const float dt = engine::Time::deltaTime();
    const float vx = bossWasSeen && dt > 0 ? (at.x - _bossLast.x) / dt : 0.0f;
    aimX = at.x + vx * (at.y - field.muzzleY) / field.bulletSpeed;
    _bossLast = at;
    _bossSeen = true;
  }

  Press(ChooseTargetX(_rocks, _paths, field, target, aimX));
}

// The finger at world x, in the touch area: down if it is up, else moved there.
void AutoPlayer::Press(float worldX) {
  const render::Camera* cam = render::Camera::main();
  if (!cam) return;
  const engine::Vec2 finger{cam->WorldToScreenPoint({worldX, 0}).x,
                            kTouchHeight * static_cast<float>(render::Screen::height())};
  if (!_down) {
    platform::Input::InjectFinger(kFinger, platform::PointerPhase::Down, finger.x, finger.y);
    _down = true;
  } else if (finger.x != _finger.x || finger.y != _finger.y) {
    platform::Input::InjectFinger(kFinger, platform::PointerPhase::Move, finger.x, finger.y);
  }
  _finger = finger;
}

void AutoPlayer::Lift() {
  if (!_down) return;
  platform::Input::InjectFinger(kFinger, platform::PointerPhase::Up, _finger.x, _finger.y);
  _down = false;
}

// A stand-in screen (level complete, revive, ...) has one button that carries play
// on, and a test ad its close button; press it the way a player would, once every
// kPressInterval.
void AutoPlayer::PressScreenButton() {
  _sincePress += engine::Time::unscaledDeltaTime();
  if (_sincePress < kPressInterval) return;
  MenuController* mc = MenuController::Instance();
  ui::EventSystem* events = ui::EventSystem::Current();
  if (!mc || !events) return;
  // A test ad covers every screen and takes every touch: close it as a player would.
  if (SimulatedAdNetwork::OnScreen()) {
    _sincePress = 0;
    events->Tap(TestAdOverlay::kCloseButton);
    return;
  }
  const MenuType current = mc->GetCurrentMenu();
  if (current == MenuType::Gameplay) return;
  // The tutorial talks over the screen first (the intro's attack button is AutoStart's).
  if (const TutorialPanel* tutorial = mc->GetTutorialPanel();
      tutorial && tutorial->gameObject().activeInHierarchy() && (tutorial->Dimmed() || tutorial->AttackButtonShown()))
    return;
  // Home between runs (after a level with the go-home switch on): press play.
  if (current == MenuType::Main) {
    const GameManager* gm = GameManager::Instance;
    const Menu* home = mc->GetMenu(MenuType::Main);
    if (gm && !gm->_gameStarted && home && home->gameObject().activeInHierarchy()) {
      _sincePress = 0;
      // What the day offers first, then a battleground it can afford; the run is then
      // played on it. A casual player spends on upgrades only.
      if (const std::string offer = RetentionScreens::OfferToTake(current); !offer.empty()) events->Tap(offer);
      else events->Tap(!_human && CheapestTheme(GameData::Stars()) >= 0 ? "HomeBattlegroundsButton" : "PlayButton");
    }
    return;
  }
  if (RetentionScreens::Offers(current)) {
    _sincePress = 0;
    if (const std::string offer = RetentionScreens::OfferToTake(current); !offer.empty()) events->Tap(offer);
    return;
  }
  if (current == MenuType::BattleGrounds) {
    const Menu* themes = mc->GetMenu(current);
    if (!themes || !themes->gameObject().activeInHierarchy()) return;
    _sincePress = 0;
    const int32_t stars = GameData::Stars();
    const int position = CheapestTheme(stars);
    events->Tap(position >= 0 ? "Theme" + std::to_string(position) + "Button" : "BattleBackButton");
    if (GameData::Stars() < stars) Note("buy", stars - GameData::Stars(), "theme");
    return;
  }
  if (const std::string_view plain = OutcomeScreens::PlainChoice(current); !plain.empty()) {
    const Menu* outcome = mc->GetMenu(current);
    if (!outcome || !outcome->gameObject().activeInHierarchy()) return;
    _sincePress = 0;
    if (current == MenuType::LevelComplete) BuyUpgrades();
    const std::string_view choice = _human && current == MenuType::Revive ? ReviveButton(current) : plain;
    if (choice == "NoThanksButton" || choice == "GiveUpButton" || choice == "TapToContinueButton") Note("give_up");
    events->Tap(choice);
    return;
  }
  const PlaceholderMenu* screen = mc->GetMenuAs<PlaceholderMenu>(current);
  if (!screen || !screen->gameObject().activeInHierarchy()) return;
  _sincePress = 0;
  events->Tap(MenuScreens::CloseButtonName(current));
}

// The human decides once per opening of the revive screen; the choice is pressed again
// while the screen stays (an ad may cover it for a while).
std::string_view AutoPlayer::ReviveButton(MenuType current) {
  if (!_reviveChoice.empty()) return _reviveChoice;
  const GameManager* gm = GameManager::Instance;
  const int level = gm ? gm->_currentLevel : 0;
  const bool boss = gm && gm->_bossLevelActive;
  if (level != _attemptLevel || boss != _attemptBoss) {
    _attemptLevel = level;
    _attemptBoss = boss;
    _revivesTaken = 0;
  }
  MenuController* mc = MenuController::Instance();
  const ReviveMenu* revive = mc ? mc->GetMenuAs<ReviveMenu>(current) : nullptr;
  _reviveChoice =
      HumanProfile::ReviveChoice(RcPrefData::ShowNewRevivePanel(), revive && revive->reviveDone, _revivesTaken);
  if (_reviveChoice == "ReviveAdButton" || _reviveChoice == "ReviveVideoButton") ++_revivesTaken;
  return _reviveChoice;
}

std::optional<UpgradeType> AutoPlayer::CheapestUpgrade(int32_t stars) {
  static constexpr UpgradeType kOrder[] = {UpgradeType::BULLETDAMAGE, UpgradeType::BULLET,     UpgradeType::HEALTH,
                                           UpgradeType::SHIELDTIME,   UpgradeType::FREEZETIME, UpgradeType::BULLETTIME};
  return CheapestOf(kOrder, stars);
}

std::optional<UpgradeType> AutoPlayer::CheapestOf(std::span<const UpgradeType> order, int32_t stars) {
  std::optional<UpgradeType> best;
  int32_t bestPrice = 0;
  for (UpgradeType t : order) {
    const int32_t price = Costs::GetCost(t);
    if (price < 0 || price > stars || (best && price >= bestPrice)) continue;
    best = t;
    bestPrice = price;
  }
  return best;
}

int AutoPlayer::CheapestTheme(int32_t stars) {
  const ShopData shop = ShopData::Load();
  int best = -1;
  for (size_t i = 0; i < shop.themeData.size(); ++i) {
    const ThemeData& t = shop.themeData[i];
    const auto position = static_cast<int32_t>(i);
    if (t.id < 0 || t.id >= BattlegroundThemes::kCount || t.coins > stars || GameData::IsThemeOwned(t.name, position))
      continue;
    if (best < 0 || t.coins < shop.themeData[static_cast<size_t>(best)].coins) best = position;
  }
  return best;
}

void AutoPlayer::BuyUpgrades() {
  if (!_human && GameData::HasKey(kBuySwitch) && !GameData::IsBool(kBuySwitch)) return;
  if (!_shopper) {
    engine::GameObject* holder = world().CreateGameObject("BotUpgradeRow", &gameObject());
    _shopper = holder->AddComponent<UpgradeScript>();
  }
  UpgradeScript* row = _shopper.get();
  // Every price rises with its purchase, so the loop ends; the bound is for a store
  // holding prices of 0.
  const int most = _human ? HumanProfile::kUpgradesPerVisit : 100;
  for (int bought = 0; bought < most; ++bought) {
    const int32_t stars = GameData::Stars();
    const std::optional<UpgradeType> next = _human ? HumanProfile::CasualUpgrade(stars) : CheapestUpgrade(stars);
    if (!next) return;
    const int32_t price = Costs::GetCost(*next);
    row->_upgradeType = *next;
    row->ApplyUpgrade(*next, false);
    if (GameData::Stars() != stars) Note("buy", price, UpgradeTypeName(*next));
  }
}

void AutoPlayer::OnDisable() { Lift(); }

}  // namespace game
