#pragma once
// One star offer of the shop: the ads still needed ("X 3") and the stars it pays. Its
// counter lives in the store under the offer's id.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "game/progression/StarData.h"

namespace ui {
class Text;
}

namespace game {

class StarShopItem : public engine::Behaviour {
 public:
  engine::Ref<ui::Text> watchAdTxt, rewardTxt;
  int32_t _index = 0;
  StarData _diamondData;

  // Ads still needed; absent reads the offer's adCount.
  int32_t AdsNeeded() const;
  void SetAdsNeeded(int32_t count);

  void SetUpItem(int32_t i, const StarData& data);
  void OnClick();
  void UpdateWatchAdTxt();
};

}  // namespace game
