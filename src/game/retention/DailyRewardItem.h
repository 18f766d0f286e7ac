#pragma once
// One day's card of the daily reward calendar. Pressing the claimable card claims it:
// the grant, the claimed-day count and the next claim time all change in that one
// frame, so the store's per-frame commit takes the claim whole or not at all.
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "game/retention/DailyRewardInfo.h"
#include "game/retention/DailyRewardType.h"

namespace engine {
class GameObject;
}
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace game {

class ScaleAnimationDailyReward;

class DailyRewardItem : public engine::Behaviour {
 public:
  engine::Ref<ui::Text> textDay;
  engine::Ref<ui::Text> textReward;
  engine::Ref<ui::Image> centreRewardIcon;
  engine::Ref<engine::GameObject> glint;
  engine::Ref<ui::Image> ClaimedOverlay;
  engine::Ref<ui::Button> claim;
  DailyRewardInfo dailyRewardInfo;
  DailyRewardType type = DailyRewardType::STAR;
  std::string rewardName;
  int32_t rewardAmount = 0;
  // The sprite on the card, handed to the claim popup.
  std::string rewardIcon;
  engine::Ref<ScaleAnimationDailyReward> scaleAnim1;  // the claimable day
  engine::Ref<ScaleAnimationDailyReward> scaleAnim2;  // the days still to come
  bool IsActive = false;

  void Awake() override;

  void ClaimBtnPressed();
  // Looks of the three day states.
  void ShowClaimed();
  void ShowClaimable();
  void ShowUpcoming();

 private:
  void Refresh();
  void Grant() const;
};

}  // namespace game
