// The ads layer over its two simulated networks: routing by the network order, the
// preloads at start-up, fallbacks that end, consent before start-up, app-open on return
// to the foreground, and what reaches the journal.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "../outcome/OutcomeFixture.h"
#include "engine/Time.h"
#include "game/ads/AdsManager.h"
#include "game/ads/HomeScreenInterstitial.h"
#include "game/ads/NativeAdUI.h"
#include "game/ads/TestAdOverlay.h"
#include "game/menus/LoadingPanel.h"
#include "game/remoteconfig/RemoteKeyTable.h"
#include "game/session/EventHandler.h"
#include "platform/input/Input.h"
#include "platform/journal/Journal.h"
#include "support/TempFolder.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/UIFactory.h"

namespace game::test {
namespace {

// Drives the ads manager of a loaded gameplay scene over two simulated networks and reads the
// results from their counters, the screen, the answer callbacks and the journal. Most tests go
// through Start, which sets the network order and gives the preloads time to run, then request an
// ad and step time to see who serves it. The simulated settings and the consent answer are static,
// so TearDown puts them back. Tests that loop over cases call SetUp and TearDown themselves to
// give each case a scene of its own.
class AdsLayerTest : public OutcomeTest {
 protected:
  void TearDown() override {
    // A LoadFail outcome left behind here would make the next test's preloads fail as well.
    SimulatedAdNetwork::settings = {};
    GdprScript::simulatedAnswer = GdprScript::Answer::Ok;
    OutcomeTest::TearDown();
  }
  // The gameplay scene with the networks started in `order`.
  void Start(std::vector<AdNetwork> order) {
    scene->world.LoadSceneImmediate(GameplayScene::kBuildIndex);
    // The order has to be in place before the handler starts, because the start-up preloads
    // already go to the network it picks.
    Ads().adNetworkType = std::move(order);
    Ads().InitializeAdNetworkHandler();
    // Start-up is not finished when the call above returns: the consent answer comes later. One
    // second covers the answer and the start of the preloads.
    Run(1.0f);
  }
  std::string OnScreenNetwork() {
    const SimulatedAdNetwork* n = SimulatedAdNetwork::OnScreen();
    return n ? n->name() : "none";
  }
  // Sums loads started on both networks, whatever became of them, so failed loads count too.
  int Loads() { return Ads().adMob()->sdk().loadsStarted() + Ads().unity()->sdk().loadsStarted(); }
  // Counts the reward-collect events raised while the scene lives.
  struct RewardListener : engine::Behaviour {
    int count = 0;
    // Subscribing on enable and unsubscribing on disable keeps the event from calling a listener
    // that went away with its scene.
    void OnEnable() override { EventHandler::RewardCollect.Subscribe(this, &RewardListener::Heard); }
    void OnDisable() override { EventHandler::RewardCollect.Unsubscribe(this, &RewardListener::Heard); }
    // The event's argument is ignored: a raise with either value counts.
    void Heard(bool) { ++count; }
  };
  // The reference is good only as long as the scene, so a looping test asks for a new listener in
  // each case.
  RewardListener& ListenForRewards() {
    return *scene->world.CreateGameObject("RewardListener")->AddComponent<RewardListener>();
  }
};

TEST_F(AdsLayerTest, TheNetworkOrderPicksTheInterstitialNetworkAndAppOpenStaysOnThePrimary) {
  struct Case {
    std::vector<AdNetwork> order;
    const char* interstitials;
  } cases[] = {{{AdNetwork::AdMob, AdNetwork::Unity}, "AdMob"}, {{AdNetwork::Unity, AdNetwork::AdMob}, "Unity"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interstitials);
    SetUp();
    // Set before Start because it decides the number of preloads: three with home ads on, two with
    // them off.
    RcPrefData::SetHomeScreenAds(true);
    Start(c.order);
    const SimulatedAdNetwork& current = std::string(c.interstitials) == "AdMob" ? Ads().adMob()->sdk() : Ads().unity()->sdk();
    EXPECT_EQ(current.loadsStarted(), 3) << "three interstitials are preloaded on the current network";
    // Together with the line above this proves that the other network loaded nothing: 3 in total
    // minus 3 on the current one.
    EXPECT_EQ(Loads(), 3);
    Ads().ShowInterstitialAd(AdTypeEnum::InterstitialForRetry);
    Run(0.1f);
    EXPECT_EQ(OnScreenNetwork(), c.interstitials);
    // Outlasts the simulated show, so the screen is free before the app-open ad is requested.
    Run(2.0f);
    EXPECT_EQ(OnScreenNetwork(), "none");
    Ads().appOpenAdAdEnabled = true;
    // No separate show call follows: the load itself puts the ad on screen once it is ready.
    Ads().LoadAppOpenAd();
    Run(0.3f);
    EXPECT_EQ(OnScreenNetwork(), "AdMob") << "app-open ads come from the primary adapter whatever the order";
    TearDown();
  }
}

TEST_F(AdsLayerTest, StartUpPreloadsTheInterstitialsAndEveryThirdContinueShowsOne) {
  struct Case {
    bool homeAds;
    int preloads;
  } cases[] = {{true, 3}, {false, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.homeAds);
    SetUp();
    RcPrefData::SetHomeScreenAds(c.homeAds);
    RcPrefData::SetlevelCompleteAdsFrequency(3);
    RcPrefData::SetGoToHomeAfterLevelComplete(false);
    StartRun();
    EXPECT_EQ(Ads().adMob()->sdk().loadsStarted(), c.preloads) << "the current network preloads at start-up";
    EXPECT_EQ(Ads().unity()->sdk().loadsStarted(), 0);
    // Holds the running total of shows after each press, so 0, 0, 1 means that the first show came
    // exactly on the third press.
    int shownAfter[3] = {};
    for (int press = 0; press < 3; ++press) {
      ClearLevel(press + 2, 1);
      ASSERT_EQ(Current(), MenuType::LevelComplete);
      ASSERT_EQ(Tap("ContinueButton"), ui::TapResult::Tapped);
      Run(0.3f);
      shownAfter[press] = Ads().adMob()->sdk().showsStarted();
      // Clears the screen for the next level. After the first two presses there is no ad to
      // finish.
      FinishAd();
    }
    EXPECT_EQ(shownAfter[0], 0);
    EXPECT_EQ(shownAfter[1], 0);
    EXPECT_EQ(shownAfter[2], 1) << "the third continue shows the preloaded interstitial";
    EXPECT_EQ(Ads().unity()->sdk().showsStarted(), 0);
    // One reload on top of the preloads: 3 + 1 = 4 with home ads on, 2 + 1 = 3 with them off.
    EXPECT_EQ(Ads().adMob()->sdk().loadsStarted(), c.preloads + 1) << "the shown placement loads again";
    TearDown();
  }
}

TEST_F(AdsLayerTest, UnknownNamesLeaveTheOrderAndAShortListServesNothingWithoutACrash) {
  scene->world.LoadSceneImmediate(GameplayScene::kBuildIndex);
  // The remote copy stops at the first unknown name (its guard reports it).
  EXPECT_ANY_THROW(RemoteKeyTable::ApplyNetworkOrder("Foo,Bar"));
  EXPECT_EQ(Ads().adNetworkType, (std::vector<AdNetwork>{AdNetwork::AdMob, AdNetwork::Unity}));
  Ads().adNetworkType = {AdNetwork::Unity};
  Ads().InitializeAdNetworkHandler();
  Run(1.0f);
  int answers = 0;
  // Starts as true so that only the callback can turn it false.
  bool started = true;
  Ads().LoadAndShowRewardAd(AdTypeEnum::RewardedForStars, [&](bool ok) { ++answers, started = ok; });
  // These requests take no callback. They must simply return and, as checked below, leave the
  // showing flag down.
  Ads().ShowInterstitialAd(AdTypeEnum::Interstitial);
  Ads().ShowBanner();
  Ads().LoadAppOpenAd();
  Ads().ShowNativeAd();
  Run(1.0f);
  // Exactly one answer: a caller is neither left waiting nor told twice.
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(started) << "the empty slot refuses";
  EXPECT_FALSE(LoadingPanel::Instance()->IsLoadingActive()) << "a refusal takes the busy overlay down";
  EXPECT_FALSE(Ads().isAdShowing);
}

TEST_F(AdsLayerTest, FailingLoadsOnOneAdapterEndInsteadOfRetryingItself) {
  SimulatedAdNetwork::settings.outcome = SimulatedAdOutcome::LoadFail;
  // With the same network in both slots, falling back to the other slot leads to the same adapter
  // again, which could go round without end.
  Start({AdNetwork::Unity, AdNetwork::Unity});
  const int afterStart = Loads();
  EXPECT_EQ(afterStart, 3);
  Ads().ShowInterstitialAd(AdTypeEnum::Interstitial);  // nothing loaded: the show fails and reloads once
  Ads().ShowBanner();
  Run(5.0f);
  const int settled = Loads();
  // An upper bound, 3 + 2 = 5 loads. The proof that the chain has ended is the unchanged count
  // after ten more seconds.
  EXPECT_LE(settled, afterStart + 2);
  Run(10.0f);
  EXPECT_EQ(Loads(), settled) << "no load runs on its own any more";
  EXPECT_FALSE(Ads().isAdShowing) << "a failed show clears the flag";

  // Two networks that both fail: each failure moves on once, to the other.
  SetUp();
  SimulatedAdNetwork::settings.outcome = SimulatedAdOutcome::LoadFail;
  Start({AdNetwork::AdMob, AdNetwork::Unity});
  Run(5.0f);
  // The three preloads fail here and each moves to Unity once, giving 3 and 3. A failure handed
  // back again would push this count above 3.
  EXPECT_EQ(Ads().adMob()->sdk().loadsStarted(), 3);
  EXPECT_EQ(Ads().unity()->sdk().loadsStarted(), 3);
}

TEST_F(AdsLayerTest, DeclinedConsentStartsNoNetworkAndLoadsNothing) {
  struct Case {
    GdprScript::Answer answer;
    bool started;
  } cases[] = {{GdprScript::Answer::Ok, true}, {GdprScript::Answer::Decline, false}, {GdprScript::Answer::Error, false}};
  // An error while asking is treated like a refusal: only Ok starts the networks.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    SetUp();
    GdprScript::simulatedAnswer = c.answer;
    scene->world.LoadSceneImmediate(GameplayScene::kBuildIndex);
    Ads().InitializeAdNetworkHandler();
    // Checked before any time has passed, so consent must not be assumed while the answer is still
    // pending.
    EXPECT_FALSE(Ads().unity()->ConsentMetaData("gdpr.consent")) << "no consent before the answer";
    Run(2.0f);
    EXPECT_EQ(Ads().adMob()->sdk().initialized(), c.started);
    EXPECT_EQ(Ads().unity()->sdk().initialized(), c.started);
    EXPECT_EQ(Ads().unity()->ConsentMetaData("gdpr.consent"), c.started);
    EXPECT_EQ(Ads().unity()->ConsentMetaData("privacy.consent"), c.started);
    EXPECT_EQ(Loads(), c.started ? 3 : 0);
    TearDown();
  }
}

TEST_F(AdsLayerTest, ReturningToTheForegroundShowsAnAppOpenAdAtHomeOnly) {
  RcPrefData::SetAppOpenAdEnabled(true);
  StartRun();  // networks started, now in play
  Run(1.0f);
  // Losing and regaining focus stands for leaving the app and coming back.
  scene->world.SendApplicationFocus(false);
  scene->world.SendApplicationFocus(true);
  Run(1.0f);
  EXPECT_EQ(OnScreenNetwork(), "none") << "never during play";

  Menus().SwitchMenu(MenuType::Main);
  Run(0.5f);
  scene->world.SendApplicationFocus(false);
  scene->world.SendApplicationFocus(true);
  Run(0.2f);
  EXPECT_EQ(OnScreenNetwork(), "none") << "0.3 s after the return";
  // Now 0.2 + 0.3 = 0.5 s after the return, past the 0.3 s delay.
  Run(0.3f);
  EXPECT_EQ(Ads().ShowingTestAd(), AdTypeEnum::AppOpenAd);
  EXPECT_TRUE(Ads().isAdShowing);
  Run(2.0f);
  EXPECT_FALSE(Ads().isAdShowing);
}

TEST_F(AdsLayerTest, TheHomeControlShowsTheHomeInterstitialOnlyWhileTheSwitchIsOn) {
  for (bool on : {true, false}) {
    SCOPED_TRACE(on);
    SetUp();
    Start({AdNetwork::AdMob, AdNetwork::Unity});
    // Set after the start-up preloads, so the control has to follow the switch's present value.
    RcPrefData::SetHomeScreenAds(on);
    ui::Canvas* canvas = ui::UIFactory::CreateCanvas(scene->world, "TestCanvas", 50);
    ui::Button* back = ui::UIFactory::CreateButton(canvas->gameObject(), "HomeBackButton", "BACK", {300, 150});
    HomeScreenInterstitial::Bind(*back);
    Run(0.1f);
    ASSERT_EQ(Tap("HomeBackButton"), ui::TapResult::Tapped);
    Run(0.1f);
    EXPECT_EQ(Ads().ShowingTestAd(), on ? AdTypeEnum::InterstitialForHome : AdTypeEnum::None);
    TearDown();
  }
}

TEST_F(AdsLayerTest, TheNativeAdIsDrawnWithItsFaceReplacedOnASecondRequestAndHiddenWithItsScreen) {
  Start({AdNetwork::Unity, AdNetwork::AdMob});
  // Looks the view up afresh on each call and gives null when there is none, since a second
  // request replaces the object.
  auto face = [&]() -> NativeAdUI* {
    engine::GameObject* view = scene->world.Find("TestNativeAd");
    return view ? view->GetComponent<NativeAdUI>() : nullptr;
  };
  Ads().ShowNativeAd();
  Run(0.5f);
  // A Ref reads as null once its object is destroyed, so the check after the second request does
  // not touch a dangling pointer.
  engine::Ref<NativeAdUI> first(face());
  ASSERT_NE(first.get(), nullptr) << "native ads come from the primary adapter whatever the order";
  EXPECT_EQ(first->_headline->text, "TEST AD");
  EXPECT_EQ(first->_advertiser->text, "Simulated AdMob");
  EXPECT_EQ(first->_callToAction->text, "INSTALL");
  EXPECT_NE(first->_icon.get(), nullptr);
  EXPECT_NE(first->_choices.get(), nullptr);

  Ads().ShowNativeAd();
  Run(0.5f);
  EXPECT_EQ(first.get(), nullptr) << "the first overlay is gone";
  NativeAdUI* second = face();
  ASSERT_NE(second, nullptr);
  engine::GameObject* root = second->_nativeAdRoot.get();
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(root->activeInHierarchy());
  second->gameObject().SetActive(false);
  second->gameObject().SetActive(true);
  // Tests activeSelf, not activeInHierarchy: the ad's own root must have been switched off when
  // its screen was hidden, or it would reappear with it.
  EXPECT_FALSE(root->activeSelf()) << "shown again, the screen does not bring back the old ad";

  Ads().DestroyNativeAd();
  Run(0.1f);
  EXPECT_EQ(face(), nullptr);
}

// While a test ad is up nothing under it reacts: not the HUD's buttons, not the back
// key; once it has closed both work again.
TEST_F(AdsLayerTest, ATestAdOnScreenTakesEveryTouchAndTheBackKey) {
  StartRun();
  Run(1.0f);  // the HUD takes the back key a little after it opens
  Ads().ShowInterstitialAd(AdTypeEnum::InterstitialForRetry);
  Run(0.1f);
  ASSERT_EQ(OnScreenNetwork(), "AdMob");
  // Blocked, not Tapped: the button is there but the ad lies over it.
  EXPECT_EQ(Tap("SettingsButton"), ui::TapResult::Blocked);
  platform::Input::InjectBack();
  Run(0.2f);
  EXPECT_EQ(Current(), MenuType::Gameplay);
  FinishAd();
  ASSERT_EQ(OnScreenNetwork(), "none");
  platform::Input::InjectBack();
  Run(0.2f);
  EXPECT_EQ(Current(), MenuType::Home) << "the back key pauses play again";
}

TEST_F(AdsLayerTest, TheTestAdShowsHowFarItHasPlayedWhileTheGameIsPaused) {
  Start({AdNetwork::AdMob, AdNetwork::Unity});
  // Stops game time, so the bar can only advance on real time.
  engine::Time::SetTimeScale(0);
  Ads().ShowInterstitialAd(AdTypeEnum::Interstitial);
  Run(SimulatedAdNetwork::settings.showSeconds / 2);
  engine::GameObject* bar = scene->world.Find(TestAdOverlay::kProgress);
  ASSERT_NE(bar, nullptr);
  // Half the show time gives a fill of 0.5. The tolerance allows for whole frames and the moment
  // the ad takes to open.
  EXPECT_NEAR(bar->GetComponent<ui::Image>()->fillAmount, 0.5f, 0.05f);
  // The time scale is global and would otherwise stay at 0 for whatever runs next.
  engine::Time::SetTimeScale(1);
}

// The preloading path: a show with nothing loaded starts a load (the primary adapter
// answers false, the secondary does not answer), a show after the load plays and pays.
TEST_F(AdsLayerTest, APreloadedRewardedAdShowsAndPaysAndAShowWithNothingLoadedLoadsInstead) {
  struct Case {
    std::vector<AdNetwork> order;
    const char* network;
    int answersWithNothingLoaded;
  } cases[] = {{{AdNetwork::AdMob, AdNetwork::Unity}, "AdMob", 1}, {{AdNetwork::Unity, AdNetwork::AdMob}, "Unity", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.network);
    SetUp();
    Start(c.order);
    RewardListener& rewards = ListenForRewards();
    std::vector<bool> answers;
    auto ask = [&] { Ads().ShowRewardedAd(AdTypeEnum::RewardedForStars, [&](bool ok) { answers.push_back(ok); }); };
    ask();
    Run(0.5f);
    // Builds the expected list from the count: one false for AdMob, an empty list for Unity.
    EXPECT_EQ(answers, std::vector<bool>(static_cast<size_t>(c.answersWithNothingLoaded), false));
    EXPECT_EQ(OnScreenNetwork(), "none");
    // Leaves only the second request to judge. The single true expected below also shows that
    // Unity's unanswered first request does not answer late.
    answers.clear();
    ask();
    Run(0.1f);
    EXPECT_EQ(OnScreenNetwork(), c.network) << "the load the first show started is used";
    FinishAd();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(rewards.count, 1);
    TearDown();
  }
}

TEST_F(AdsLayerTest, ASkippedRewardedAdGrantsAndTheJournalShowsTheSkip) {
  testing_support::TempFolder folder;
  std::string error;
  ASSERT_TRUE(platform::Journal::Open(folder.path() / "j.jsonl", error)) << error;
  Start({AdNetwork::AdMob, AdNetwork::Unity});
  RewardListener& rewards = ListenForRewards();
  AdsManager::SetNextTestAdOutcome(platform::AdOutcome::Skipped);
  // The empty callback is allowed: the reward arrives through the event, which the listener
  // counts.
  Ads().LoadAndShowRewardAd(AdTypeEnum::RewardedForStars, {});
  Run(2.0f);
  // Closed before the file is read back, so that everything written is in it.
  platform::Journal::Close();
  EXPECT_EQ(rewards.count, 1);
  std::ifstream in(folder.path() / "j.jsonl");
  std::stringstream all;
  all << in.rdbuf();
  const std::string journal = all.str();
  // Matches raw text, so the result must directly follow the placement in the written line.
  EXPECT_NE(journal.find(R"("placement":"RewardedForStars","result":"skipped")"), std::string::npos) << journal;
  EXPECT_NE(journal.find(R"("action":"load_and_show")"), std::string::npos) << journal;
}

}  // namespace
}  // namespace game::test
