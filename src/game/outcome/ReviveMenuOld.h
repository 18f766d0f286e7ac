#pragma once
// The old revive design (MenuType::OldRevive, shown inside the revive screen): revive
// for a rewarded ad or for medals, any number of times; a rewarded ad can also add a
// fixed star bonus once per opening; giving up counts towards an interstitial.
#include <string>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "game/menus/Menu.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace ui

namespace game {

class ReviveMenuOld : public Menu {
 public:
  static constexpr int kDefaultMedalPrice = 2;
  static constexpr int kDefaultGameOverCoins = 250;
  static constexpr int kFlyingStars = 8;

  engine::Ref<ui::Button> _reviveBtn;
  engine::Ref<ui::Button> _reviveWithMedalBtn;
  engine::Ref<ui::Text> _medalsRequireText;
  engine::Ref<ui::Button> _noThanksBtn;
  engine::Ref<ui::Button> _bonusBtn;
  engine::Ref<ui::CanvasGroup> _bonusCanvasGroup;
  engine::Ref<ui::Text> _rewardCoinsText;
  engine::Ref<ui::Text> _scoreText, _levelCompleteText;
  engine::Ref<ui::Image> _fillBarImage;
  engine::Ref<ui::Text> _starsText, _medalsText;
  engine::Ref<ui::Text> _currentLevel, _nextLevel;
  engine::Ref<engine::GameObject> _bossImageL, _bossImageR;
  engine::Ref<engine::GameObject> _starTarget, _starStart;
  std::string _starsPrefab = "OutcomeFlyingStar";  // template name
  engine::Ref<ui::RectTransform> _levelClearedBg;
  std::vector<engine::Ref<engine::GameObject>> _tempStars;
  // The row of the two balances, whose layout is rebuilt on opening.
  engine::Ref<ui::RectTransform> _balancesRow;

  // Medals per revive and the game-over star bonus; a negative remote value reads the
  // default (a negative price would pay the player for reviving).
  static int MedalPrice();
  static int GameOverCoins();

  // The star-bonus ad has completed.
  void CallbackOnStarsOnGameOver();
  // The medal revive.
  void ReviveFunction();
  void ReviveByAdPressed();
  void ReviveWithMedalsPressed();
  void GiveUpPressed();
  void BonusPressed();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshBalances(int32_t value);
  engine::Coroutine BonusSequence();
  void CloseBonus();

  // One revive or give-up per opening, and one star bonus.
  bool _decided = false;
  bool _bonusTaken = false;
};

}  // namespace game
