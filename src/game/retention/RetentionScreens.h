#pragma once
#include <string>

#include "game/menus/MenuType.h"

// The retention screens on the screen kit: the daily reward calendar (its logic sits on
// the home screen) with the home screen's button that opens it. Object names the
// automation taps: HomeDailyRewardButton; DailyRewardDay1Button ... Day7;
// DailyRewardBackButton; DailyRewardClaimCloseButton; HomeFreeGiftButton;
// FreeGiftCloseButton; HomeDailyTaskButton; Task0Button ... (a card's button, in set
// order); TaskRewardCloseButton; CloseButton_DailyTask.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class FreeGiftPopup;
class Menu;

class RetentionScreens {
 public:
  static void RegisterFactories();
  // The task card template (DailyTaskMenu::kCardTemplate).
  static void RegisterTemplates(engine::World& world);
  static Menu* BuildDailyTask(engine::GameObject& canvasRoot);
  static Menu* BuildDailyReward(engine::GameObject& canvasRoot);
  static Menu* BuildFreeGift(engine::GameObject& canvasRoot);
  // The home screen's gift button ("FreeGift" holding HomeFreeGiftButton).
  static void AddFreeGiftButton(engine::GameObject& canvasRoot, FreeGiftPopup& popup);

  // For the bot: a retention screen whose taps OfferToTake chooses.
  static bool Offers(MenuType current);
  // The element to tap on `current` to take what is offered and leave again: on home
  // the button of a claimable reward; on the calendar the claimable day, the claim
  // popup's close, or the way back. Empty: nothing to take, or wait.
  static std::string OfferToTake(MenuType current);
};

}  // namespace game
