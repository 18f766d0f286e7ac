#pragma once
// The revive screen (MenuType::Revive). With the remote flag ShowNewRevivePanel off it
// only hosts the old design (ReviveMenuOld on _oldReviveUi). With it on: one revive per
// run, for a stored life or a rewarded ad while a 6 s countdown runs; after that one
// revive the screen shows how far the level got. Giving up reloads the scene and goes
// home. All motion is real time.
#include "engine/Object.h"
#include "engine/Tween.h"
#include "game/menus/Menu.h"

namespace engine {
class GameObject;
}

namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui

namespace game {

class ReviveMenu : public Menu {
 public:
  static constexpr float kCountdownSeconds = 6.0f;

  engine::Ref<ui::Button> _reviveWithAdBtn;
  engine::Ref<ui::Button> _reviveWithLivesBtn;
  engine::Ref<ui::Text> _buyLifeText;
  engine::Ref<ui::Button> _noThanksBtn, _tapToContinue;
  engine::Ref<ui::Image> _timerImage;
  engine::Ref<ui::Text> _livesCount;
  engine::Ref<ui::RectTransform> _heartImage;
  engine::Ref<ui::Image> _levelProgressImage;
  engine::Ref<ui::Text> _levelProgressText, _scoreText, _currentLvText, _nextLvText;
  engine::Ref<engine::GameObject> _bosslevelHeading;
  engine::Ref<engine::GameObject> _reviveBg, _nonReviveBg;
  engine::Ref<engine::GameObject> _oldReviveUi;
  // Lets the ad button show in the no-lives layout (the HUD sets it 7 s into play).
  bool reviveWithVid = false;
  // The one revive of this run has been used (cleared when a game starts from home).
  bool reviveDone = false;

  // The revive: by the lives button, and by the ads manager when a revive ad completes
  // (either design). Ignored unless the screen is up and nothing else was chosen yet.
  void ReviveFunction();
  void ReviveWithAdPressed();
  void ReviveWithLifePressed();
  void GiveUpPressed();

  // Completion of the level so far, 0..1: destroyed over total meteors, or the boss
  // health taken during a boss stage.
  static float LevelCompletion();
  // "75% COMPLETED".
  static std::string CompletionText(float completion);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowLevelProgress();
  void ShowReviveOffer();

  engine::Tween _countdown;
  // Set by the first revive or give-up of an opening; every later press is ignored.
  bool _decided = false;
};

}  // namespace game
