/*
 * Ties a home interstitial to a button's click; the remote switch is read at each click, so a
 * change takes effect without binding again.
 */
#include "game/ads/HomeScreenInterstitial.h"

#include "engine/GameObject.h"
#include "game/ads/AdsManager.h"
#include "game/session/RcPrefData.h"
#include "ui/Button.h"

namespace game {

HomeScreenInterstitial* HomeScreenInterstitial::Bind(ui::Button& control) {
  auto* self = control.gameObject().AddComponent<HomeScreenInterstitial>();
  // A Ref rather than the raw pointer: a click that comes after the component is gone does
  // nothing.
  engine::Ref<HomeScreenInterstitial> ref(self);
  control.onClick.AddListener([ref] {
    if (HomeScreenInterstitial* live = ref.get()) live->ShowAdOnBack();
  });
  return self;
}

void HomeScreenInterstitial::ShowAdOnBack() {
  if (!RcPrefData::HomeScreenAds()) return;
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitialAd(AdTypeEnum::InterstitialForHome);
}

}  // namespace game
