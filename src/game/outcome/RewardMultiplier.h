#pragma once
// The stars reward of the boss-win panel: a fixed amount, or after a rewarded ad that
// amount times the remote factor. Either way eight stars fly to the HUD's star icon and
// the panel moves on to its powerup choice (onRewardCollected). Once either button has
// started its flow both are disabled, so the reward cannot be paid twice.
#include <functional>
#include <string>

#include "engine/Coroutine.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include "engine/Behaviour.h"

namespace engine {
class Transform;
}

namespace ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace ui

namespace game {

class RewardMultiplier : public engine::Behaviour {
 public:
  static constexpr int kFlyingStars = 8;
  static constexpr float kDefaultFactor = 2.0f;
  static constexpr int kDefaultAmount = 100;

  engine::Ref<ui::Button> _multiplierBtn;
  engine::Ref<ui::Button> _noThanksBtn;
  engine::Ref<ui::Text> _rewardText;
  std::string _starPrefab = "OutcomeFlyingStar";  // template name
  engine::Ref<engine::GameObject> _starParent;
  engine::Ref<ui::CanvasGroup> _stars;
  engine::Ref<ui::Text> _starsCount;
  // World position of the HUD's star icon, taken once when the component is created.
  engine::Vec2 _starsTarget{};
  // The boss-win panel's next step (its powerup choice).
  std::function<void()> onRewardCollected;

  // Remote factor and amount; negative, NaN or absurd values read the defaults.
  static float Factor();
  static int Amount();
  // "REWARD X2", "REWARD X1.5".
  static std::string MultiplyLabel(float factor);

  void MultiplyBtnPressed();
  void NoThanksPressed();
  // The multiply ad has completed (started by the ads manager).
  void MultiplyReward();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetButtonsInteractable(bool on);
  void ShowBalance();
  engine::Coroutine MultipliedFlight();
  engine::Coroutine StarFlight();

  bool _flowStarted = false;
  bool _paid = false;
};

}  // namespace game
