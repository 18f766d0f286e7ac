#pragma once
// The layouts of the level-outcome screens (level complete, revive in both designs) and
// their registration with the menu layer: RegisterFactories makes MenuScreens build these
// instead of its stand-ins. Call it before the gameplay scene is built.
//
// Object names are stable for automation: ContinueButton, RewardMultiplyButton (level
// complete); ReviveMedalsButton, ReviveAdButton, NoThanksButton, BonusStarsButton (old
// revive design, the default); ReviveLifeButton, ReviveVideoButton, GiveUpButton,
// TapToContinueButton (new revive design).
#include "game/menus/MenuType.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class LevelCompleteAnim;
class ReviveMenu;

class OutcomeScreens {
 public:
  // Template of the small flying stars, and the multiplier arrow's sprite.
  static constexpr const char* kStarTemplate = "OutcomeFlyingStar";
  static constexpr const char* kArrowSprite = "outcome_arrow";

  static void RegisterFactories();
  // Registers the flying-star template (once per world) and the arrow sprite.
  static void RegisterTemplates(engine::World& world);

  // The button a plain player presses on an outcome screen (for the bot): Continue;
  // revive with medals or a life when there are enough; the old design's free revive
  // (a rewarded ad) when medals are short, so a lost boss fight goes on with the boss
  // as hurt as it was; else give up. Empty for other screens.
  static const char* PlainChoice(MenuType current);

  // Each builds its screen under `canvasRoot` (a full-screen element).
  static LevelCompleteAnim* BuildLevelComplete(engine::GameObject& canvasRoot);
  // The revive screen with the old design (ReviveMenuOld, MenuType::OldRevive) inside.
  static ReviveMenu* BuildRevive(engine::GameObject& canvasRoot);
};

}  // namespace game
