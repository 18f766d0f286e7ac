// Opening and closing a screen many times leaves nothing behind: the scene's objects,
// running tweens (looping decorations included) and coroutines come back to what they
// were before the first opening.
#include <gtest/gtest.h>

#include <string>

#include "engine/CoroutineScheduler.h"
#include "engine/GameObject.h"
#include "engine/TweenManager.h"
#include "game/menus/MenuController.h"
#include "game/session/GameManager.h"
#include "support/SceneFixture.h"

namespace game::test {
namespace {

struct Counts {
  size_t objects, tweens, coroutines;
  bool operator==(const Counts&) const = default;
};

std::string Describe(const Counts& c) {
  return std::to_string(c.objects) + " objects, " + std::to_string(c.tweens) + " tweens, " +
         std::to_string(c.coroutines) + " coroutines";
}

class ScreenLeak : public testing::TestWithParam<MenuType> {
 protected:
  void SetUp() override {
    scene.world.LoadSceneImmediate(GameplayScene::kBuildIndex);
    Settle();
    mc = MenuController::Instance();
    ASSERT_NE(mc, nullptr);
  }
  // Long enough for every opening and closing animation to end.
  void Settle() { scene.StepSeconds(2); }
  Counts Now() {
    return {scene.world.ObjectCount(), scene.world.tweens().ActiveCount(), scene.world.coroutines().RunningCount()};
  }

  SceneWorld scene{1};
  MenuController* mc = nullptr;
};

TEST_P(ScreenLeak, TwoHundredOpeningsAndClosingsLeaveTheCountsWhereTheyWere) {
  const MenuType type = GetParam();
  ASSERT_NE(mc->GetMenu(type), nullptr) << MenuTypeName(type) << " is registered";
  // A first opening may build what every later one reuses (pools, cached layouts).
  mc->OpenMenu(type);
  Settle();
  mc->CloseMenu();
  Settle();
  const Counts baseline = Now();
  for (int i = 0; i < 200; ++i) {
    mc->OpenMenu(type);
    scene.StepSeconds(0.1f);
    mc->CloseMenu();
    scene.Step();
  }
  Settle();
  EXPECT_EQ(Now(), baseline) << "before: " << Describe(baseline) << "; after: " << Describe(Now());
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLeak,
                         testing::Values(MenuType::DailyReward, MenuType::DailyTask, MenuType::FreeGift,
                                         MenuType::ExitGameplay, MenuType::Shop, MenuType::Setting),
                         [](const testing::TestParamInfo<MenuType>& info) {
                           return std::string(MenuTypeName(info.param));
                         });

}  // namespace
}  // namespace game::test
