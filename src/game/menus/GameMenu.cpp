/*
 * Runs the HUD shown during play: score, level bar, wave panel, powerup buttons, medal rewards,
 * touch input and the game's speed. While enabled it listens to EventHandler, and most handlers
 * copy session or saved values to the screen. UpdateLevelProgressBar also asks the session to move
 * the level on, so it is part of the game's rules and not just a redraw. Update picks the time
 * scale each frame, which is why HUD motion that must keep its pace uses unscaled time.
 * GameManager is reached through Session, which can return null, so callers check it.
 */
#include "game/menus/GameMenu.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/CoroutineWaits.h"
#include "engine/CrashReporter.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/FirebaseEventHandler.h"
#include "game/menus/MenuController.h"
#include "game/menus/kit/LabelPill.h"
#include "game/progression/ShopMenuScript.h"
#include "game/meteors/MeteorSpawner.h"
#include "game/meteors/WavePanelScript.h"
#include "game/outcome/ReviveMenu.h"
#include "game/powerups/PowerupsButtonsAnimate.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/session/RcPrefData.h"
#include "game/session/RunRules.h"
#include "game/session/Utils.h"
#include "game/tank/Cannon.h"
#include "game/tank/Missiles.h"
#include "platform/input/Input.h"
#include "render/Camera.h"
#include "render/Contrast.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace game {

// The stored number is clamped before the cast, so a damaged or outdated value still gives one of
// the two sides: 5 becomes 1 and -3 becomes 0.
PowerupsPos StoredPowerupSide() {
  return static_cast<PowerupsPos>(std::clamp(GameData::PowerupLocationInGame(), 0, 1));
}

namespace {

constexpr const char* kBossLabel = "Evil Bombster";
constexpr float kTopBarHiddenY = 340;

std::string LevelLabel(int level) { return "Lv. " + std::to_string(level); }

void SetActive(const engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* go = o.get()) go->SetActive(on);
}

void SetFill(ui::Image* image, float amount) {
  if (image) image->fillAmount = amount;
}

void SendLevelEvent(const std::string& name) {
  FirebaseEventHandler::LogEvent(name, AnalyticParameter::coin_count, GameData::Stars());
}

}  // namespace

// Prefers the reference taken in Awake or OnEnable and falls back to the current instance when
// that one is empty. Null is a normal result when no session exists.
GameManager* GameMenu::Session() const {
  if (GameManager* cached = gm.get()) return cached;
  return GameManager::Instance;
}

void GameMenu::Awake() {
  Menu::Awake();
  gm = GameManager::Instance;
}

void GameMenu::OnEnable() {
  // The session may not have existed yet when Awake ran, so it is looked up again.
  if (!gm) gm = GameManager::Instance;
  // Each of these four subscriptions has its match in OnDisable. One added here alone would pile
  // up with every reopening and go on calling a hidden HUD.
  EventHandler::UpdateLevelScore.Subscribe(this, &GameMenu::UpdateLevelProgress);
  EventHandler::BossLevelStarted.Subscribe(this, &GameMenu::OnBossLevelActive);
  EventHandler::UpdateStars.Subscribe(this, &GameMenu::UpdateStars);
  EventHandler::PauseAction.Subscribe(this, &GameMenu::SetData);
  OnButtonPressed(_settingsBtn.get(), [this] { OnSettingBtnPresssed(); });

  _bossLevelPlayed = false;
  // Tells the session that this is the first progress check since the HUD opened, not a level
  // finished in play. It is passed along until the first level-up clears it.
  _startFromHome = true;
  SetData(false);
  UpdateLevelProgress();
  AnimateInMenu();
  pPos = StoredPowerupSide();

  GameManager* session = Session();
  const int level = session ? session->_currentLevel : 1;
  // Only the first 25 levels are reported, for example started_lv_7, and none in ad test mode.
  if (level >= 1 && level <= 25 && !AdsManager::testMode) SendLevelEvent("started_lv_" + std::to_string(level));
  if (session) {
    // These flags ask for one start of the game, and that start has now happened. ExitMenu sets
    // the second one after its reload.
    session->startGameAfterNoRevive = false;
    session->startGameAfterExit = false;
  }
  // Starts from the tank's real state, so the first Update does not take a tank that was alive all
  // along for one just revived.
  _wasLiving = session && session->_PlayerIsLiving;

  try {
    CheckForWaveCompletePanel(true);
    StartCoroutine(UnlockReviveVideo());
    ChangeMenuAlpha(1);
    // The powerup tutorial is offered on level 2 and only until it has been shown once.
    // AnimateInMenu keeps the powerup buttons hidden until then.
    if (!GameData::PowerupIconTutorialShown() && level == 2 && RcPrefData::TutorialEnabled() && session)
      session->ShowTut(TutorialType::Powerup);
    StartCoroutine(UnlockBackKey());
  } catch (const std::exception& e) {
    engine::CrashReporter::RecordException("GameMenu.OnEnable", e);
  }
  // Placed after the try block so that the movement hint appears even if something above threw.
  // The first touch needs it, since hiding the hint is what sets off the first rocks.
  if (engine::GameObject* hint = handMovementOverlay.get()) hint->SetActive(true);
}

void GameMenu::OnDisable() {
  EventHandler::UpdateLevelScore.Unsubscribe(this, &GameMenu::UpdateLevelProgress);
  EventHandler::BossLevelStarted.Unsubscribe(this, &GameMenu::OnBossLevelActive);
  EventHandler::UpdateStars.Unsubscribe(this, &GameMenu::UpdateStars);
  EventHandler::PauseAction.Unsubscribe(this, &GameMenu::SetData);
}

void GameMenu::Update() {
  // Passing -1 means choose the speed from the current state of play.
  ManageTime(-1);
  // A level finished by bullets still in flight while the tank was dead was left
  // pending (the session ignores a level-up then); finish it once the tank lives again.
  GameManager* session = Session();
  const bool living = session && session->_PlayerIsLiving;
  if (living && !_wasLiving) UpdateLevelProgress();
  _wasLiving = living;
}

// --- Touch area ---

void GameMenu::TouchAreaPressed() {
  GameManager* session = Session();
  // A time scale of 0 means the game is paused, and touches must not start the gun beneath an open
  // screen.
  if (engine::Time::timeScale() == 0 || !session || !session->_gameStarted) return;
  if (Missiles* gun = session->_missiles.get()) gun->touchDownOn = true;
  if (Cannon* cannon = session->_cannon.get()) cannon->canMove = true;
  engine::GameObject* hint = handMovementOverlay.get();
  // The visible hint marks the first touch since the HUD opened. That touch hides it and, outside
  // a boss stage, releases the first bombs if the spawner is not yet active; later touches skip
  // this part.
  if (hint && hint->activeSelf()) {
    hint->SetActive(false);
    MeteorSpawner* spawner = MeteorSpawner::Instance;
    if (!GameData::IsBossLevelActive() && spawner && !spawner->meteorSpawnerActive) spawner->SpawnBombFromCluster();
  }
  EventHandler::InvokeTouchPressed();
}

void GameMenu::TouchAreaUnpressed() {
  GameManager* session = Session();
  if (engine::Time::timeScale() == 0 || !session || !session->_gameStarted) return;
  // The finger being lifted still counts in the frame it ends: only the last one stops.
  if (platform::Input::touchCount() != 1) return;
  if (Missiles* gun = session->_missiles.get()) gun->touchDownOn = false;
  if (Cannon* cannon = session->_cannon.get()) cannon->canMove = false;
}

// With any value but -1 it simply sets that time scale. With -1 it runs the slow motion rule: full
// speed while the tank moves and its gun can fire, half speed otherwise.
void GameMenu::ManageTime(int timescl) {
  if (timescl != -1) {
    engine::Time::SetTimeScale(static_cast<float>(timescl));
    return;
  }
  GameManager* session = Session();
  MenuController* mc = MenuController::Instance();
  // In these states something else owns the time scale: the tank is dead, the boss's defeat is
  // playing or the powerup tutorial is up. Setting it here every frame would undo their value.
  if (!session || !session->_PlayerIsLiving || session->_bossDefeatedSequenceRunning || session->powerupTutActive)
    return;
  if (!mc || mc->GetCurrentMenu() != MenuType::Gameplay) return;
  const Cannon* cannon = session->_cannon.get();
  const Missiles* gun = session->_missiles.get();
  const float scale = engine::Time::timeScale();
  if (cannon && cannon->_isMoving && gun && gun->_canFire) {
    if (scale != 1) engine::Time::SetTimeScale(1);
  } else if (scale == 1) {
    // Only a scale of exactly 1 is slowed, so this branch leaves a pause at 0 alone and does not
    // keep setting 0.5 again.
    engine::Time::SetTimeScale(0.5f);
  }
}

// --- Score, level label and progress ---

void GameMenu::SetData(bool /*paused*/) {
  if (ui::Text* stars = _startCount.get()) stars->text = Utils::ConvertNumber(GameData::Stars());
  // The peak of the score's pulse, 5 percent above its present size: from a scale of 1 it is 1.05.
  // It has to be set before PulseScore below, which grows the text to it.
  if (ui::Text* score = scoreText.get()) increasedTextScale = score->transform().localScale() * 1.05f;
  // Treats a pause as lifting the finger, so the gun and the tank do not carry on from a touch
  // that a dialog has taken over.
  TouchAreaUnpressed();
  ResetPowerupScale();
  PulseScore();
}

void GameMenu::PulseScore() {
  ui::Text* score = scoreText.get();
  if (!score) return;
  GameManager* session = Session();
  score->text = Utils::ConvertNumber(session ? session->currentLevelScore : 0);
  auto& tweens = engine::Tweens();
  tweens.Kill(score);
  // The sequence is filed under the text and its steps under the transform, so both are killed.
  // Otherwise a quick run of hits would leave old pulses pulling at the same scale.
  tweens.Kill(score->transform());
  engine::Sequence pulse = tweens.NewSequence();
  pulse.Append(tweens.DOScale(score->transform(), increasedTextScale, 0.2f).SetEase(engine::Ease::Linear))
      .Append(tweens.DOScale(score->transform(), 1.0f, 0.2f).SetEase(engine::Ease::Linear))
      .SetTarget(score);
}

void GameMenu::UpdateLevelProgress() {
  PulseScore();
  UpdateLevelProgressBar();
}

void GameMenu::SetLevelBarToZero() {
  if (ui::Slider* bar = _levelProgressBar.get()) bar->SetValue(0);
}

// Asks the session what the latest progress means and draws the result. In a boss stage the bar
// shows the boss's health as a fraction of 1; in a normal level it shows bombs destroyed out of
// the level's target. Both share one slider, so the label, tint and maximum have to change
// together.
void GameMenu::UpdateLevelProgressBar() {
  GameManager* session = Session();
  if (!session) return;
  const LevelDecision d = session->AdvanceLevelProgress(_startFromHome, _bossLevelPlayed);
  // The session's answer is kept and handed back on the next call, so it can tell whether this
  // level's boss stage has been played.
  _bossLevelPlayed = d.bossStagePlayed;
  ui::Slider* bar = _levelProgressBar.get();
  ui::Text* label = _presentLevel.get();
  auto setLabel = [label](const std::string& s) {
    if (label) label->text = s;
  };
  auto setBar = [bar](float value) {
    if (bar) bar->SetValue(value);
  };
  auto setBarMax = [bar](float value) {
    if (bar) bar->SetMaxValue(value);
  };
  switch (d.step) {
    case LevelStep::BossStageStarts:
    case LevelStep::BossStage:
      // The boss's health left, a fraction on a bar whose maximum is 1.
      setLabel(kBossLabel);
      TintLevelBar(kBossBarTint);
      setBar(session->_currentBossHealthPercentage);
      return;
    case LevelStep::BossStageEntered:
      // The boss has just arrived: the bar changes to a maximum of 1 and starts full. Later
      // updates take the BossStage case and set only the value, relying on this maximum.
      setLabel(kBossLabel);
      PunchLevelLabel();
      TintLevelBar(kBossBarTint);
      setBarMax(1);
      setBar(1);
      return;
    default:
      break;
  }
  TintLevelBar(_levelBarTint);
  const int target = session->BombForLevel;
  // Set before the value, because a boss stage leaves the maximum at 1. A target of 0 or less is
  // replaced by 1 so that the bar keeps a real range.
  setBarMax(static_cast<float>(target > 0 ? target : 1));
  if (d.step == LevelStep::LevelUp) {
    _startFromHome = false;
    PunchLevelLabel();
  }
  setLabel(LevelLabel(session->_currentLevel));
  // A level cleared while the tank is dead stays full until it lives again (see Update).
  if (d.step == LevelStep::InProgress) {
    // With a target of 40 and 12 bombs destroyed the bar stands at 12 of 40. If the level was
    // cleared while the tank was dead it stands at 40, and after a level-up it goes back to 0.
    setBar(static_cast<float>(session->BombDestroyed));
  } else {
    setBar(d.step == LevelStep::ClearedWhileDead ? static_cast<float>(target) : 0);
  }
}

void GameMenu::PunchLevelLabel() {
  ui::Text* label = _presentLevel.get();
  if (!label) return;
  engine::Transform& t = label->transform();
  auto& tweens = engine::Tweens();
  // Completes a punch still running instead of just stopping it, so the new one starts from the
  // resting size and not from the middle of a swing.
  tweens.Kill(t, true);
  tweens.DOPunchScale(t, {0.2f, 0.2f}, 0.3f, 10, 1).SetUpdate(true).OnComplete([ref = engine::Ref<ui::Text>(label)] {
    if (ui::Text* l = ref.get()) l->transform().SetLocalScale({1, 1});
  });
}

void GameMenu::OnBossLevelActive(bool active) {
  // The start of a boss stage needs nothing here, since the progress update finds it through the
  // session's decision. Only the end is handled: the stage is marked as played and progress is
  // checked again, so the level can move on.
  if (active) return;
  _bossLevelPlayed = true;
  UpdateLevelProgress();
}

// --- Wave panel ---

void GameMenu::CheckForWaveCompletePanel(bool levelStartCalled) {
  GameManager* session = Session();
  WavePanelScript* panel = _wavePanelScript.get();
  if (!session || !panel || !RcPrefData::ShowWaves() || session->_bossLevelActive) return;
  const int level = session->_currentLevel;
  // Levels up to 10 have 2 waves, 11 to 20 have 4, and later ones 6.
  const int waves = level <= 10 ? 2 : level <= 20 ? 4 : 6;
  auto show = [panel, waves](int completed) {
    panel->totalWaves = waves;
    panel->completedWaves = completed;
    // Re-activating restarts its animation.
    panel->gameObject().SetActive(false);
    panel->gameObject().SetActive(true);
  };
  if (levelStartCalled) {
    show(0);
    return;
  }
  const int destroyed = session->BombDestroyed;
  const int q = session->BombForLevel / waves;
  // With fewer bombs than waves the share is 0, and the remainder below would divide by zero.
  if (q <= 0) return;
  // With 40 bombs in 4 waves a share is 10, so the panel shows at 10, 20 and 30. At 40 the
  // quotient is 4, above waves - 1, and it stays hidden because that bomb ends the level.
  if (destroyed % q == 0 && destroyed / q >= 1 && destroyed / q <= waves - 1) show(destroyed / q);
}

// --- Counters, colours, alpha ---

void GameMenu::UpdateStars(int /*stars*/) {
  if (ui::Text* stars = _startCount.get()) stars->text = Utils::ConvertNumber(GameData::Stars());
}

void GameMenu::UpdateCannonHealthBar(int val) {
  ui::Slider* bar = _cannonHealthBar.get();
  if (!bar) return;
  // The maximum is read again on each call, so the bar follows a change in the tank's full health,
  // and it is set before the value that depends on it.
  bar->SetMaxValue(static_cast<float>(GameManager::MaxHealth()));
  bar->SetValue(static_cast<float>(val));
}

// Gives the star icon's place in world space, so things in the game world can fly to an icon on
// the canvas. Without a rect or a main camera it returns the icon's own position, and without an
// icon the zero vector.
engine::Vec2 GameMenu::GetStarLocation() const {
  engine::GameObject* icon = _starIcon.get();
  if (!icon) return {};
  auto* rect = icon->GetComponent<ui::RectTransform>();
  render::Camera* camera = render::Camera::main();
  if (!rect || !camera) return icon->transform().position();
  return camera->ScreenToWorldPoint(rect->ScreenCenter());
}

void GameMenu::ChangeMenuAlpha(float val) {
  if (auto* group = gameObject().GetComponent<ui::CanvasGroup>()) group->alpha = val;
}

void GameMenu::SetUiCol(engine::Color col) {
  // The tinted texts sit on dark pills; the tint is lightened where it would not read on them.
  const engine::Color text = render::Contrast::ReadableOn(col, kit::LabelPill::kFill);
  if (ui::Text* label = _presentLevel.get()) label->color = text;
  if (ui::Text* name = _cannonName.get()) name->color = text;
  // The counter's children are found by index: 0 is the icon, used by FlyMedals, and 1 is the
  // number. Reordering them in the scene breaks both.
  if (engine::GameObject* medals = _medalsCountParent.get())
    if (engine::GameObject* count = medals->GetChild(1))
      if (auto* number = count->GetComponent<ui::Text>()) number->color = text;
  // Remembered even during a boss stage, when the bar keeps the boss tint. The next normal
  // progress update then paints the new colour.
  _levelBarTint = col;
  const GameManager* session = Session();
  TintLevelBar(session && session->_bossLevelActive ? kBossBarTint : col);
}

void GameMenu::TintLevelBar(engine::Color tint) {
  if (ui::Slider* bar = _levelProgressBar.get())
    if (ui::RectTransform* fill = bar->fillRect.get())
      if (auto* image = fill->gameObject().GetComponent<ui::Image>()) image->color = tint;
}

// Lifts the lock that AnimateInMenu puts on the top bar while the tutorial is active.
void GameMenu::EnableTopUiInteraction() {
  if (ui::RectTransform* top = _topui.get())
    if (auto* group = top->gameObject().GetComponent<ui::CanvasGroup>()) group->interactable = true;
}

// Lends the tutorial the HUD parts it points at. The results are plain pointers into this HUD, and
// one comes back null if its field is not set.
void GameMenu::GetReferanceForTutorial(ui::CanvasGroup*& canvasGroup, ui::RectTransform*& tankBullets,
                                       ui::RectTransform*& tankHealth, ui::RectTransform*& bulletDamage) const {
  canvasGroup = _powerups.get();
  tankBullets = _tankbullets.get();
  tankHealth = _tankHealth.get();
  bulletDamage = _bulletDamage.get();
}

void GameMenu::EnableHandMovementPanel() {
  if (engine::GameObject* hint = handMovementOverlay.get()) hint->SetActive(true);
  // With the flag off, the touch that hides the hint may release bombs again; see
  // TouchAreaPressed.
  GameData::SetIsBossLevelActive(false);
}

// --- Powerup buttons ---

void GameMenu::AnimateInMenu() {
  // Starts the top bar 340 units above its resting place; the tween at the end brings it down to 0
  // in half a second.
  if (ui::RectTransform* top = _topui.get()) top->anchoredPosition = {0, kTopBarHiddenY};
  pPos = StoredPowerupSide();
  GameManager* session = Session();
  const bool tutorial = session && session->tutorialIsActive;
  // The powerup buttons stay hidden during the tutorial and until their own tutorial has been
  // shown; EnablePowerups brings them in later. If tutorials are switched off remotely, they
  // appear at once.
  if ((tutorial || !GameData::PowerupIconTutorialShown()) && RcPrefData::TutorialEnabled()) {
    SetActive(_rightPowerupParent, false);
    SetActive(_leftPowerupParent, false);
    SetActive(_bottomPowerupParent, false);
    if (tutorial)
      if (ui::RectTransform* top = _topui.get())
        if (auto* group = top->gameObject().GetComponent<ui::CanvasGroup>()) group->interactable = false;
  } else {
    ApplyPowerupSide();
  }
  if (ui::RectTransform* top = _topui.get()) {
    engine::Tweens()
        .To<engine::Vec2>(
            top, [top] { return top->anchoredPosition; }, [top](engine::Vec2 p) { top->anchoredPosition = p; },
            engine::Vec2{0, 0}, 0.5f)
        .SetUpdate(true);
  }
}

void GameMenu::EnablePowerups() {
  pPos = StoredPowerupSide();
  ApplyPowerupSide();
}

// Shows the powerup column on the chosen side, hides the other holders and points
// powerupsButtonsAnimate at the visible one. Timer fills and icon punches go through that pointer,
// so a change of side must pass through here, or they would play on a hidden column.
void GameMenu::ApplyPowerupSide() {
  engine::Ref<engine::GameObject> shown;
  if (pPos == PowerupsPos::Right) {
    shown = _rightPowerupParent;
    SetActive(_rightPowerupParent, true);
    SetActive(_leftPowerupParent, false);
  } else if (pPos == PowerupsPos::Left) {
    shown = _leftPowerupParent;
    SetActive(_leftPowerupParent, true);
    SetActive(_rightPowerupParent, false);
  } else {
    return;
  }
  SetActive(_bottomPowerupParent, false);
  if (engine::GameObject* holder = shown.get()) powerupsButtonsAnimate = holder->GetComponent<PowerupsButtonsAnimate>();
}

void GameMenu::PowerupUiTimers(float freezeTime, float invicibleTime, float bulletsTime) {
  PowerupsButtonsAnimate* holder = powerupsButtonsAnimate.get();
  if (!holder) return;
  // The arguments go in unchanged as fill amounts, so callers pass fractions and not seconds;
  // ResetPowerupIcons clears all three with 0.
  SetFill(holder->GetFreezePowerup(), freezeTime);
  SetFill(holder->GetShieldPowerup(), invicibleTime);
  SetFill(holder->GetMissilePowerup(), bulletsTime);
}

void GameMenu::ResetPowerupIcons() { PowerupUiTimers(0, 0, 0); }

void GameMenu::ResetPowerupScale() {
  PowerupsButtonsAnimate* holder = powerupsButtonsAnimate.get();
  if (!holder) return;
  for (ui::Image* overlay : {holder->GetFreezePowerup(), holder->GetMissilePowerup(), holder->GetShieldPowerup()})
    if (overlay) overlay->transform().SetLocalScale({1, 1});
}

void GameMenu::AnimatePowerupIcon(PowerupType type) {
  PowerupsButtonsAnimate* holder = powerupsButtonsAnimate.get();
  if (!holder) return;
  ui::Image* overlay = nullptr;
  switch (type) {
    case PowerupType::Shield: overlay = holder->GetShieldPowerup(); break;
    case PowerupType::powerMissiles: overlay = holder->GetMissilePowerup(); break;
    case PowerupType::freeze: overlay = holder->GetFreezePowerup(); break;
    default: return;
  }
  // The overlay is a child of its button, and it is the button that gets the punch, so icon and
  // overlay move as one.
  if (!overlay || !overlay->gameObject().parent()) return;
  engine::Transform& button = overlay->gameObject().parent()->transform();
  // Finishes an earlier punch first, so quick repeated use does not build up the button's scale.
  engine::Tweens().Kill(button, true);
  engine::Ref<engine::GameObject> ref(&button.gameObject());
  engine::Tweens().DOPunchScale(button, {0.4f, 0.4f}, 0.5f, 10, 1).OnComplete([ref] {
    if (engine::GameObject* go = ref.get()) go->transform().SetLocalScale({1, 1});
  });
}

// --- Settings, upgrade, focus ---

void GameMenu::OnSettingBtnPresssed() {
  GameManager* session = Session();
  // A dead tank or a running boss defeat has its own sequence, and a pause screen opened on top
  // would stop it halfway.
  if (!session || !session->_PlayerIsLiving || session->_bossDefeatedSequenceRunning) return;
  if (MenuController* mc = MenuController::Instance()) mc->OpenMenu(MenuType::Home);
  // Sent before time stops: SetData answers it with TouchAreaUnpressed, which ignores calls once
  // the time scale is 0, so in the other order the gun would stay on.
  EventHandler::InvokePauseAction(true);
  EventHandler::InvokeSettingOpenAction(true);
  engine::Time::SetTimeScale(0);
}

// The back key does nothing in the tutorial. If the level complete screen is showing, the key is
// passed on to its action; otherwise it pauses like the settings button.
void GameMenu::OnBackKey() {
  GameManager* session = Session();
  if (session && session->tutorialIsActive) return;
  MenuController* mc = MenuController::Instance();
  const Menu* complete = mc ? mc->GetMenu(MenuType::LevelComplete) : nullptr;
  if (complete && complete->gameObject().activeInHierarchy()) {
    mc->RunBackAction(MenuType::LevelComplete);
    return;
  }
  OnSettingBtnPresssed();
}

void GameMenu::OnClickUpgradeBtn() {
  GameManager* session = Session();
  if (!session || !session->_PlayerIsLiving || session->_bossDefeatedSequenceRunning) return;
  engine::Time::SetTimeScale(0);
  EventHandler::InvokePauseAction(true);
  ShopMenuScript::Open(1);
}

void GameMenu::PauseOnFocusChange() {
  MenuController* mc = MenuController::Instance();
  if (!mc || mc->GetCurrentMenu() != MenuType::Gameplay || !RcPrefData::PauseAfterFocusOut()) return;
  AdsManager* ads = AdsManager::Instance();
  // A full-screen ad takes the focus too, and must not leave the pause screen waiting behind it.
  if (ads && ads->isAdShowing) return;
  OnSettingBtnPresssed();
}

void GameMenu::OnApplicationPause(bool /*paused*/) { PauseOnFocusChange(); }

// --- Medal collection ---

void GameMenu::StartCollectingMeds(std::function<void()> callback) {
  // A negative or absurd remote amount falls back to the default.
  int reward = RcPrefData::MedalsRewardCount();
  if (reward < 0 || reward > kMaxMedalsReward) reward = kDefaultMedalsReward;
  StartCoroutine(MedalCollection(reward, std::move(callback)));
}

// Plays the medal reward on unscaled time, so it runs while the game is slowed or stopped. The
// counter fades in at 0 s, medals fly at 1.0 s, the counter fades out at 1.8 s and the callback
// comes at 2.6 s. Missing HUD parts skip their step but not the waits, so the callback still runs.
engine::Coroutine GameMenu::MedalCollection(int medals, std::function<void()> callback) {
  // The reward is stored before the first wait, so an animation cut short does not lose it. The
  // saturating sum stops at the type's limit instead of wrapping round to a negative count.
  GameData::SetMedals(engine::SaturatingAdd(GameData::Medals(), medals));
  engine::GameObject* counter = _medalsCountParent.get();
  ui::CanvasGroup* group = counter ? counter->GetComponent<ui::CanvasGroup>() : nullptr;
  auto& tweens = engine::Tweens();
  auto fade = [&tweens](ui::CanvasGroup* g, float from, float to, float seconds) {
    g->alpha = from;
    return tweens.To<float>(g, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, to, seconds).SetUpdate(true);
  };
  if (counter) {
    counter->SetActive(true);
    if (engine::GameObject* count = counter->GetChild(1))
      if (auto* text = count->GetComponent<ui::Text>())
        text->text = Utils::ConvertNumber(GameData::Medals());
    if (group) fade(group, 0, 1, 0.2f);
  }
  co_await engine::WaitForSecondsRealtime(0.2f);
  co_await engine::WaitForSecondsRealtime(0.8f);
  // About half as many medals fly as were won: 10 gives 5 and 7 gives 3. A single medal would give
  // 0, so the flight is skipped.
  if (medals > 1) FlyMedals(medals / 2);
  co_await engine::WaitForSecondsRealtime(0.8f);
  if (counter && group) {
    engine::Ref<engine::GameObject> ref(counter);
    fade(group, 1, 0, 0.15f).OnComplete([ref] {
      if (engine::GameObject* go = ref.get()) go->SetActive(false);
    });
  }
  co_await engine::WaitForSecondsRealtime(0.8f);
  if (callback) callback();
}

void GameMenu::FlyMedals(int count) {
  auto* hud = gameObject().GetComponent<ui::RectTransform>();
  engine::GameObject* counter = _medalsCountParent.get();
  engine::GameObject* iconObject = counter ? counter->GetChild(0) : nullptr;
  if (!hud || !iconObject) return;
  auto* icon = iconObject->GetComponent<ui::RectTransform>();
  if (!icon) return;
  const engine::Rect area = hud->rect();
  const float w = area.w, h = area.h;
  // Caps the number of objects made at once, since a large reward would otherwise create hundreds.
  count = count < kMaxFlyingMedals ? count : kMaxFlyingMedals;
  auto& tweens = engine::Tweens();
  for (int i = 0; i < count; ++i) {
    engine::GameObject* medal = world().Instantiate(_medalPrefab, &gameObject());
    // A prefab that fails once would fail for the rest as well, so the loop ends here.
    if (!medal) return;
    auto* rect = medal->GetComponent<ui::RectTransform>();
    if (!rect) continue;
    // Random start measured from the HUD's centre, at least 30 in from the sides and 200 from the
    // top and bottom. On a HUD of 1080 by 1920 that is x from -510 to 510 and y from -760 to 760.
    const engine::Vec2 start{engine::Random::Range(30 - w / 2, w / 2 - 30), engine::Random::Range(200 - h / 2, h / 2 - 200)};
    rect->anchoredPosition = start;
    medal->transform().SetLocalScale({1.5f, 1.5f});
    ui::CanvasGroup* group = medal->GetComponent<ui::CanvasGroup>();
    if (!group) group = medal->AddComponent<ui::CanvasGroup>();
    // The icon's centre in the HUD's own coordinates (the HUD fills its canvas).
    engine::Vec2 target{};
    hud->ScreenPointToLocal(icon->ScreenCenter(), target);
    // Subtracting the rect's centre turns the local point into an offset from the middle, the same
    // measure the start position uses.
    target = target - area.Center();
    engine::Ref<engine::GameObject> ref(medal);
    group->alpha = 0;
    tweens.To<float>(group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1, 0.1f)
        .SetUpdate(true)
        .OnComplete([ref, rect, target] {
          // The medal may have been destroyed during its fade in, for instance with the HUD. The
          // check protects rect as well, since that component lives on the medal.
          engine::GameObject* go = ref.get();
          if (!go) return;
          auto& tw = engine::Tweens();
          tw.DOScale(go->transform(), 1.0f, 0.4f).SetUpdate(true);
          // The flight lasts 0.7 s and the shrink 0.4 s, so the medal has its final size before it
          // arrives. Destroying it belongs to the flight, the longer of the two.
          tw.To<engine::Vec2>(
                go, [rect] { return rect->anchoredPosition; }, [rect](engine::Vec2 p) { rect->anchoredPosition = p; },
                target, 0.7f)
              .SetEase(engine::Ease::OutSine)
              .SetUpdate(true)
              .OnComplete([ref] {
                if (engine::GameObject* g = ref.get()) g->world().Destroy(g);
              });
        });
  }
}

// --- Timed unlocks ---

engine::Coroutine GameMenu::UnlockReviveVideo() {
  // Counted in real time from the HUD's opening, so slow motion does not stretch the wait. After 7
  // seconds the revive screen may offer its video.
  co_await engine::WaitForSecondsRealtime(7.0f);
  if (MenuController* mc = MenuController::Instance())
    if (auto* revive = mc->GetMenuAs<ReviveMenu>(MenuType::Revive)) revive->reviveWithVid = true;
}

engine::Coroutine GameMenu::UnlockBackKey() {
  // The back key is released shortly after the HUD opens, so a press meant for the screen before
  // it does not pause the new run at once.
  co_await engine::WaitForSecondsRealtime(0.8f);
  if (MenuController* mc = MenuController::Instance()) mc->backBtnDisabled = false;
}

}  // namespace game
