#pragma once
// One card of the task screen: title, progress, reward and its button. A complete task
// is claimed once; the grant, the claim flag and the claimed look come in the one
// frame of the press.
#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "game/retention/DailyTaskData.h"

namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui

namespace game {

class ScaleAnimationDailyReward;

class TaskItem : public engine::Behaviour {
 public:
  engine::Ref<ui::Text> title, reward;
  engine::Ref<ui::Image> progress;
  engine::Color completedRewardBg{}, claimedRewardBg{};
  // Its first child holds the label.
  engine::Ref<ui::Button> itemBtn;
  engine::Ref<ui::Image> rewardImage;
  engine::Ref<ui::Image> coinCountBg;
  // 0 freeze, 1 bullet, 2 shield.
  std::array<std::string, 3> sprites{};
  engine::Ref<ui::RectTransform> _claimedOverlay;
  engine::Ref<ScaleAnimationDailyReward> _scaleAnim;
  // The card's own record; a substitute task is written into it.
  DailyTaskItem dailyTaskItem;
  std::string _rewardName, _rewardAmount;
  std::string rewardSprite;

  void Awake() override;

  // The counter, target and claim flag of the card's task in the store.
  int32_t Counter() const;
  bool Complete() const;
  bool Claimed() const;
  void SetTaskForUnlocked();
  void SetTaskForClaimed();
  void OnClick();
};

}  // namespace game
