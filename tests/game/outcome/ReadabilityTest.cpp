// What a player must always be able to read and see: HUD texts tinted with a theme's
// colour against what is behind them on every theme, the tank's pickup text inside the
// screen, rocks and the boss under the powerup column, and the panels of the outcome
// and shop screens shutting out the play area.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "OutcomeFixture.h"
#include "engine/TweenManager.h"
#include "game/boss/BossTemplates.h"
#include "game/boss/EnemyHelicopterScript.h"
#include "game/menus/GameMenu.h"
#include "game/menus/PowerupColumnFade.h"
#include "game/meteors/Meteor.h"
#include "game/meteors/MeteorSpawner.h"
#include "game/scene/BattlegroundThemes.h"
#include "game/session/Game.h"
#include "game/tank/Cannon.h"
#include "game/tank/TankTextAnimation.h"
#include "render/BasicSprites.h"
#include "render/Camera.h"
#include "render/Contrast.h"
#include "render/Font.h"
#include "render/SpriteAtlas.h"
#include "render/SpriteRenderer.h"
#include "render/TextRenderer.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace game::test {
namespace {

using engine::Color;
using render::Contrast;

// The least contrast of `text` over a theme's sky, anywhere from its top to its bottom.
float WorstOverSky(Color text, const BattlegroundTheme& theme) {
  float worst = 100;
  for (int i = 0; i <= 8; ++i) {
    const float t = static_cast<float>(i) / 8;
    const Color sky{engine::Lerp(theme.skyTop.r, theme.skyBottom.r, t),
                    engine::Lerp(theme.skyTop.g, theme.skyBottom.g, t),
                    engine::Lerp(theme.skyTop.b, theme.skyBottom.b, t), 1};
    worst = std::fmin(worst, Contrast::Ratio(Contrast::Over(text, sky), sky));
  }
  return worst;
}

// A UI text's contrast with what is behind it: the nearest opaque image it sits on,
// else the sky.
float UiContrast(const ui::Text& text, const BattlegroundTheme& theme) {
  for (const engine::GameObject* go = text.gameObject().parent(); go; go = go->parent())
    if (const auto* image = go->GetComponent<ui::Image>(); image && image->enabled() && image->color.a >= 1)
      return Contrast::Ratio(Contrast::Over(text.color, image->color), image->color);
  return WorstOverSky(text.color, theme);
}

// The first object of that name under `root`, active or not.
engine::GameObject* Below(engine::GameObject& root, std::string_view name) {
  for (const auto& child : root.children()) {
    if (child->name() == name) return child.get();
    if (engine::GameObject* found = Below(*child, name)) return found;
  }
  return nullptr;
}

class ReadabilityTest : public OutcomeTest {
 protected:
  GameMenu& Hud() { return *Menus().GetMenuAs<GameMenu>(MenuType::Gameplay); }
  // The text a pickup shows over the tank, the way the scene shows it.
  static void Pickup(TankTextAnimation& anim, const char* text) {
    anim.gameObject().SetActive(true);
    anim.PlayAnim(text);
  }
};

TEST_F(ReadabilityTest, ThemeTintedHudTextReadsOnEveryTheme) {
  StartRun();
  GameMenu& hud = Hud();
  ui::Text* medals = hud._medalsCountParent->GetChild(1)->GetComponent<ui::Text>();
  const struct {
    const char* what;
    ui::Text* text;
  } labels[] = {{"level", hud._presentLevel.get()}, {"tank name", hud._cannonName.get()}, {"medal count", medals}};
  hud._cannonName->text = "ROOKIE";  // an empty name shows nothing at all
  ASSERT_EQ(BattlegroundThemes::All().size(), 11u);
  for (const BattlegroundTheme& theme : BattlegroundThemes::All()) {
    Session().ChangeUiColour(theme.uiCol);
    Run(0.05f);
    for (const auto& label : labels) {
      ASSERT_NE(label.text, nullptr) << label.what;
      EXPECT_GE(UiContrast(*label.text, theme), Contrast::kMinimum) << label.what << " on " << theme.name;
    }
  }
}

TEST_F(ReadabilityTest, TankTextReadsOnEveryThemeAndStaysOnScreen) {
  StartRun();
  TankTextAnimation& anim = *Session()._tankTextAnimation.get();
  auto* label = anim.gameObject().GetComponent<render::TextRenderer>();
  ASSERT_NE(label, nullptr);
  for (const BattlegroundTheme& theme : BattlegroundThemes::All()) {
    Session().ChangeUiColour(theme.uiCol);
    Pickup(anim, "FREEZE");
    Run(0.1f);
    // Behind the text: its own opaque backing, drawn under it, or else the sky.
    const render::SpriteRenderer* backing = anim.gameObject().GetComponentInChildren<render::SpriteRenderer>();
    float contrast = 0;
    if (backing && backing->color.a >= 1 && backing->sortingOrder < label->sortingOrder) {
      contrast = Contrast::Ratio(Contrast::Over(label->style.color, backing->color), backing->color);
      // The backing covers the text.
      const engine::Vec2 text = render::Font::Default().Measure(label->text, label->style.size);
      EXPECT_GE(backing->drawSize().x, text.x) << theme.name;
    } else {
      contrast = WorstOverSky(label->style.color, theme);
    }
    EXPECT_GE(contrast, Contrast::kMinimum) << "FREEZE on " << theme.name;
  }

  // At either edge of the screen the whole of "HP Full" stays on it.
  Cannon& tank = *Session()._cannon.get();
  for (const float side : {1.0f, -1.0f}) {
    tank.transform().SetPosition({side * (Game::screenWidth - 0.2f), tank.transform().position().y});
    Pickup(anim, "HP Full");
    Run(0.3f);
    const float half = render::Font::Default().Measure("HP Full", label->style.size).x / 2;
    const float x = anim.transform().position().x;
    EXPECT_LE(x + half, Game::screenWidth) << "runs off the right edge";
    EXPECT_GE(x - half, -Game::screenWidth) << "runs off the left edge";
  }
}

// A rock or the boss under the powerup column dims the column until it has passed.
TEST_F(ReadabilityTest, PowerupColumnFadesWhileSomethingPassesUnderIt) {
  StartRun();
  engine::GameObject* column = Hud()._rightPowerupParent.get();
  ASSERT_NE(column, nullptr);
  ASSERT_TRUE(column->activeInHierarchy());
  const ui::CanvasGroup* group = column->GetComponent<ui::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  const render::Camera& camera = *render::Camera::main();
  const engine::Vec2 under = camera.ScreenToWorldPoint(column->GetComponent<ui::RectTransform>()->ScreenCenter());
  const engine::Vec2 clear{-under.x, under.y};
  auto hold = [this](engine::GameObject& thing, engine::Vec2 at) {
    for (int i = 0; i < 12; ++i) {  // held in place against gravity for 0.2 s
      thing.transform().SetPosition(at);
      scene->Step();
    }
  };

  Meteor* rock = MeteorSpawner::Instance->GetSelectedMeteor(BombName::Small);
  ASSERT_NE(rock, nullptr);
  hold(rock->gameObject(), clear);
  EXPECT_FLOAT_EQ(group->alpha, 1) << "nothing under the column";
  hold(rock->gameObject(), under);
  EXPECT_NEAR(group->alpha, PowerupColumnFade::kFadedAlpha, 1e-4f) << "a rock under the column";
  hold(rock->gameObject(), clear);
  EXPECT_FLOAT_EQ(group->alpha, 1) << "the rock has passed";
  // Faded or not, the buttons still take taps.
  EXPECT_TRUE(group->interactable);

  Session()._bossLevelActive = true;
  engine::GameObject* boss = scene->world.Instantiate(BossTemplates::kHelicopter);
  ASSERT_NE(boss, nullptr);
  // Held where the case puts it: its own flight stopped.
  boss->GetComponent<EnemyHelicopterScript>()->SetEnabled(false);
  engine::Tweens().Kill(boss);
  engine::Tweens().Kill(boss->transform());
  hold(*boss, under);
  EXPECT_NEAR(group->alpha, PowerupColumnFade::kFadedAlpha, 1e-4f) << "the boss under the column";
  hold(*boss, clear);
  EXPECT_FLOAT_EQ(group->alpha, 1) << "the boss has passed";
}

// Each screen shuts out the play area from its first layer on: a black scrim at 60 %
// with opaque panels over it, or a page that is opaque itself (the shop), so no rock
// ghosts through.
TEST_F(ReadabilityTest, PanelsAreOpaqueOverADarkScrim) {
  LoadGameplay();
  Run(0.2f);
  const render::Sprite panelSprite = render::SpriteAtlas::Default().Find(render::sprites::kPanelRimmed);
  const struct {
    const char* screen;
    std::vector<const char*> panels;  // none: an opaque page
  } screens[] = {{"ReviveScreen", {"ReviveBg", "NonReviveBg", "OldRevivePanel"}},
                 {"ShopScreen", {}},
                 {"LevelCompleteScreen", {"Panel"}},
                 {"UpgradeInfoScreen", {"Panel"}}};
  engine::GameObject* canvas = scene->world.Find("MenuCanvas");
  ASSERT_NE(canvas, nullptr);
  for (const auto& s : screens) {
    engine::GameObject* root = canvas->FindChild(s.screen);
    ASSERT_NE(root, nullptr) << s.screen;
    const ui::Image* first = root->GetChild(0)->GetComponent<ui::Image>();
    ASSERT_NE(first, nullptr) << s.screen;
    EXPECT_EQ(first->rectTransform()->anchorMin, (engine::Vec2{0, 0})) << s.screen;
    EXPECT_EQ(first->rectTransform()->anchorMax, (engine::Vec2{1, 1})) << s.screen;
    if (s.panels.empty()) {
      EXPECT_EQ(first->color.a, 1) << s.screen << " lets the play area show through";
      continue;
    }
    EXPECT_EQ(first->color, (Color{0, 0, 0, 0.6f})) << s.screen;
    for (const char* name : s.panels) {
      engine::GameObject* panel = Below(*root, name);
      ASSERT_NE(panel, nullptr) << s.screen << "/" << name;
      const ui::Image* image = panel->GetComponent<ui::Image>();
      EXPECT_EQ(image->sprite.id, panelSprite.id) << s.screen << "/" << name;
      EXPECT_EQ(image->color.a, 1) << s.screen << "/" << name << " lets the play area show through";
    }
  }
}

}  // namespace
}  // namespace game::test
