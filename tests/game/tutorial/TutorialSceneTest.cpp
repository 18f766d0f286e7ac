// The three tutorials as the scene builds them: what each writes to the store, what it
// says and when, how skip, the attack button, a touch, a powerup use and an upgrade move
// it on, and what hiding it early leaves behind.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/menus/GameMenu.h"
#include "game/menus/MenuController.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "game/session/GameManager.h"
#include "game/session/RcPrefData.h"
#include "game/tutorial/SwipeTut.h"
#include "game/tutorial/TutorialCharacter.h"
#include "game/tutorial/TutorialPanel.h"
#include "support/SceneFixture.h"
#include "ui/CanvasGroup.h"
#include "ui/EventSystem.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace game::test {
namespace {

// The intro's first line, 37 characters long; the skip test compares the cut text with its
// beginning.
constexpr const char* kLine1 = "HELLO WARRIOR! THE BATTLEFIELD AWAITS";

// Builds the real gameplay scene and drives it frame by frame. Load has to come first in each
// test, since the pointers below are null until it has run.
class TutorialScene : public testing::Test {
 protected:
  // `tutorials`: the remote switch; the intro is marked done unless `intro` is set.
  void Load(bool tutorials, bool intro) {
    // Both settings go in before the scene loads, because they decide what it does as it starts:
    // with the switch off there is no panel, and turning it on later does not bring one back.
    RcPrefData::SetTutorialEnabled(tutorials);
    GameData::SetMovementTutorialShown(!intro);
    scene.world.LoadSceneImmediate(GameplayScene::kBuildIndex);
    scene.Step();
    gm = GameManager::Instance;
    ASSERT_NE(gm, nullptr);
    MenuController* mc = MenuController::Instance();
    ASSERT_NE(mc, nullptr);
    // May be null. Showing takes that as not showing, but the helpers that read the character or
    // the powerup row dereference it and need a scene loaded with the tutorials on.
    panel = mc->GetTutorialPanel();
    hud = mc->GetMenuAs<GameMenu>(MenuType::Gameplay);
  }
  bool Showing() const { return panel && panel->gameObject().activeInHierarchy(); }
  TutorialCharacter& Character() const { return *panel->_tc.get(); }
  std::string Said() const { return Character()._messagetext.get()->text; }
  // Steps until the character says `line` in full (at most `limit` seconds).
  bool StepUntilSaid(const std::string& line, float limit = 8) {
    // Compares before stepping, so a line already on screen succeeds without using a frame. The
    // whole text has to match, so a line that is still being typed does not count.
    for (float t = 0; t < limit; t += SceneWorld::kFrame) {
      if (Said() == line) return true;
      scene.Step();
    }
    return false;
  }
  bool StepUntil(const std::function<bool()>& done, float limit) {
    for (float t = 0; t < limit; t += SceneWorld::kFrame) {
      if (done()) return true;
      scene.Step();
    }
    // One more look after the last step, so a condition that comes true on the final frame still
    // counts.
    return done();
  }
  bool Shown(const engine::GameObject* part) const { return part && part->activeInHierarchy(); }
  // A top bar without a canvas group counts as not taking touches.
  bool TopBarTakesTouches() const {
    const auto* group = hud->_topui.get()->gameObject().GetComponent<ui::CanvasGroup>();
    return group && group->interactable;
  }
  // Starts the powerup tutorial the way the level-2 HUD does.
  void StartPowerupTutorial() {
    // The flag is cleared first so that the tutorial counts as not yet shown; the test can then
    // see it being written again. The closing step lets the request take effect.
    GameData::SetPowerupIconTutorialShown(false);
    gm->_currentLevel = 2;
    gm->ShowTut(TutorialType::Powerup);
    scene.Step();
  }
  float RowY() const { return panel->_bottomPowerupParent.get()->anchoredPosition.y; }

  SceneWorld scene{1};
  GameManager* gm = nullptr;
  TutorialPanel* panel = nullptr;
  GameMenu* hud = nullptr;
};

// Follows the intro along its whole path: three spoken lines, the attack button, the movement
// line, a touch, two closing lines, then the panel hides. Each stage is awaited before the next
// input is sent, since the button and the touch only mean something at their own stage.
TEST_F(TutorialScene, IntroTalksThenTheAttackButtonStartsPlayAndTheFirstTouchEndsIt) {
  Load(true, true);
  ASSERT_TRUE(Showing());
  EXPECT_TRUE(GameData::MovementTutorialShown()) << "written as the intro starts";
  EXPECT_TRUE(gm->tutorialIsActive);
  // Together with the frame Load has stepped this stays under the 0.4 s wait, so the character
  // must still be hidden.
  scene.StepSeconds(0.3f);
  EXPECT_FALSE(Shown(&Character().gameObject())) << "the character waits 0.4 s";
  ASSERT_TRUE(StepUntilSaid(kLine1, 3));
  EXPECT_TRUE(Shown(&panel->_bg.get()->gameObject()));
  // Each line stays 4 s: the second is still not there 3.5 s after the first.
  scene.StepSeconds(3.5f);
  EXPECT_EQ(Said(), kLine1);
  ASSERT_TRUE(StepUntilSaid("OUR BASE HAS BEEN INVADED!", 2));
  ASSERT_TRUE(StepUntilSaid("TAP ON THE ATTACK BUTTON TO START THE GAME", 6));
  // The last line is complete but the button is not there yet; it comes only after the line has
  // had its time on screen.
  EXPECT_FALSE(panel->AttackButtonShown());
  ASSERT_TRUE(StepUntil([&] { return panel->AttackButtonShown(); }, 5));
  EXPECT_FALSE(gm->_gameStarted);

  EXPECT_EQ(ui::EventSystem::Current()->Tap(TutorialPanel::kAttackButton), ui::TapResult::Tapped);
  scene.StepSeconds(0.8f);  // the home screen slides away for 0.7 s first
  EXPECT_TRUE(gm->_gameStarted) << "the attack button starts the run";
  EXPECT_EQ(MenuController::Instance()->GetCurrentMenu(), MenuType::Gameplay);
  EXPECT_FALSE(panel->AttackButtonShown());
  EXPECT_FALSE(Shown(&panel->_bg.get()->gameObject()));
  ASSERT_TRUE(StepUntilSaid("MOVE THE TANK WITH YOUR FINGER", 3));
  EXPECT_FALSE(Shown(&Character()._skipBtn.get()->gameObject())) << "no skip for the movement line";
  EXPECT_FALSE(TopBarTakesTouches()) << "the HUD's top bar waits for the tutorial";

  // Two presses with no frame between them: the second must not move the talk on again or restart
  // the delay.
  EventHandler::InvokeTouchPressed();
  EventHandler::InvokeTouchPressed();  // later touches are ignored
  // Just short of the 0.8 s delay, so the old line must still stand; the next wait then sees it
  // replaced.
  scene.StepSeconds(0.7f);
  EXPECT_EQ(Said(), "MOVE THE TANK WITH YOUR FINGER") << "0.8 s after the touch";
  ASSERT_TRUE(StepUntilSaid("GREAT WORK", 2));
  ASSERT_TRUE(StepUntilSaid("SHOT DOWN ALL THE BOMBS", 3));
  ASSERT_TRUE(StepUntil([&] { return !Showing(); }, 5));
  EXPECT_TRUE(TopBarTakesTouches());
  EXPECT_FALSE(gm->tutorialIsActive);
}

TEST_F(TutorialScene, SkipCutsOnlyTheLineBeingTypedAndLeavesItShort) {
  Load(true, true);
  // Waits for five characters so that the skip lands in the middle of the typing, with 32 of the
  // 37 still to come at most.
  ASSERT_TRUE(StepUntil([&] { return Said().size() >= 5; }, 3));
  EXPECT_EQ(ui::EventSystem::Current()->Tap(TutorialPanel::kSkipButton), ui::TapResult::Tapped);
  scene.Step();
  const std::string cut = Said();
  // A skip that filled in the rest of the line would fail here, and one that changed the typed
  // text would fail the prefix check below.
  EXPECT_LT(cut.size(), std::string(kLine1).size());
  EXPECT_EQ(cut, std::string(kLine1).substr(0, cut.size()));
  // The next line follows at once and is typed to its end: skip held for one line only.
  ASSERT_TRUE(StepUntilSaid("OUR BASE HAS BEEN INVADED!", 2));
}

TEST_F(TutorialScene, WithTheSwitchOffThereIsNoPanelAndALateSwitchShowsNothing) {
  // The intro is left not done, so its flag starts out false and a stray write would show.
  Load(false, true);
  scene.Step();
  EXPECT_EQ(MenuController::Instance()->GetTutorialPanel(), nullptr);
  EXPECT_FALSE(GameData::MovementTutorialShown());
  // A remote config answering late turns the switch on after the panel has gone.
  RcPrefData::SetTutorialEnabled(true);
  // Without a panel the request must do nothing: marking the tutorial active or shown would leave
  // a state that no panel could ever end.
  gm->ShowTut(TutorialType::Intro);
  scene.Step();
  EXPECT_FALSE(gm->tutorialIsActive);
  EXPECT_FALSE(GameData::MovementTutorialShown());
}

// When the player uses a powerup, measured against the typing of the message.
enum class PowerupPress { Never, DuringTheMessage, AfterTheMessage };

// One moment of pressing and the state expected at the end; both flags are expectations, not
// inputs.
struct PowerupCase {
  const char* name;
  PowerupPress press;
  bool pointerStays;  // the pointer at the buttons is up at the end
  bool panelStays;
};

class PowerupTutorial : public TutorialScene, public testing::WithParamInterface<PowerupCase> {};

// Whenever the powerup is used, or if it never is, the tutorial must end its hold: time runs
// again, the row is back in place and both active flags are cleared. Only what remains on screen
// differs between the cases.
TEST_P(PowerupTutorial, HoldsTheGameThenSettlesTheRowWhateverThePlayerDoes) {
  const PowerupCase& c = GetParam();
  Load(true, false);
  StartPowerupTutorial();
  ASSERT_TRUE(Showing());
  EXPECT_TRUE(GameData::PowerupIconTutorialShown());
  EXPECT_TRUE(gm->powerupTutActive);
  EXPECT_FLOAT_EQ(RowY(), TutorialPanel::kRowHiddenY);
  // Three characters show that the message is under way but not finished, which is the moment the
  // early press needs.
  ASSERT_TRUE(StepUntil([&] { return Said().size() >= 3; }, 2));
  // The line is still typed to its end at time scale 0, so the message cannot depend on scaled
  // time.
  EXPECT_EQ(engine::Time::timeScale(), 0) << "the game holds while the message plays";
  if (c.press == PowerupPress::DuringTheMessage) EventHandler::InvokePowerupUsed();
  if (c.press != PowerupPress::DuringTheMessage) {
    ASSERT_TRUE(StepUntilSaid("USE THESE POWERUPS IN THE WAR", 3));
  }
  // After an early press 1.5 s is enough for things to settle. Otherwise 6 s lets the finished
  // message run out and the pointer appear, which the late press needs.
  scene.StepSeconds(c.press == PowerupPress::DuringTheMessage ? 1.5f : 6);
  if (c.press == PowerupPress::AfterTheMessage) {
    EXPECT_TRUE(Shown(&panel->_powerupTut.get()->gameObject()));
    EventHandler::InvokePowerupUsed();
    scene.StepSeconds(1);
  }
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), TutorialPanel::kAfterPowerupTimeScale);
  EXPECT_FLOAT_EQ(RowY(), TutorialPanel::kRowShownY);
  EXPECT_FALSE(gm->powerupTutActive);
  EXPECT_FALSE(gm->tutorialIsActive);
  EXPECT_EQ(Showing(), c.panelStays);
  // The panel is asked first, so the pointer counts only while the panel itself is showing.
  EXPECT_EQ(Showing() && Shown(&panel->_powerupTut.get()->gameObject()), c.pointerStays);
}

// Without a press the panel and its pointer stay up although the game runs again; either press
// takes both away.
INSTANTIATE_TEST_SUITE_P(Presses, PowerupTutorial,
                         testing::Values(PowerupCase{"Never", PowerupPress::Never, true, true},
                                         PowerupCase{"DuringTheMessage", PowerupPress::DuringTheMessage, false, false},
                                         PowerupCase{"AfterTheMessage", PowerupPress::AfterTheMessage, false, false}),
                         [](const testing::TestParamInfo<PowerupCase>& info) { return std::string(info.param.name); });

TEST_F(TutorialScene, TheSecondPowerupTriggerDoesNotRestartTheRunningTutorial) {
  Load(true, false);
  StartPowerupTutorial();
  ASSERT_TRUE(StepUntil([&] { return Said().size() >= 3; }, 2));
  const std::string said = Said();
  // The level-complete screen closing asks again while the HUD's request still runs.
  GameData::SetPowerupIconTutorialShown(false);
  gm->ShowTut(TutorialType::Powerup);
  scene.Step();
  // Starting over would make the text shorter. Equal length is allowed, because a single frame
  // need not add a character.
  EXPECT_GE(Said().size(), said.size()) << "the message was not started over";
  EXPECT_EQ(Said().substr(0, said.size()), said);
}

// `b` is the value sent with the pause event, and `hidden` tells whether the panel must be gone
// one frame later.
struct DisableCase {
  const char* name;
  TutorialType type;
  bool b;
  bool hidden;
};

class DisableTut : public TutorialScene, public testing::WithParamInterface<DisableCase> {};

// A resume (false) or the end of a run (false) hides any tutorial; during the upgrade
// tutorial a start or pause (true) does too. Hidden early, the HUD is left usable.
TEST_P(DisableTut, HidesOnFalseAndOnAnythingDuringTheUpgradeTutorial) {
  const DisableCase& c = GetParam();
  Load(true, false);
  if (c.type == TutorialType::Powerup) {
    StartPowerupTutorial();
  } else {
    gm->ShowTut(c.type);
    scene.Step();
  }
  scene.StepSeconds(1);
  ASSERT_TRUE(Showing());
  if (c.type == TutorialType::Powerup) {
    // Makes sure the row really is hidden beforehand, so that finding it shown at the end proves
    // that hiding the panel put it back.
    ASSERT_FLOAT_EQ(RowY(), TutorialPanel::kRowHiddenY);
  }
  EventHandler::InvokePauseAction(c.b);
  scene.Step();
  EXPECT_EQ(!Showing(), c.hidden);
  // When the panel stays, the tutorial is still running and the restored state checked below is
  // not due yet.
  if (!c.hidden) return;
  EXPECT_FALSE(gm->tutorialIsActive);
  EXPECT_FALSE(gm->powerupTutActive);
  EXPECT_TRUE(TopBarTakesTouches());
  if (c.type == TutorialType::Powerup) {
    EXPECT_FLOAT_EQ(RowY(), TutorialPanel::kRowShownY);
  }
}

// Each type meets both values: false hides all three, true only the upgrade tutorial, so two of
// the six cases keep the panel.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisableTut,
    testing::Values(DisableCase{"IntroResumed", TutorialType::Intro, false, true},
                    DisableCase{"IntroPaused", TutorialType::Intro, true, false},
                    DisableCase{"PowerupResumed", TutorialType::Powerup, false, true},
                    DisableCase{"PowerupPaused", TutorialType::Powerup, true, false},
                    DisableCase{"UpgradeResumed", TutorialType::upgrade, false, true},
                    DisableCase{"UpgradePaused", TutorialType::upgrade, true, true}),
    [](const testing::TestParamInfo<DisableCase>& info) { return std::string(info.param.name); });

// Two lines are spoken over the background, then the background gives way to the pointer at the
// button. The pointer stays until the upgrade event, which hides the whole panel by the next
// frame.
TEST_F(TutorialScene, UpgradeTutorialPointsAtTheButtonUntilAnUpgrade) {
  Load(true, false);
  gm->ShowTut(TutorialType::upgrade);
  scene.Step();
  EXPECT_TRUE(GameData::UpgradeTutorialShownMainMenu());
  ASSERT_TRUE(StepUntilSaid("TIME TO BOOST THE TANK'S STRENGTH", 3));
  EXPECT_TRUE(Shown(&panel->_bgUpgrade.get()->gameObject()));
  ASSERT_TRUE(StepUntilSaid("CLICK HERE TO UPGRADE THE TANK", 4));
  ASSERT_TRUE(StepUntil([&] { return Shown(&panel->_upgradeBtnTut.get()->gameObject()); }, 4));
  EXPECT_FALSE(Shown(&panel->_bgUpgrade.get()->gameObject()));
  EventHandler::InvokeUpgradePerformed();
  scene.Step();
  EXPECT_FALSE(Showing());
}

TEST_F(TutorialScene, TheMovementHintSlidesBetweenItsEndsAndStopsWhenHidden) {
  // The hint belongs to the HUD and not to the tutorial panel, so it has to work with the switch
  // off.
  Load(false, true);
  engine::GameObject* hint = hud->handMovementOverlay.get();
  ASSERT_NE(hint, nullptr);
  MenuController::Instance()->SwitchMenu(MenuType::Gameplay);
  scene.Step();
  ASSERT_TRUE(hint->activeInHierarchy());
  auto* swipe = hint->GetComponent<SwipeTut>();
  ASSERT_NE(swipe, nullptr);
  ui::RectTransform* hand = swipe->_hand.get();
  const float from = swipe->p1.get()->anchoredPosition.x, to = swipe->p2.get()->anchoredPosition.x;
  // The margin of 30 allows for the hand having moved in the frame already stepped and for legs
  // that do not end exactly on a frame.
  EXPECT_NEAR(hand->anchoredPosition.x, from, 30);
  scene.StepSeconds(SwipeTut::kLegTime);
  EXPECT_NEAR(hand->anchoredPosition.x, to, 30) << "one leg reaches the far end";
  scene.StepSeconds(SwipeTut::kLegTime);
  EXPECT_NEAR(hand->anchoredPosition.x, from, 30) << "and comes back";
  // Half a leg leaves the hand between its ends, where a slide that kept running would visibly
  // move it during the next 0.5 s.
  scene.StepSeconds(SwipeTut::kLegTime / 2);
  hint->SetActive(false);
  const float stopped = hand->anchoredPosition.x;
  scene.StepSeconds(0.5f);
  EXPECT_EQ(hand->anchoredPosition.x, stopped);
}

}  // namespace
}  // namespace game::test
