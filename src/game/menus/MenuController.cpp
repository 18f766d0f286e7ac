/*
 * Runs the screens as a stack: opening activates a registered screen and pushes it, closing pops
 * the top and makes the screen below current again. Creation fills a table indexed by menu type,
 * which later lookups go through, and then opens the home screen. A successful open or close also
 * starts a coroutine that settles the banner shortly afterwards from whatever type is current by
 * then. Every frame the back key is polled and, unless something blocks it, handed to the current
 * screen's own action.
 */
#include "game/menus/MenuController.h"

#include "engine/CoroutineWaits.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/ads/AdsManager.h"
#include "game/menus/LoadingPanel.h"
#include "game/menus/MainMenu.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/session/RcPrefData.h"
#include "game/tutorial/TutorialPanel.h"
#include "platform/input/Input.h"
#include "platform/journal/Journal.h"

namespace game {

namespace {
// A negative value would become a huge index here, so RegisterMenu and GetMenu test InRange first.
size_t IndexOf(MenuType type) { return static_cast<size_t>(static_cast<int32_t>(type)); }
bool InRange(MenuType type) {
  const auto v = static_cast<int32_t>(type);
  return v >= 0 && v < kMenuTypeCount;
}
// A switch is one screen change in the journal, not a close and an open.
bool gSwitching = false;

void JournalScreen(const char* action, MenuType type) {
  if (!platform::Journal::enabled() || gSwitching) return;
  platform::Journal::Write("screen", {{"menu", std::string(MenuTypeName(type))}, {"value", static_cast<int>(type)}, {"action", action}});
}
}  // namespace

const std::vector<MenuType>& MenuController::RequiredMenus() {
  static const std::vector<MenuType> kRequired{
      MenuType::Main,         MenuType::Gameplay,     MenuType::CompleteStage, MenuType::Setting,
      MenuType::Revive,       MenuType::Restart,      MenuType::Shop,          MenuType::Home,
      MenuType::ExitGameplay, MenuType::DailyReward,  MenuType::BattleGrounds, MenuType::UpgradeInfo,
      MenuType::DailyTask,    MenuType::FreeGift,     MenuType::LevelComplete, MenuType::NoInternet,
      MenuType::OldRevive,    MenuType::UpgradeTank};
  return kRequired;
}

std::vector<MenuType> MenuController::MissingMenus() const {
  std::vector<MenuType> missing;
  for (MenuType type : RequiredMenus())
    if (!MenuExist(type)) missing.push_back(type);
  return missing;
}

void MenuController::Awake() {
  Singleton<MenuController>::Awake();
  // The table must be filled before the check and the first open, as both look screens up in it.
  // Registration also hides the screens, so Main is opened last.
  RegisterAllMenus();
  CheckRequiredMenus();
  OpenMenu(MenuType::Main);
}

void MenuController::RegisterAllMenus() {
  for (const engine::Ref<Menu>& entry : _menus) {
    Menu* menu = entry.get();
    if (!menu) continue;
    RegisterMenu(menu);
    menu->gameObject().SetActive(false);
  }
  engine::Log::Info("Successfully registered all menus.");
}

void MenuController::RegisterMenu(Menu* menu) {
  if (menu->_type == MenuType::None || !InRange(menu->_type)) {
    engine::Log::Warning("You are trying to register a {0} type menu that has not allowed.", MenuTypeName(menu->_type));
    return;
  }
  // On a duplicate type the earlier entry of _menus keeps the slot; the later one is still hidden
  // by RegisterAllMenus but cannot be fetched by type.
  if (MenuExist(menu->_type)) {
    engine::Log::Warning("You are trying to register a Menu {0} that has already been registered.",
                         MenuTypeName(menu->_type));
    return;
  }
  _menuTable[IndexOf(menu->_type)] = menu;
}

// Every screen the game opens or fetches must be there: a missing one would turn a
// later GetMenu into a silent no-op in the middle of a run.
void MenuController::CheckRequiredMenus() const {
  for (MenuType type : MissingMenus())
    engine::Log::Error("MenuController: no screen is registered for MenuType {0}.", MenuTypeName(type));
}

bool MenuController::MenuExist(MenuType type) const { return GetMenu(type) != nullptr; }

Menu* MenuController::GetMenu(MenuType type) const {
  if (!InRange(type)) return nullptr;
  return _menuTable[IndexOf(type)].get();
}

TutorialPanel* MenuController::GetTutorialPanel() const { return _tutorialPanel.get(); }

void MenuController::OpenMenu(MenuType type) {
  if (type == MenuType::None) return;
  Menu* menu = GetMenu(type);
  if (!menu) {
    engine::Log::Warning("You are trying to open a Menu {0} that has not been registered.", MenuTypeName(type));
    return;
  }
  menu->gameObject().SetActive(true);
  _menuStack.push_back(menu);
  _currentMenu = menu->_type;
  JournalScreen("open", type);
  // _currentMenu must already name the new screen, because the particle check reads it.
  DisableHomeMenuParticals();
  StartCoroutine(ManageBanner());
}

void MenuController::CloseMenu() {
  if (_menuStack.empty()) {
    engine::Log::Warning("MenuController CloseMenu ERROR: No menus in stack!");
    return;
  }
  engine::Ref<Menu> top = _menuStack.back();
  _menuStack.pop_back();
  // With an exit animation this only starts the hide, so the popped screen can still be active
  // while the one below is already current.
  if (Menu* menu = top.get()) menu->SetDisable();
  if (top) JournalScreen("close", top->_type);
  // Screens are never destroyed, but skip any that were, rather than report a dead type.
  while (!_menuStack.empty() && !_menuStack.back()) _menuStack.pop_back();
  // Closing the last screen leaves _currentMenu at the closed type; StackDepth, not
  // GetCurrentMenu, tells whether anything is open.
  if (!_menuStack.empty()) _currentMenu = _menuStack.back()->_type;
  StartCoroutine(ManageBanner());
}

void MenuController::CloseTop() {
  if (MenuController* mc = Instance()) mc->CloseMenu();
}

void MenuController::SwitchMenu(MenuType type) {
  // Mutes the journal entries of the inner close and open. The comparison afterwards drops the
  // switch entry when `type` was not registered and another screen stayed current.
  gSwitching = true;
  CloseMenu();
  OpenMenu(type);
  gSwitching = false;
  if (_currentMenu == type) JournalScreen("switch", type);
}

void MenuController::DisableHomeMenuParticals() {
  if (_currentMenu == MenuType::Home) return;
  if (auto* home = GetMenuAs<MainMenu>(MenuType::Main))
    if (home->gameObject().activeInHierarchy()) home->DisableParticalsOnMenuChange();
}

engine::Coroutine MenuController::ManageBanner() {
  // _currentMenu is read only after both waits, so quick changes settle on the last one:
  // SwitchMenu from Shop to Gameplay starts two of these coroutines, and both see Gameplay.
  co_await engine::WaitForEndOfFrame{};
  co_await engine::WaitForEndOfFrame{};
  AdsManager* ads = AdsManager::Instance();
  if (!ads) co_return;
  GameManager* gm = GameManager::Instance;
  // If a banner is already up in Gameplay, this test fails and the switch below leaves that banner
  // alone. While tutorials are enabled, a new banner also waits until the power-up icon tutorial
  // has been shown.
  if (_currentMenu == MenuType::Gameplay && !ads->isBannerAdShow && gm && gm->_currentLevel >= RcPrefData::levelForBanner() &&
      !gm->tutorialIsActive) {
    if (GameData::PowerupIconTutorialShown() || !RcPrefData::TutorialEnabled()) ads->ShowBanner();
    co_return;
  }
  switch (_currentMenu) {
    case MenuType::Gameplay:
    case MenuType::CompleteStage:
    case MenuType::Revive:
    case MenuType::Home:
    case MenuType::ExitGameplay:
      break;
    // Screens not listed above, such as Main or Shop, take the banner down.
    default:
      if (ads->isBannerAdShow) ads->DestroyBanner();
  }
}

void MenuController::Update() { GetMobileInput(); }

void MenuController::GetMobileInput() {
  if (!platform::Input::GetKeyDown(platform::KeyCode::Escape)) return;
  if (LoadingPanel* loading = LoadingPanel::Instance(); loading && loading->IsLoadingActive()) return;
  // A full-screen ad takes the back key too.
  if (const AdsManager* ads = AdsManager::Instance(); ads && ads->isAdShowing) return;
  if (backBtnDisabled) return;
  RunBackAction(_currentMenu);
}

void MenuController::RunBackAction(MenuType type) {
  Menu* screen = GetMenu(type);
  // Calling an empty std::function throws, so a screen without a back action has to be skipped
  // here.
  if (screen && screen->backAction) screen->backAction();
}

}  // namespace game
