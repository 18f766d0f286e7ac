/*
 * Runs the home screen: it shows the stored progress, opens the other menus from its buttons and
 * starts a run. OnEnable puts back what the last start slid or faded away, then refreshes the
 * counters, texts and buttons. A start goes from StartGame through Go and GameStartAction to
 * AfterSlide, which begins play once the left panel has slid out. The _starting flag covers that
 * whole path and is cleared at the next showing. GameManager may not exist when the menu wakes, so
 * the bottom buttons are set up from Awake, Start and OnEnable alike.
 */
#include "game/menus/MainMenu.h"

#include <exception>

#include "engine/CrashReporter.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "game/ads/HomeScreenInterstitial.h"
#include "game/analytics/FirebaseEventHandler.h"
#include "game/menus/GameMenu.h"
#include "game/menus/MenuController.h"
#include "game/menus/NoInternet.h"
#include "game/menus/kit/Counter.h"
#include "game/meteors/MeteorSpawner.h"
#include "game/outcome/ReviveMenu.h"
#include "game/progression/HomeUpgraedFadeOut.h"
#include "game/progression/ShopMenuScript.h"
#include "game/retention/DailyTaskMenu.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/session/RcPrefData.h"
#include "game/session/SavedState.h"
#include "game/session/SetBgLocationOnGameStart.h"
#include "game/session/Utils.h"
#include "game/tank/Cannon.h"
#include "platform/device/Device.h"
#include "render/Palette.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Graphic.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UITweens.h"

namespace game {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& part, bool on) {
  if (engine::GameObject* go = part.get()) go->SetActive(on);
}

void Send(AnalyticsEvent event) { FirebaseEventHandler::Send(event); }

// The start of play's slides and fades.
void SlideY(const engine::Ref<ui::RectTransform>& rt, float y, float seconds) {
  if (ui::RectTransform* r = rt.get()) ui::UITweens::DOAnchorPosY(*r, y, seconds);
}

void Fade(ui::CanvasGroup* group, float seconds) {
  if (group) ui::UITweens::DOFade(*group, 0, seconds);
}

// The group is looked up on the button's parent, not on the button itself. A missing button,
// parent or group gives null, which Fade accepts.
ui::CanvasGroup* GroupOf(ui::Button* button) {
  engine::GameObject* parent = button ? button->gameObject().parent() : nullptr;
  return parent ? parent->GetComponent<ui::CanvasGroup>() : nullptr;
}

}  // namespace

void MainMenu::Awake() {
  Menu::Awake();
  // Saved before a start can slide the button to y 200; OnEnable puts it back here. The side and
  // top panels need no such field because they rest at zero.
  if (ui::Button* settings = _settingsBtn.get()) _settingsRest = settings->rectTransform()->anchoredPosition;
  engine::Ref<MainMenu> self(this);
  auto bind = [&](const engine::Ref<ui::Button>& button, void (MainMenu::*handler)()) {
    // The handler keeps a Ref to the menu and checks it at press time, so a press that arrives
    // after the menu is destroyed is ignored.
    OnButtonPressed(button.get(), [self, handler] {
      if (MainMenu* home = self.get()) (home->*handler)();
    });
  };
  bind(_playBtn, &MainMenu::StartGame);
  bind(_settingsBtn, &MainMenu::OnSettingBtnPresssed);
  bind(_upgradeBtn, &MainMenu::UpgradeBtnOnPress);
  bind(_shopBtn, &MainMenu::ShopBtnOnPress);
  if (ui::Button* home = _homeBtn.get()) {
    bind(_homeBtn, &MainMenu::HomeBtnOnPress);
    HomeScreenInterstitial::Bind(*home);
  }
  CheckEnableBottomBtns();
}

// The session is built after the menus, so the first showing applies its bottom button
// list here, once every object of the scene has woken.
void MainMenu::Start() {
  CheckEnableBottomBtns();
  if (GameManager::Instance)
    if (auto* bg = world().FindObjectOfType<SetBgLocationOnGameStart>()) bg->MainMenuOpen();
}

void MainMenu::OnEnable() {
  // Allows one new start for this showing; Go refuses while the flag is set.
  _starting = false;
  // Undoes the slides of the last start, which left the top panel at y 200, the left one at x -300
  // and the right one at x 300.
  for (const engine::Ref<ui::RectTransform>* part : {&_topUi, &_leftSideUi, &_rightSideUi})
    if (ui::RectTransform* r = part->get()) r->anchoredPosition = {0, 0};
  if (ui::Button* settings = _settingsBtn.get()) settings->rectTransform()->anchoredPosition = _settingsRest;
  if (ui::CanvasGroup* texts = _levelTextCanvasGroup.get()) texts->alpha = 1;
  if (ui::Button* play = _playBtn.get()) {
    play->interactable = true;
    if (ui::CanvasGroup* group = GroupOf(play)) group->alpha = 1;
  }
  if (GameManager::Instance)
    if (auto* bg = world().FindObjectOfType<SetBgLocationOnGameStart>()) bg->MainMenuOpen();
  // The stored totals are shown before subscribing, so later events count on from the right
  // number.
  kit::Counter::Show(_starCount, GameData::Stars());
  kit::Counter::Show(_medalCount, GameData::Medals());
  EventHandler::UpdateStars.Subscribe(this, &MainMenu::UpdateStars);
  EventHandler::UpdateMedals.Subscribe(this, &MainMenu::UpdateMedals);
  if (ui::Text* label = _playBtnText.get()) label->text = RcPrefData::PlayBtnText();
  // The last start moved the bar to y -600 and then deactivated it, so both have to be reversed.
  if (ui::RectTransform* bar = bottomUi.get()) {
    bar->gameObject().SetActive(true);
    bar->anchoredPosition = {0, 0};
  }
  if (HomeUpgraedFadeOut* rows = hufo.get()) rows->gameObject().SetActive(true);
  if (MenuController* mc = MenuController::Instance())
    if (auto* hud = mc->GetMenuAs<GameMenu>(MenuType::Gameplay)) hud->ManageTime(1);
  SetHomeTexts();
  CheckUpgradeVisibility();
  MarkBottom(BottomUiAnim::ButtonType::home);
  CheckEnableBottomBtns();
  // The flag is cleared whether or not the popup is enabled, so a first showing with the popup
  // switched off uses up the chance too.
  if (GameData::IsFtu()) {
    if (RcPrefData::ShowOnboardingPopup()) Invoke([this] { ShowOnboardingPopup(); }, kOnboardingDelay);
    GameData::SetIsFtu(false);
  }
}

void MainMenu::OnDisable() {
  EventHandler::UpdateStars.Unsubscribe(this, &MainMenu::UpdateStars);
  EventHandler::UpdateMedals.Unsubscribe(this, &MainMenu::UpdateMedals);
}

void MainMenu::UpdateStars(int stars) { kit::Counter::CountTo(_starCount, stars); }

void MainMenu::UpdateMedals(int medals) { kit::Counter::CountTo(_medalCount, medals); }

// Without a save the screen reads level 1 and score 0. A save at level 7 gives "LEVEL - 7", but a
// pending boss stage replaces the number with "BOSS LEVEL" and turns the pill to the danger
// colour, provided the config also sends players home after a level. The score comes from the save
// in both modes; only its caption changes.
void MainMenu::SetHomeTexts() {
  int level = 1;
  int score = 0;
  const std::string stored = GameData::SavedState();
  if (!stored.empty()) {
    const SavedState s = SavedState::FromJson(stored, 1);
    level = s.level;
    score = s.score;
  }
  const bool boss = RcPrefData::GoToHomeAfterLevelComplete() && GameData::IsBossLevelActive();
  if (ui::Text* text = _levelAtHome.get()) text->text = boss ? "BOSS LEVEL" : "LEVEL - " + std::to_string(level);
  if (ui::Graphic* pill = _levelPill.get()) pill->color = boss ? render::palette::kButtonDanger : render::palette::kPanel;
  if (ui::Text* text = _scoreAtHome.get())
    text->text = (RcPrefData::StartFromZeroScore() ? "HIGHSCORE - " : "SCORE - ") + Utils::ConvertNumber(score);
}

// Outside the new first-time flow, or once bullet damage is at level 2, both upgrades show. Within
// it, 0 games played hides both and 1 game shows only damage. From 2 games on neither branch runs,
// so the rows keep the state they had.
void MainMenu::CheckUpgradeVisibility() {
  ui::RectTransform* fireRate = _fireRateUpgrade.get();
  ui::RectTransform* damage = _damageUpgrade.get();
  auto show = [](ui::RectTransform* r, bool on) {
    if (r) r->gameObject().SetActive(on);
  };
  if (!RcPrefData::ShowNewFTUFlow() || GameData::BulletDamageLevel() >= 2) {
    show(fireRate, true);
    show(damage, true);
    return;
  }
  const int played = GameData::GamePlayed();
  if (played == 0) {
    show(fireRate, false);
    show(damage, false);
  } else if (played == 1) {
    show(fireRate, false);
    show(damage, true);
    if (damage) {
      // Starts from nothing and grows to 1.1 in one second; OutBack overshoots that size briefly
      // before it settles.
      damage->transform().SetLocalScale({0, 0});
      engine::Tweens().DOScale(damage->transform(), 1.1f, 1).SetEase(engine::Ease::OutBack).SetUpdate(true);
    }
  }
}

void MainMenu::MarkBottom(BottomUiAnim::ButtonType bt) {
  ui::RectTransform* bar = bottomUi.get();
  if (auto* anim = bar ? bar->gameObject().GetComponent<BottomUiAnim>() : nullptr) anim->AnimateButtons(bt);
}

// Gives each bottom button either its normal action or a locked one, by comparing the current
// level with the configured list. Without a GameManager it changes nothing, which is why it is
// called again later.
void MainMenu::CheckEnableBottomBtns() {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  engine::Ref<MainMenu> self(this);
  // Takes a callable instead of the member pointer used in Awake, because the locked case has to
  // pass an option name along.
  auto bind = [&](const engine::Ref<ui::Button>& button, auto handler) {
    if (ui::Button* b = button.get())
      OnButtonPressed(b, [self, handler] {
        if (MainMenu* home = self.get()) handler(*home);
      });
  };
  const auto openTank = [](MainMenu& m) { m.TankBtnOnPress(); };
  const auto openThemes = [](MainMenu& m) { m.ThemesBtnOnPress(); };
  const auto openTasks = [](MainMenu& m) { m.DailyTaskBtnOnPress(); };
  // If even one of the three unlock panels is absent, level locks are skipped altogether and the
  // three buttons open their menus directly.
  if (!_tank || !_themes || !_dailyTask) {
    bind(_tankBtn, openTank);
    bind(_themesBtn, openThemes);
    bind(_weeklyTaskBtn, openTasks);
    return;
  }
  const int level = gm->_currentLevel;
  // Entries are applied in list order, so a later entry with the same name overrides an earlier
  // one. A name that is not listed leaves its button as it was.
  for (const BottomBtnJson& entry : gm->bbjl) {
    // The unlock level itself counts as open: with enableLevel 5, level 4 is locked and level 5 is
    // open.
    const bool open = level >= entry.enableLevel;
    if (entry.optionName == "task") {
      SetActive(_dailyTask, open);
      SetActive(_dailyTaskLock, !open);
      if (open) bind(_weeklyTaskBtn, openTasks);
      else bind(_weeklyTaskBtn, [](MainMenu& m) { m.ShowUnlockAtLevel("task"); });
      // Shares the result with the session, so the flag follows the same entry that decided the
      // button.
      gm->tasksEnabled = open;
    } else if (entry.optionName == "tanks") {
      SetActive(_tank, open);
      SetActive(_tankLock, !open);
      if (open) bind(_tankBtn, openTank);
      else bind(_tankBtn, [](MainMenu& m) { m.ShowUnlockAtLevel("tanks"); });
    } else if (entry.optionName == "themes") {
      SetActive(_themes, open);
      SetActive(_themeLock, !open);
      if (open) bind(_themesBtn, openThemes);
      else bind(_themesBtn, [](MainMenu& m) { m.ShowUnlockAtLevel("themes"); });
    }
  }
}

// The last entry of a name is the one that decided the button, so its level is the one
// the player is told.
void MainMenu::ShowUnlockAtLevel(const char* optionName) {
  const GameManager* gm = GameManager::Instance;
  if (!gm || gm->bbjl.empty()) return;
  // The vibration comes before the search, so it is felt even if no entry matches and no toast
  // follows.
  if (GameData::Vibarte()) platform::Device::Vibrate();
  const BottomBtnJson* deciding = nullptr;
  // No early exit, so the last match wins. With "tanks" listed at 3 and then at 8, a level 5
  // player finds it locked and is told 8.
  for (const BottomBtnJson& entry : gm->bbjl)
    if (entry.optionName == optionName) deciding = &entry;
  if (deciding) Utils::ShowToast(engine::Format(kUnlockAtLevel, deciding->enableLevel), kUnlockToastSeconds);
}

void MainMenu::TankBtnOnPress() {
  ShopMenuScript::Open(0);
  Send(AnalyticsEvent::garage);
}

void MainMenu::UpgradeBtnOnPress() {
  ShopMenuScript::Open(1);
  Send(AnalyticsEvent::upgrade_btn);
}

void MainMenu::ShopBtnOnPress() {
  ShopMenuScript::Open(2);
  Send(AnalyticsEvent::shop_btn);
}

void MainMenu::ThemesBtnOnPress() {
  if (MenuController* mc = MenuController::Instance()) {
    // A menu other than Main is closed first, so that the battlegrounds do not open on top of it.
    if (mc->GetCurrentMenu() != MenuType::Main) mc->CloseMenu();
    mc->OpenMenu(MenuType::BattleGrounds);
  }
  MarkBottom(BottomUiAnim::ButtonType::theme);
  Send(AnalyticsEvent::theme_btn);
}

void MainMenu::DailyTaskBtnOnPress() {
  MenuController* mc = MenuController::Instance();
  if (!mc) return;
  mc->OpenMenu(MenuType::DailyTask);
  if (auto* tasks = mc->GetMenuAs<DailyTaskMenu>(MenuType::DailyTask)) tasks->InitData();
}

void MainMenu::HomeBtnOnPress() {
  MenuController* mc = MenuController::Instance();
  // Does nothing when Main is already the current menu, so repeated presses do not switch to it
  // again.
  if (!mc || mc->GetCurrentMenu() == MenuType::Main) return;
  MarkBottom(BottomUiAnim::ButtonType::home);
  mc->SwitchMenu(MenuType::Main);
}

void MainMenu::OnSettingBtnPresssed() {
  EventHandler::InvokePauseAction(true);
  if (MenuController* mc = MenuController::Instance()) mc->OpenMenu(MenuType::Setting);
  Send(AnalyticsEvent::settings);
}

void MainMenu::StartGame() {
  // The popup appears only when the network is unreachable and the config does not allow offline
  // play. Its continue action calls Go directly and not StartGame, so the connection is not
  // checked a second time.
  if (!NoInternet::Reachable() && !RcPrefData::PlayWithoutInternet()) {
    MenuController* mc = MenuController::Instance();
    if (!mc) return;
    mc->OpenMenu(MenuType::NoInternet);
    engine::Ref<MainMenu> self(this);
    if (auto* popup = mc->GetMenuAs<NoInternet>(MenuType::NoInternet))
      popup->continueBtnAction = [self] {
        if (MainMenu* home = self.get()) home->Go();
      };
    return;
  }
  Go();
}

void MainMenu::Go() {
  // One start per showing of the home screen, however many presses and continues.
  GameManager* gm = GameManager::Instance;
  // A missing GameManager also ends here, before the screen has been changed, so the player can
  // press again.
  if (_starting || !gm || gm->_gameStarted) return;
  // With a left panel, play begins about 0.7 seconds after this returns, so the events below go
  // out first. Without one, AfterSlide has already run by then.
  GameStartAction();
  const int level = gm->_currentLevel;
  FirebaseEventHandler::Send(AnalyticsEvent::go_to_battle, AnalyticParameter::current_level, level);
  // These flags add events to go_to_battle rather than replace it, and both can be sent for the
  // same start.
  if (gm->startGameAfterNoRevive)
    FirebaseEventHandler::Send(AnalyticsEvent::quit_home_startGame, AnalyticParameter::current_level, level);
  if (gm->startGameAfterExit)
    FirebaseEventHandler::Send(AnalyticsEvent::exit_home_startGame, AnalyticParameter::current_level, level);
}

void MainMenu::GameStartAction() {
  GameManager* gm = GameManager::Instance;
  _starting = true;
  // Fetched outside the try block because the slide that leads to AfterSlide needs it even after
  // an exception.
  ui::RectTransform* left = _leftSideUi.get();
  try {
    if (ui::Button* play = _playBtn.get()) play->interactable = false;
    if (MenuController* mc = MenuController::Instance()) mc->backBtnDisabled = true;
    if (auto* bg = world().FindObjectOfType<SetBgLocationOnGameStart>()) bg->MoveToSecondPosition();
    if (ui::RectTransform* bar = bottomUi.get()) {
      // The bar could be destroyed during the half second of the slide, so the completion checks a
      // Ref before touching it.
      engine::Ref<ui::RectTransform> ref(bar);
      ui::UITweens::DOAnchorPosY(*bar, -600, 0.5f).OnComplete([ref] {
        if (ref) ref->gameObject().SetActive(false);
      });
    }
    Fade(GroupOf(_playBtn.get()), 0.2f);
    Fade(_levelTextCanvasGroup.get(), 0.5f);
    SlideY(_topUi, 200, 0.5f);
    if (ui::Button* settings = _settingsBtn.get()) ui::UITweens::DOAnchorPosY(*settings->rectTransform(), 200, 0.5f);
    if (ui::RectTransform* right = _rightSideUi.get()) ui::UITweens::DOAnchorPosX(*right, 300, 0.7f);
    if (HomeUpgraedFadeOut* rows = hufo.get()) rows->DisableHomeBtns();
    if (MenuController* mc = MenuController::Instance())
      if (auto* revive = mc->GetMenuAs<ReviveMenu>(MenuType::Revive)) revive->reviveDone = false;
    // Saturating, so the count stays at its maximum instead of wrapping. CheckUpgradeVisibility
    // reads it: the first start takes it from 0 to 1, and the next showing can then reveal the
    // damage upgrade.
    GameData::SetGamePlayed(engine::SaturatingAdd(GameData::GamePlayed(), 1));
    // A boss stage left pending when the level-complete screen sent the player home
    // resumes with this run.
    if (RcPrefData::GoToHomeAfterLevelComplete()) {
      // Restored here so that the flag is in place before AfterSlide calls StartGame; the event is
      // raised only when a boss stage is really pending.
      gm->_bossLevelActive = GameData::IsBossLevelActive();
      if (gm->_bossLevelActive) EventHandler::InvokeBossLevelStarted(true);
    }
  } catch (const std::exception& e) {
    // A standard exception in the steps above is recorded and the start goes on. If it escaped,
    // _starting would stay true and the play button disabled, leaving the player stuck on this
    // screen.
    engine::CrashReporter::RecordException("MainMenu.GameStartAction", e);
  }
  engine::Ref<MainMenu> self(this);
  if (!left) {
    AfterSlide();
    return;
  }
  // This slide times the start of play. At 0.7 seconds it matches the right panel and outlasts the
  // 0.5 second moves, so lengthening another animation past 0.7 would let play begin before it
  // ends.
  ui::UITweens::DOAnchorPosX(*left, -300, 0.7f).OnComplete([self] {
    if (MainMenu* home = self.get()) home->AfterSlide();
  });
}

// The cannon is activated before StartGame so that it is present when the run begins, and the HUD
// replaces the home screen last. Each part is checked separately, so one that is missing does not
// hold back the others.
void MainMenu::AfterSlide() {
  if (MeteorSpawner* spawner = MeteorSpawner::Instance)
    if (Cannon* cannon = spawner->_cannon.get()) cannon->gameObject().SetActive(true);
  if (GameManager* gm = GameManager::Instance) gm->StartGame();
  if (MenuController* mc = MenuController::Instance()) mc->SwitchMenu(MenuType::Gameplay);
}

void MainMenu::ShowOnboardingPopup() {
  engine::GameObject* parent = _onboardingPopupParent.get();
  // An empty name or one with no registered template only logs a line, so the home screen carries
  // on without the popup.
  if (_onboardingPrefab.empty() || !world().HasTemplate(_onboardingPrefab)) {
    engine::Log::Info("home: no onboarding popup in this build");
    return;
  }
  // Falls back to the home screen's own object when no parent is set; the popup is then stretched
  // to fill whichever it got.
  engine::GameObject* popup = world().Instantiate(_onboardingPrefab, parent ? parent : &gameObject());
  if (auto* rt = popup ? popup->GetComponent<ui::RectTransform>() : nullptr) rt->Stretch();
  DisableParticalsOnMenuChange();
}

void MainMenu::ScaleInFireRate() {
  ui::RectTransform* button = _fireRateUpgrade.get();
  // Only a hidden button is revealed, so calling this again does not replay the animation.
  // CheckUpgradeVisibility is what hides it during the first games.
  if (!button || button->gameObject().activeSelf()) return;
  button->gameObject().SetActive(true);
  button->transform().SetLocalScale({0, 0});
  engine::Tweens().DOScale(button->transform(), 1.1f, 1).SetEase(engine::Ease::OutBack).SetUpdate(true);
}

void MainMenu::DisableParticalsOnMenuChange() {
  if (ui::RectTransform* particles = _particalOfFreeGift.get()) particles->gameObject().SetActive(false);
}

}  // namespace game
