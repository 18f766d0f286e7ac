#pragma once
// The home screen's free gift button (scene object "FreeGift"). When its timer
// ("dailyRewardTime") has run out the present is free; while it runs the same button
// offers the present for a rewarded ad. Taking one draws and grants the present, restarts
// the timer (FreeGiftTime minutes) and schedules its reminder in that one frame, then
// opens the gift popup.
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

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

class FreeGiftAnim;
class FreeGiftPopup;

class FreeGift : public engine::Behaviour {
 public:
  static constexpr const char* kTimerKey = "dailyRewardTime";

  engine::Ref<ui::Button> _dailyGift;
  engine::Ref<ui::Text> _timerTime;
  // The countdown's look while waiting (bold, larger) and when ready.
  int _impact = 40, _cod = 34;
  engine::Ref<ui::Text> _rewardAmount;
  engine::Ref<ui::RectTransform> _icon;
  std::string _freeze, _bullet, _shield, _stars;
  engine::Color _disabledColor{0.55f, 0.55f, 0.6f, 1};
  engine::Ref<engine::GameObject> _AdIcon;
  engine::Ref<FreeGiftAnim> _anim;
  engine::Ref<FreeGiftPopup> _popup;
  bool _Enabled = true;

  // Grants a present and restarts the timer: the free press, and a completed
  // RewardedForFreeGift ad.
  void FreeGiftCallback();
  void DailyGiftOnClick();
  // The countdown text for a time left of `seconds`: hours (all of them, days
  // included), minutes and seconds, not zero-filled.
  static std::string CountdownText(int64_t seconds);
  // The stars of a star present for the saved run's level (none: 0).
  static int32_t StarsForLevel(int32_t level);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void SetGift();
  void ShowReady();
  void ShowWaiting();
  void SetIconColor(engine::Color c);
};

}  // namespace game
