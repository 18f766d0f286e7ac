#pragma once
// The layouts of the level-outcome screens (level complete, revive in both designs) and
// their registration with the menu layer: RegisterFactories makes MenuScreens build these
// instead of its stand-ins. Call it before the gameplay scene is built.
//
// Object names are stable for automation: ContinueButton, RewardMultiplyButton (level
// complete); ReviveMedalsButton, ReviveAdButton, NoThanksButton, BonusStarsButton (old
// revive design, the default); ReviveLifeButton, ReviveVideoButton, GiveUpButton,
// TapToContinueButton (new revive design).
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

  // Each builds its screen under `canvasRoot` (a full-screen element).
  static LevelCompleteAnim* BuildLevelComplete(engine::GameObject& canvasRoot);
  // The revive screen with the old design (ReviveMenuOld, MenuType::OldRevive) inside.
  static ReviveMenu* BuildRevive(engine::GameObject& canvasRoot);
};

}  // namespace game
