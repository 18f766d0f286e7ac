#include "game/scene/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/ads/AdsManager.h"
#include "game/menus/MenuController.h"
#include "game/menus/MenuScreens.h"
#include "game/menus/PlaceholderMenu.h"
#include "game/meteors/Game.h"
#include "game/meteors/Meteor.h"
#include "game/outcome/OutcomeScreens.h"
#include "game/session/GameManager.h"
#include "game/tank/Cannon.h"
#include "physics/Rigidbody2D.h"
#include "platform/input/Input.h"
#include "render/Camera.h"
#include "render/Screen.h"
#include "ui/EventSystem.h"

namespace game {

namespace {
// Keeps the tank's target this far inside the screen's edges.
constexpr float kEdgeMargin = 0.4f;
}  // namespace

float AutoPlayer::ChooseTargetX(const std::vector<Rock>& rocks, float tankX, float halfWidth) {
  float best = std::numeric_limits<float>::infinity();
  float x = tankX;
  for (const Rock& r : rocks) {
    const float urgency = r.position.y + kDistanceWeight * std::fabs(r.position.x - tankX);
    if (urgency >= best) continue;
    best = urgency;
    x = r.position.x + r.velocity.x * kLead;
  }
  const float limit = std::max(halfWidth - kEdgeMargin, 0.0f);
  return std::clamp(x, -limit, limit);
}

void AutoPlayer::Update() {
  GameManager* gm = GameManager::Instance;
  MenuController* mc = MenuController::Instance();
  // A full-screen ad takes every touch: lift the finger and put it down again after.
  const AdsManager* ads = AdsManager::Instance();
  const bool playing = gm && mc && gm->_gameStarted && gm->_PlayerIsLiving && mc->GetCurrentMenu() == MenuType::Gameplay &&
                       !(ads && ads->isAdShowing);
  if (playing) {
    Play();
    return;
  }
  Lift();
  PressScreenButton();
}

void AutoPlayer::Play() {
  GameManager& gm = *GameManager::Instance;
  const render::Camera* cam = render::Camera::main();
  const Cannon* tank = gm._cannon.get();
  if (!cam || !tank) return;

  _rocks.clear();
  for (const engine::Ref<Meteor>& ref : gm.ActiveMeteors) {
    const Meteor* m = ref.get();
    if (!m || m->HasDied() || !m->gameObject().activeInHierarchy()) continue;
    const physics::Rigidbody2D* body = m->rb.get();
    _rocks.push_back({m->transform().position(), body ? body->velocity() : engine::Vec2{}});
  }
  const float x = ChooseTargetX(_rocks, tank->transform().position().x, Game::screenWidth);
  const engine::Vec2 finger{cam->WorldToScreenPoint({x, 0}).x, kTouchHeight * static_cast<float>(render::Screen::height())};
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
// on; press it the way a player would, once every kPressInterval.
void AutoPlayer::PressScreenButton() {
  _sincePress += engine::Time::unscaledDeltaTime();
  if (_sincePress < kPressInterval) return;
  MenuController* mc = MenuController::Instance();
  ui::EventSystem* events = ui::EventSystem::Current();
  if (!mc || !events) return;
  const MenuType current = mc->GetCurrentMenu();
  if (current == MenuType::Gameplay) return;
  // Home between runs (after a level with the go-home switch on): press play.
  if (current == MenuType::Main) {
    const GameManager* gm = GameManager::Instance;
    const Menu* home = mc->GetMenu(MenuType::Main);
    if (gm && !gm->_gameStarted && home && home->gameObject().activeInHierarchy()) {
      _sincePress = 0;
      events->Tap("PlayButton");
    }
    return;
  }
  if (const std::string_view choice = OutcomeScreens::PlainChoice(current); !choice.empty()) {
    const Menu* outcome = mc->GetMenu(current);
    if (!outcome || !outcome->gameObject().activeInHierarchy()) return;
    _sincePress = 0;
    events->Tap(choice);
    return;
  }
  const PlaceholderMenu* screen = mc->GetMenuAs<PlaceholderMenu>(current);
  if (!screen || !screen->gameObject().activeInHierarchy()) return;
  _sincePress = 0;
  events->Tap(MenuScreens::CloseButtonName(current));
}

void AutoPlayer::OnDisable() { Lift(); }

}  // namespace game
