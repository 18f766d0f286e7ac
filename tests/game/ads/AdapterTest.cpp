// Each network adapter on its own, over its simulated network: the reports it sends
// for what the network did, in order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "game/ads/AdMobNetworkHandler.h"
#include "game/ads/UnityAdsNetworkHandler.h"
#include "platform/automation/ScriptedAdOutcomes.h"
#include "support/SceneFixture.h"

namespace game::test {
namespace {

// Writes every report as "Report Placement".
struct Reports : IAdNetworkCallBackHandler, IAdNetworkInitializeHandler {
  std::vector<std::string> seen;
  void Add(const char* report, AdTypeEnum placement) { seen.push_back(std::string(report) + " " + std::string(AdTypeEnumName(placement))); }
  void OnAdLoaded(AdNetwork, AdTypeEnum p, std::string_view) override { Add("Loaded", p); }
  void OnAdLoadFailed(AdNetwork, AdTypeEnum p, std::string_view) override { Add("LoadFailed", p); }
  void OnAdShowStart(AdNetwork, AdType, AdTypeEnum p, std::string_view) override { Add("ShowStart", p); }
  void OnAdShow(AdNetwork, AdType, AdTypeEnum p, std::string_view) override { Add("Show", p); }
  void OnAdShowComplete(AdNetwork, AdTypeEnum p, std::string_view) override { Add("ShowComplete", p); }
  void OnAdShowFailed(AdNetwork, AdTypeEnum p, std::string_view) override { Add("ShowFailed", p); }
  void OnAdClose(AdNetwork, AdTypeEnum p, std::string_view) override { Add("Close", p); }
  void OnInitializeComplete(AdNetwork, std::string_view) override {}
  void OnInitializeFailed(AdNetwork, std::string_view) override {}
};

class AdapterTest : public ::testing::Test {
 protected:
  void Run(float seconds) { scene.StepSeconds(seconds); }
  template <class Adapter>
  std::unique_ptr<Adapter> Make(const char* network) {
    auto adapter = std::make_unique<Adapter>(AdsPlacements::Simulated(network), reports, reports, host);
    adapter->InitializeAds();
    Run(0.5f);
    return adapter;
  }

  SceneWorld scene{1};
  engine::Behaviour& host = *scene.world.CreateGameObject("AdHost")->AddComponent<engine::Behaviour>();
  Reports reports;
};

TEST_F(AdapterTest, TheSecondaryAdapterKeepsOneReadyFlagForEveryInterstitialPlacement) {
  auto unity = Make<UnityAdsNetworkHandler>("Unity");
  const AdTypeEnum all[] = {AdTypeEnum::Interstitial, AdTypeEnum::InterstitialForHome, AdTypeEnum::InterstitialForRetry};
  for (AdTypeEnum p : all) EXPECT_FALSE(unity->IsInInterstitialReady(p));
  unity->LoadInterstitialAd(AdTypeEnum::InterstitialForHome);
  Run(0.5f);
  for (AdTypeEnum p : all) EXPECT_TRUE(unity->IsInInterstitialReady(p)) << AdTypeEnumName(p);
  unity->ShowInterstitialAd(AdTypeEnum::InterstitialForRetry);
  for (AdTypeEnum p : all) EXPECT_FALSE(unity->IsInInterstitialReady(p)) << "a show clears the one flag";
  Run(3.0f);
  // The network keys its ads by placement id: nothing was loaded for this one.
  EXPECT_EQ(reports.seen, (std::vector<std::string>{"Loaded InterstitialForHome", "ShowFailed InterstitialForRetry"}));
}

TEST_F(AdapterTest, AnAppOpenRequestToTheSecondaryAdapterOnlyLogs) {
  auto unity = Make<UnityAdsNetworkHandler>("Unity");
  unity->ShowAppOpenAd(AdTypeEnum::AppOpenAd);
  Run(1.0f);
  EXPECT_EQ(reports.seen, std::vector<std::string>{});
  EXPECT_EQ(unity->sdk().loadsStarted(), 0);
}

TEST_F(AdapterTest, APrimaryInterstitialShowWithNothingLoadedLoadsAndShowsNothing) {
  auto admob = Make<AdMobNetworkHandler>("AdMob");
  admob->ShowInterstitialAd(AdTypeEnum::Interstitial);
  Run(0.5f);
  EXPECT_EQ(admob->sdk().loadsStarted(), 1);
  EXPECT_EQ(admob->sdk().showsStarted(), 0);
  EXPECT_EQ(reports.seen, std::vector<std::string>{"Loaded Interstitial"});
}

// Closed early, a rewarded ad still reports show complete (the game pays on that), then
// its close; on both adapters. (The network's show-start event comes a frame after the
// show, so the load's report comes first on both.)
TEST_F(AdapterTest, ASkippedRewardedAdStillReportsShowComplete) {
  for (const char* network : {"AdMob", "Unity"}) {
    SCOPED_TRACE(network);
    reports.seen.clear();
    std::unique_ptr<IAdNetworkHandler> adapter;
    if (std::string(network) == "AdMob") adapter = Make<AdMobNetworkHandler>(network);
    else adapter = Make<UnityAdsNetworkHandler>(network);
    platform::ScriptedAdOutcomes::Push(platform::AdOutcome::Skipped);
    std::vector<bool> started;
    adapter->LoadAndShowRewardedAd(AdTypeEnum::RewardedForStars, [&](bool ok) { started.push_back(ok); });
    // Long enough for the skipped ad, too short for one played to the end.
    const SimulatedAdSettings& sim = SimulatedAdNetwork::settings;
    Run(sim.loadSeconds + sim.showSeconds * 0.5f + 0.2f);
    EXPECT_EQ(started, std::vector<bool>{true});
    EXPECT_EQ(reports.seen, (std::vector<std::string>{"Loaded RewardedForStars", "ShowStart RewardedForStars",
                                                      "Show RewardedForStars", "ShowComplete RewardedForStars",
                                                      "Close RewardedForStars"}));
  }
}

}  // namespace
}  // namespace game::test
