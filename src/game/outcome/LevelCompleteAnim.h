#pragma once
// The level-complete screen (MenuType::LevelComplete): the level's score, the stars
// gathered in it, the balances and the level strip, one rewarded ad that multiplies the
// stars by the zone where the sliding arrow stops, and Continue, which resumes play on
// the next level or goes home when the remote switch says so. Every few Continue presses
// an interstitial is requested. All motion and waits are real time.
#include <array>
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
class RectTransform;
class Text;
}  // namespace ui

namespace game {

class RewardMultiplierScale;

class LevelCompleteAnim : public Menu {
 public:
  static constexpr int kFlyingStars = 8;
  static constexpr float kStarInterval = 0.1f;  // between two flying stars

  engine::Ref<ui::Button> _continueBtn;
  engine::Ref<ui::Button> _rewardMultiplyBtn;
  engine::Ref<ui::Text> _scoreText;
  engine::Ref<ui::Text> _levelComplete;
  engine::Ref<ui::Text> _starsRewardText;
  engine::Ref<ui::Text> _starsText, _medalsText;
  engine::Ref<ui::Text> _prevLevel, _nextLevel;
  engine::Ref<engine::GameObject> _normalLevelComplete;
  engine::Ref<RewardMultiplierScale> _rewardMultiplierScale;
  std::array<engine::Ref<ui::RectTransform>, 5> _texts;
  engine::Ref<engine::GameObject> _targetPos1, _targetPos2;
  engine::Ref<engine::GameObject> _starsConfettie;
  engine::Ref<engine::GameObject> _starTarget, _starStart;
  std::string _starsPrefab = "OutcomeFlyingStar";  // template name
  engine::Ref<engine::GameObject> _bossImageR, _bossImageL;
  float _starReward = 0;
  int _arrowPos = 0;
  std::vector<engine::Ref<engine::GameObject>> _tempStars;
  // The screen's own canvas group (faded out by Continue).
  engine::Ref<ui::CanvasGroup> _canvasGroup;

  // Continue; also the back key while this screen is up.
  void ContinueBtnOnPress();
  // The rewarded multiply ad has completed.
  void RewardMultiplyAdCallback();
  void MultiplyBtnOnPress();
  static float GetMultiplier(int zone);
  // Continue will take the player home: the remote switch is on and the tutorial's
  // first levels (tutorial on, level 3 or below) do not keep them in play. The session
  // opens the screen over the HUD otherwise, so the resume branch finds the HUD.
  static bool GoesHomeOnContinue();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshBalances(int32_t value);
  void FillLevelTexts();
  void PrepareSceneForHome();
  void LeaveAfterFade(bool allowHome);
  void GoHome();
  void ResumePlay();
  void SendLevelStartEvent() const;
  void SetContinueLabel(const char* label);
  void FlyChosenLabel(int bonus);
  void RewardLanded(int bonus);
  engine::Coroutine RequestMultiplyAd();
  engine::Coroutine FlyStars();
  // The star balance rises from the first star's landing to the last one's.
  engine::Coroutine CountStarsAsTheyLand();

  // One Continue per opening: the back key can repeat it during the fade-out.
  bool _leaving = false;
  // One multiplied reward per opening.
  bool _rewardGranted = false;
  bool _starsLanding = false;  // paid, the counter waits for the flying stars
};

}  // namespace game
