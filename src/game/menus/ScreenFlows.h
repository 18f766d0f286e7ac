#pragma once
// What the one button of a stand-in screen does, for the screens a run passes through
// (level complete, boss stage complete, revive, in-game settings), so play goes on
// level after level until those screens are built with their own content.
namespace game {

class ScreenFlows {
 public:
  // Level complete opening: the tank stops following the finger and firing, and the
  // session holds its mid-level timers.
  static void LevelCompleteOpened();
  // Level complete Continue. Home branch (remote switch on, past the tutorial levels):
  // the run stops and the home screen opens with a fresh spawner. Resume branch: the
  // next level's meteors (a fresh spawner on every continue), firing on, time scale 1,
  // HUD shown, screen closed.
  static void ContinueFromLevelComplete();
  // Boss stage complete Continue: resume play on the next level.
  static void ContinueFromStageComplete();
  // Give up (revive declined): reload the gameplay scene, back to the home screen.
  static void GiveUp();
  // In-game settings resume: time back to 1 if stopped, PauseAction(false), close.
  static void ResumeFromSettings();
  // Tank upgrade offer declined: on to the screen the offer stood in for.
  static void SkipTankUpgrade();
};

}  // namespace game
