/*
 * Exercises the events that carry session changes to their subscribers, first on local GameEvent
 * objects, then on the shared ones in EventHandler. Listener and Recorder append what they receive
 * to one global list, and comparing it whole shows the order, the repeats and the missing calls
 * together. The events in EventHandler outlive a test's locals, so the tests that use them
 * unsubscribe or destroy the subscriber before they end.
 */
#include "game/session/EventHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/World.h"

namespace {

using game::EventHandler;
using game::GameEvent;

// Shared by different subscribers, so their calls land in one sequence and their relative order
// can be compared.
std::vector<std::string> calls;

// A subscriber that records every call with its name and payload.
struct Listener : engine::Object {
  explicit Listener(std::string n) : name(std::move(n)) {}
  void OnInt(int32_t v) {
    calls.push_back(name + ":" + std::to_string(v));
    // Runs after the call is recorded, so a hook that looks at the list already finds this call in
    // it.
    if (onCall) onCall();
  }
  // The slash tells this handler from OnInt on the same object, which lets a test check that a
  // registration is matched by object and method together.
  void OnOther(int32_t v) { calls.push_back(name + "/other:" + std::to_string(v)); }
  std::string name;
  std::function<void()> onCall;
};

class EventTest : public ::testing::Test {
 protected:
  void SetUp() override { calls.clear(); }
};

TEST_F(EventTest, NoSubscribersDoesNothing) {
  GameEvent<int32_t> e;
  e.Invoke(1);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(e.SubscriberCount(), 0u);
}

TEST_F(EventTest, SubscriptionOrderDuplicatesAndUnsubscribeOne) {
  GameEvent<int32_t> e;
  Listener a("a"), b("b");
  e.Subscribe(&a, &Listener::OnInt);
  e.Subscribe(&b, &Listener::OnInt);
  e.Subscribe(&a, &Listener::OnInt);  // twice: runs twice
  e.Subscribe(&a, &Listener::OnOther);
  e.Invoke(5);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:5", "b:5", "a:5", "a/other:5"}));

  calls.clear();
  // The earliest match goes: a, b, a, a/other becomes b, a, a/other. Removing the later one would
  // leave a in front of b.
  e.Unsubscribe(&a, &Listener::OnInt);  // removes one registration of that method only
  e.Invoke(6);
  EXPECT_EQ(calls, (std::vector<std::string>{"b:6", "a:6", "a/other:6"}));

  calls.clear();
  e.Unsubscribe(&a, &Listener::OnInt);
  e.Unsubscribe(&a, &Listener::OnInt);  // not registered any more: harmless
  // b is registered with OnInt only, so this must not take that registration away.
  e.Unsubscribe(&b, &Listener::OnOther);
  e.Invoke(7);
  EXPECT_EQ(calls, (std::vector<std::string>{"b:7", "a/other:7"}));
}

// Changes made by a handler during a raise apply to later raises only.
TEST_F(EventTest, RaiseWorksOnASnapshot) {
  GameEvent<int32_t> e;
  Listener a("a"), b("b"), c("c");
  a.onCall = [&] {
    e.Unsubscribe(&b, &Listener::OnInt);
    e.Subscribe(&c, &Listener::OnInt);
  };
  e.Subscribe(&a, &Listener::OnInt);
  e.Subscribe(&b, &Listener::OnInt);
  e.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "b:1"}));
  calls.clear();
  // With the hook left in place, the second raise would subscribe c once more.
  a.onCall = nullptr;
  e.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:2", "c:2"}));
}

TEST_F(EventTest, NestedRaiseOfTheSameEvent) {
  GameEvent<int32_t> e;
  Listener a("a"), b("b");
  a.onCall = [&] {
    // The outer call finds one entry and raises again; the inner call finds two, which ends the
    // recursion.
    if (calls.size() == 1) e.Invoke(2);
  };
  e.Subscribe(&a, &Listener::OnInt);
  e.Subscribe(&b, &Listener::OnInt);
  e.Invoke(1);
  // The inner raise runs to its end before the outer one reaches b, so b receives 2 before 1.
  EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "a:2", "b:2", "b:1"}));
}

// A subscriber destroyed without unsubscribing is never called and is dropped, also
// when it is destroyed by an earlier handler of the same raise.
TEST_F(EventTest, DestroyedSubscriberIsSkippedAndDropped) {
  GameEvent<int32_t> e;
  Listener a("a");
  auto doomed = std::make_unique<Listener>("doomed");
  auto later = std::make_unique<Listener>("later");
  e.Subscribe(&a, &Listener::OnInt);
  e.Subscribe(doomed.get(), &Listener::OnInt);
  e.Subscribe(later.get(), &Listener::OnInt);
  doomed.reset();
  // doomed is gone before the raise, while later dies in the first handler, when the raise is
  // already under way. Neither may be called, and both registrations must be gone afterwards,
  // leaving only a.
  a.onCall = [&] { later.reset(); };
  e.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:1"}));
  EXPECT_EQ(e.SubscriberCount(), 1u);
  calls.clear();
  a.onCall = nullptr;
  e.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:2"}));
}

// The usual pattern: a screen listens while enabled only.
struct StarsScreen : engine::Behaviour {
  void OnEnable() override { EventHandler::UpdateStars.Subscribe(this, &StarsScreen::Redraw); }
  void OnDisable() override { EventHandler::UpdateStars.Unsubscribe(this, &StarsScreen::Redraw); }
  void Redraw(int32_t stars) { shown.push_back(stars); }
  std::vector<int32_t> shown;
};

TEST_F(EventTest, DisabledScreenReceivesNothing) {
  engine::World world;
  auto* go = world.CreateGameObject("Stars");
  auto* screen = go->AddComponent<StarsScreen>();
  // No world step runs between these calls, so subscribing and unsubscribing must happen within
  // AddComponent, SetActive and SetEnabled themselves. 520 is raised with the object inactive and
  // 540 with only the component disabled; both must be missed.
  EventHandler::InvokeStars(510);
  go->SetActive(false);
  EventHandler::InvokeStars(520);
  go->SetActive(true);
  EventHandler::InvokeStars(530);
  screen->SetEnabled(false);
  EventHandler::InvokeStars(540);
  EXPECT_EQ(screen->shown, (std::vector<int32_t>{510, 530}));
  // A screen destroyed while still subscribed is dropped, not called.
  screen->SetEnabled(true);
  world.DestroyImmediate(go);
  // The event is shared by the whole test program, so a registration left here would still be
  // present for later tests.
  EXPECT_EQ(EventHandler::UpdateStars.SubscriberCount(), 0u);
  EventHandler::InvokeStars(550);
}

// Each raise operation reaches its own event with its payload.
struct Recorder : engine::Object {
  void None() { calls.push_back("none"); }
  void Flag(bool v) { calls.push_back(v ? "true" : "false"); }
  void Number(int32_t v) { calls.push_back(std::to_string(v)); }
  // The suffix appears for a non-null item only. The cases below pass nullptr and therefore expect
  // the bare index.
  void Tank(int32_t i, game::TankItem* item) { calls.push_back(std::to_string(i) + (item ? "+item" : "")); }
  void Theme(int32_t i, game::ThemeShopItem* item) { calls.push_back(std::to_string(i) + (item ? "+item" : "")); }
  void Star(int32_t i, game::StarShopItem* item) { calls.push_back(std::to_string(i) + (item ? "+item" : "")); }
  void Reward(const std::string& n, const std::string& sprite, int32_t amount) {
    calls.push_back(n + "," + sprite + "," + std::to_string(amount));
  }
};

TEST_F(EventTest, EveryRaiseOperationReachesItsEvent) {
  Recorder r;
  struct Case {
    std::function<void()> subscribe, raise, unsubscribe;
    std::string expect;
  };
// RAISE is pasted whole behind EventHandler::, arguments included; commas inside its parentheses
// do not split the macro's arguments. The raise lambda captures nothing, while the other two refer
// to r, which must outlive the table.
#define EV(EVENT, METHOD, RAISE, EXPECT) \
  Case{[&] { EventHandler::EVENT.Subscribe(&r, &Recorder::METHOD); }, [] { EventHandler::RAISE; }, \
       [&] { EventHandler::EVENT.Unsubscribe(&r, &Recorder::METHOD); }, EXPECT}
  const Case cases[] = {
      EV(UpdateLevelScore, None, InvokeUpdateLevelScore(), "none"),
      EV(StartGameCalled, Flag, InvokeStartGameCalled(true), "true"),
      EV(BossLevelStarted, Flag, InvokeBossLevelStarted(false), "false"),
      EV(UpdateStars, Number, InvokeStars(500), "500"),
      EV(UpdateMedals, Number, InvokeMedals(3), "3"),
      EV(UpdateLives, Number, InvokeLives(2), "2"),
      EV(TankChanged, Number, InvokeTankChange(4), "4"),
      EV(TankSkinChanged, Number, InvokeTankSkinChanged(5), "5"),
      EV(TankMoved, Number, InvokeTankMoved(6), "6"),
      EV(OnTankItemClick, Tank, InvokeTankItemClick(1, nullptr), "1"),
      EV(OnThemeItemClick, Theme, InvokeThemeItemClick(2, nullptr), "2"),
      EV(OnStarItemClick, Star, InvokeStarItemClick(3, nullptr), "3"),
      EV(RewardCollect, Flag, InvokeRewardCollect(true), "true"),
      EV(PauseAction, Flag, InvokePauseAction(true), "true"),
      EV(SettingOpenAction, Flag, InvokeSettingOpenAction(false), "false"),
      EV(DailyRewardClaimed, Reward, InvokeDailyRewardCollected("Stars", "star_icon", 100), "Stars,star_icon,100"),
      EV(MedalFromAdRewarded, None, InvokeMedalCollectedFromAd(), "none"),
      EV(UpgradeByAd, None, InvokeUpgradeByAd(), "none"),
      EV(PowerupByAd, None, InvokePowerupByAd(), "none"),
      EV(WinSeqStarted, Flag, InvokeBossDefeatSeqRunning(true), "true"),
      EV(TankBought, None, InvokeNewTankBought(), "none"),
      EV(RevivePerformed, None, InvokeRevivePerformed(), "none"),
      EV(UpgradePerformed, None, InvokeUpgradePerformed(), "none"),
      EV(TouchPressed, None, InvokeTouchPressed(), "none"),
      EV(PowerupUsed, None, InvokePowerupUsed(), "none"),
      EV(CallFunctions, Number, InvokeCallFunction(4), "4"),
  };
#undef EV
  // Subscribe one event at a time and raise every event: only the subscribed one may
  // answer, so no raise operation is wired to the wrong event.
  for (size_t i = 0; i < std::size(cases); ++i) {
    // Several rows expect the same text, such as none, so the index tells which one failed.
    SCOPED_TRACE(cases[i].expect + " #" + std::to_string(i));
    calls.clear();
    cases[i].subscribe();
    for (const Case& c : cases) c.raise();
    // Without this the row's subscription would also answer during the rows that follow, and r
    // would stay registered after the test has destroyed it.
    cases[i].unsubscribe();
    // Exactly one entry is allowed: an empty list means that the row's own raise missed its event,
    // a second entry that another raise reached it too.
    EXPECT_EQ(calls, std::vector<std::string>{cases[i].expect});
  }
}

}  // namespace
