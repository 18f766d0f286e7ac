#include "game/menus/NoInternet.h"

#include <utility>

#include "game/menus/MenuController.h"
#include "platform/device/Device.h"
#include "ui/Button.h"

namespace game {

bool NoInternet::Reachable() {
  return platform::Device::internetReachability() != platform::NetworkReachability::NotReachable;
}

void NoInternet::Awake() {
  Menu::Awake();
  engine::Ref<NoInternet> self(this);
  OnButtonPressed(_continueBtn.get(), [self] {
    if (self) self->CointinueBtnOnPress();
  });
}

void NoInternet::OnEnable() { _continued = false; }

void NoInternet::Update() {
  if (Reachable()) CointinueBtnOnPress();
}

// The popup stays active through an animated close and the network stays up: only the
// first continue of an opening closes the popup and runs the action.
void NoInternet::CointinueBtnOnPress() {
  if (_continued) return;
  _continued = true;
  MenuController::CloseTop();
  if (!Reachable() || !continueBtnAction) return;
  std::function<void()> action = std::move(continueBtnAction);
  continueBtnAction = {};
  action();
}

}  // namespace game
