#include "game/scene/AutoStart.h"

#include "engine/Log.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuController.h"
#include "game/session/GameManager.h"
#include "game/tutorial/TutorialPanel.h"
#include "ui/EventSystem.h"

namespace game {

namespace {
const char* ResultName(ui::TapResult r) {
  switch (r) {
    case ui::TapResult::Tapped: return "tapped";
    case ui::TapResult::NotFound: return "not found";
    case ui::TapResult::NotVisible: return "not visible";
    case ui::TapResult::Blocked: return "blocked";
  }
  return "?";
}
}  // namespace

void AutoStart::Update() {
  if (++_frames < kSettleFrames) return;
  GameManager* gm = GameManager::Instance;
  MenuController* mc = MenuController::Instance();
  ui::EventSystem* events = ui::EventSystem::Current();
  // A first run opens with the intro, whose attack button starts the run once it has
  // had its say.
  if (const TutorialPanel* intro = mc ? mc->GetTutorialPanel() : nullptr;
      gm && !gm->_gameStarted && events && intro && intro->tutType == TutorialType::Intro &&
      intro->gameObject().activeInHierarchy()) {
    if (intro->AttackButtonShown()) events->Tap(TutorialPanel::kAttackButton);
    return;
  }
  SetEnabled(false);
  if (!gm || gm->_gameStarted) return;
  const ui::TapResult r = events ? events->Tap(kPlayButton) : ui::TapResult::NotFound;
  // The button may start the run after its own animation: a tap is enough.
  if (r == ui::TapResult::Tapped) return;
  engine::Log::Warning("autostart: play button {0}; starting the run directly", ResultName(r));
  // Through the home screen's own start when it exists, so a pending boss stage resumes.
  if (auto* home = mc ? mc->GetMenuAs<MainMenu>(MenuType::Main) : nullptr) {
    home->StartGame();
    return;
  }
  gm->StartGame();
  if (mc) mc->SwitchMenu(MenuType::Gameplay);
}

}  // namespace game
