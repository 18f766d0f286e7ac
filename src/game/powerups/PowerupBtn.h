#pragma once
// One of the HUD's three powerup buttons (shield, power missiles, freeze). A press
// spends one stored charge and applies the powerup; with no charge left it offers a
// rewarded ad instead, which pauses the game until the ad is over. The badge shows the
// charges left, or the ad icon when there are none. Locked while the boss-defeat
// sequence runs.
#include "engine/Behaviour.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "game/session/PowerupType.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace game {

class PowerupBtn : public engine::Behaviour {
 public:
  PowerupType _powerUpType = PowerupType::Shield;
  engine::Ref<ui::Text> _powerupText;  // its parent object is the whole badge
  engine::Ref<ui::Image> _adIcon;
  engine::Ref<ui::Button> _powerUpUseBtn;
  bool _powerupByAdCalled = false;

  // Stored charges of a kind (0 for the kinds that have none).
  static int Count(PowerupType type);

  // Event handlers.
  void OnPauseAction(bool paused);
  void OnPowerupByAd();
  void OnWinSeqStarted(bool running);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnClick();
  void Refresh();
  void BuyByAd();
  void OnRewardAdResult(bool started);
  // The ad ended without paying: the game runs again and nothing is counted.
  void EndAdWithoutReward();
  void ReportUse(bool byAd);
  engine::Coroutine WatchAdEnd();

  // This button asked for the rewarded ad on screen and has not been paid or turned
  // down yet. At most one button at a time: a second request fails at once.
  bool _adPending = false;
};

}  // namespace game
