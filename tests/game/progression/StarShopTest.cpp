#include <gtest/gtest.h>

#include <string>

#include "ProgressionFixture.h"
#include "engine/Time.h"
#include "game/ads/SimulatedAdNetwork.h"
#include "game/progression/ShopMenuScript.h"
#include "game/progression/StarShopItem.h"
#include "game/session/GameData.h"
#include "platform/device/Device.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UIFactory.h"

namespace {

using engine::GameObject;
using game::GameData;
using ui::UIFactory;

// The shop's star page: the first shipped offer (3 ads for 100 stars) and the
// balance.
class StarShopTest : public progressiontest::ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    platform::Device::SetReachabilityWithoutProbe(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    world.Assemble([&] {
      ui::Canvas* canvas = UIFactory::CreateCanvas(world, "Canvas");
      GameObject& root = UIFactory::CreateElement(canvas->gameObject(), "Shop")->gameObject();
      shop = root.AddComponent<game::ShopMenuScript>();
      shop->StarsTxt = UIFactory::CreateText(root, "Stars", "", {200, 60});
      GameObject& offer = UIFactory::CreateElement(root, "Offer")->gameObject();
      item = offer.AddComponent<game::StarShopItem>();
      item->watchAdTxt = UIFactory::CreateText(offer, "Count", "", {200, 60});
      item->SetUpItem(0, game::StarOffers()[0]);
      shop->_starItemList.emplace_back(item);
    });
    Frame();
  }

  game::ShopMenuScript* shop = nullptr;
  game::StarShopItem* item = nullptr;
};

// Three completed ads pay the offer's stars once; the counter goes 3, 2, 1, 3
// and each ad is reported with the reward.
TEST_F(StarShopTest, TheThirdCompletedAdPaysTheOfferOnce) {
  const game::StarData& offer = game::StarOffers()[0];
  ASSERT_EQ(offer.id, "StarShop_0");
  ASSERT_EQ(offer.adCount, 3);
  ASSERT_EQ(offer.rewardAmount, 100);
  GameData::SetStars(40);
  EXPECT_EQ(item->watchAdTxt->text, "X 3");
  const int expected[] = {2, 1, 3};
  for (int counter : expected) {
    item->OnClick();
    EXPECT_EQ(ads->ShowingTestAd(), game::AdTypeEnum::RewardedForStars);
    Run(game::AdsManager::testAdSeconds + 0.3f);
    EXPECT_EQ(GameData::GetInt("StarShop_0"), counter);
    EXPECT_EQ(item->watchAdTxt->text, "X " + std::to_string(counter));
  }
  EXPECT_EQ(GameData::Stars(), 140);
  EXPECT_EQ(Sent("stars_by_ad ad_reward_amount=100"), 3);
  EXPECT_TRUE(shop->CountingUp());
  EXPECT_EQ(events->Count("UpdateStars"), 0);
  Run(1.2f);  // 100 steps of 0.01 s
  EXPECT_FALSE(shop->CountingUp());
  EXPECT_EQ(shop->StarsTxt->text, "140");
  EXPECT_EQ(events->heard, std::vector<std::string>{"UpdateStars 140"});
}

// Offline the offer only says so: no ad is asked for and no counter moves.
TEST_F(StarShopTest, OfflineAnOfferAsksForNoAd) {
  platform::Device::SetReachabilityWithoutProbe(platform::NetworkReachability::NotReachable);
  item->OnClick();
  EXPECT_EQ(ads->ShowingTestAd(), game::AdTypeEnum::None);
  Run(0.1f);
  EXPECT_EQ(toasts, std::vector<std::string>{"please check internet connection!"});
  EXPECT_FALSE(GameData::HasKey("StarShop_0"));
}

// A star ad that pays nothing (it fails to show, or fails to load and the busy
// overlay gives up) moves no counter, but the counters are rewritten from the store
// and a run that was paused is paused again.
TEST_F(StarShopTest, AFailedStarAdMovesNoCounterButRefreshesAndPausesAgain) {
  struct Case {
    const char* name;
    bool loadFails;
  };
  for (const Case c : {Case{"show fails", false}, Case{"load fails", true}}) {
    SCOPED_TRACE(c.name);
    game::SimulatedAdNetwork::settings.outcome =
        c.loadFails ? game::SimulatedAdOutcome::LoadFail : game::SimulatedAdOutcome::ShowFail;
    GameData::SetStars(40);
    GameData::SetInt("StarShop_0", 2);  // written elsewhere since the counter was drawn
    ASSERT_EQ(item->watchAdTxt->text, "X 3");
    gm->_gameStarted = true;
    engine::Time::SetTimeScale(1);
    item->OnClick();
    Run(11.0f);
    EXPECT_EQ(GameData::GetInt("StarShop_0"), 2);
    EXPECT_EQ(item->watchAdTxt->text, "X 2");
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(Sent("stars_by_ad ad_reward_amount=100"), 0);
    EXPECT_EQ(GameData::Stars(), 40);
    GameData::SetInt("StarShop_0", 3);
    item->UpdateWatchAdTxt();
  }
}

// The count-up goes toward its target whichever way it lies, and a shop closed
// in the middle of it still tells the other balances.
TEST_F(StarShopTest, TheCountUpEndsAtItsTargetAndReportsWhenCutShort) {
  struct Case {
    int stars, reward;
    bool closeEarly;
  };
  const Case cases[] = {{50, 30, false}, {50, -20, false}, {50, 300, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reward);
    events->heard.clear();
    GameData::SetStars(c.stars);
    shop->StartReward(c.reward);
    EXPECT_EQ(GameData::Stars(), c.stars + c.reward);  // paid at once
    Run(c.closeEarly ? 0.2f : 0.6f);
    if (c.closeEarly) {
      EXPECT_TRUE(shop->CountingUp());
      shop->gameObject().SetActive(false);
      shop->gameObject().SetActive(true);
    } else {
      EXPECT_EQ(shop->StarsTxt->text, std::to_string(c.stars + c.reward));
    }
    EXPECT_FALSE(shop->CountingUp());
    EXPECT_EQ(events->heard, std::vector<std::string>{"UpdateStars " + std::to_string(c.stars + c.reward)});
  }
}

}  // namespace
