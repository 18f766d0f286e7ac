// The boss-defeat reward card: its count, and the fly-back that plays in real time
// while the game is paused behind the panel.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/boss/BossDefeatReward.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UIFactory.h"

namespace game {
namespace {

// Builds a reward card by hand in a bare world, fills it through SetCard, then stops game time and
// checks that AnimateOut still carries the card from an offset back to its rest position.
TEST(BossRewardCard, ShowsItsCountAndFliesBackWhilePaused) {
  engine::World world;
  ui::UIFactory::CreateCanvas(world, "Canvas");
  engine::GameObject* canvas = world.Find("Canvas");
  ASSERT_NE(canvas, nullptr);
  ui::RectTransform* rect = ui::UIFactory::CreateElement(*canvas, "Card", {200, 260});
  rect->anchoredPosition = {120, -40};
  engine::GameObject& go = rect->gameObject();
  go.AddComponent<ui::CanvasGroup>();
  auto* card = go.AddComponent<BossDefeatReward>();
  card->_icon = ui::UIFactory::CreateImage(go, "Icon", render::Sprite{}, {100, 100});
  card->_count = ui::UIFactory::CreateText(go, "Count", "", {100, 60});
  world.Step(1.0f / 60);
  // Read after one step, when the card has taken its rest position. The flight must end here.
  const engine::Vec2 rest = card->inItPos;

  card->SetCard(render::Sprite{3}, 25);
  EXPECT_EQ(card->_count->text, "25");
  EXPECT_EQ(card->_icon->sprite, render::Sprite{3});

  engine::Time::SetTimeScale(0);
  card->AnimateOut(rest + engine::Vec2{0, -500});
  // Checked before any step: the card turns invisible at once and fades in on the way.
  EXPECT_FLOAT_EQ(card->cg->alpha, 0.0f);
  // 15 steps of 1/60 s make 0.25 s, by which time the flight must be complete.
  for (int i = 0; i < 15; ++i) world.Step(1.0f / 60);
  EXPECT_NEAR(card->transform().position().x, rest.x, 1e-3f);
  EXPECT_NEAR(card->transform().position().y, rest.y, 1e-3f);
  EXPECT_FLOAT_EQ(card->cg->alpha, 1.0f);
  EXPECT_FLOAT_EQ(card->transform().localScale().x, 1.0f);
}

}  // namespace
}  // namespace game
