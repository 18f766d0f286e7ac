/*
 * Drives the demo scene in two ways: frame by frame inside a test world, and once through the
 * complete host. The fixture sets the screen size, puts a demo host on its world and loads the
 * scene; tests then inject pointer events and step a frame so that the scene can act on them.
 * Physics is judged by sampling rock positions after each step, and widgets by their labels and
 * state. The last test bypasses the fixture, runs the host with options alone and examines the
 * picture it leaves on disk.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Host.h"
#include "app/demo/DemoHost.h"
#include "app/demo/DemoLayout.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "physics/Rigidbody2D.h"
#include "platform/input/Input.h"
#include "render/Screen.h"
#include "ui/EventSystem.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

namespace {

namespace fs = std::filesystem;
using engine::Vec2;
using platform::Input;

// A fixed step, so that a given number of frames is the same stretch of demo time on any machine.
constexpr float kFrame = 1.0f / 60;

// The demo's world with its physics and UI, at a phone-like size.
class DemoWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    // The size is set before the host and the scene exist, so nothing is built against another
    // size; the tests below click at positions worked out in screen pixels.
    render::Screen::Set(360, 640);
    host_ = std::make_unique<app::demo::DemoHost>(world_, app::Options{});
    world_.LoadSceneImmediate(0);
  }
  // The host was built on world_, so it goes first, while the world is still whole.
  void TearDown() override { host_.reset(); }

  // One host frame: the input the frame sees, then the step (the scene relays touches to the UI).
  void Frame() {
    // Inject events before calling Frame(), not after: the step between BeginFrame and EndFrame is
    // where the scene reads them.
    Input::BeginFrame();
    world_.Step(kFrame);
    Input::EndFrame();
  }
  void Run(float seconds) {
    // A part of a frame is dropped: 0.11 s is 6.6 frames and runs 6.
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) Frame();
  }

  // Collects Rock0, Rock1 and so on until a name is not found. A gap in the numbering would hide
  // the rocks after it, so the caller checks the count.
  std::vector<engine::GameObject*> Rocks() {
    std::vector<engine::GameObject*> rocks;
    for (int i = 0;; ++i) {
      engine::GameObject* rock = world_.Find("Rock" + std::to_string(i));
      if (!rock) return rocks;
      rocks.push_back(rock);
    }
  }
  ui::RectTransform& Element(const char* name) {
    engine::GameObject* go = world_.Find(name);
    EXPECT_NE(go, nullptr) << name;
    return *go->GetComponent<ui::RectTransform>();
  }
  const std::string& TextOf(const char* name) { return Element(name).gameObject().GetComponent<ui::Text>()->text; }

  // A mouse press and release at a screen point, a frame each.
  void Click(Vec2 at) {
    Input::InjectPointer(platform::PointerPhase::Down, at.x, at.y);
    Frame();
    Input::InjectPointer(platform::PointerPhase::Up, at.x, at.y);
    Frame();
  }

  engine::World world_;
  std::unique_ptr<app::demo::DemoHost> host_;
};

TEST_F(DemoWorld, RocksBounceForEverInsideTheWallsAndOverTheFloor) {
  const std::vector<engine::GameObject*> rocks = Rocks();
  ASSERT_EQ(rocks.size(), 7u);
  std::vector<Vec2> start;
  for (auto* r : rocks) start.push_back(r->transform().position());
  // The inner face of a side wall, as a distance from the centre line. The rocks are tested by
  // their centres against it.
  const float wall = app::demo::HalfWidth() - app::demo::kWallWidth;
  float lowest = 1e9f, highest = -1e9f;
  // Eight seconds, checked on each frame and not just at the end, so a rock that slips through and
  // comes back is caught too.
  for (int frame = 0; frame < 8 * 60; ++frame) {
    Frame();
    for (auto* r : rocks) {
      const Vec2 p = r->transform().position();
      ASSERT_GT(p.x, -wall) << r->name() << " went through the left wall at frame " << frame;
      ASSERT_LT(p.x, wall) << r->name() << " went through the right wall at frame " << frame;
      lowest = std::fmin(lowest, p.y);
      highest = std::fmax(highest, p.y);
    }
  }
  EXPECT_GT(lowest, app::demo::kGroundTop) << "a rock sank into the floor";
  EXPECT_LT(highest, app::demo::kRockCeiling) << "a rock flew up behind the panel";
  // Still bouncing after eight seconds: every rock moved from its start, most are in flight.
  int flying = 0;
  for (size_t i = 0; i < rocks.size(); ++i) {
    EXPECT_GT(Vec2::Distance(rocks[i]->transform().position(), start[i]), 0.1f) << rocks[i]->name();
    // A rock near the top of its arc is slow for a moment, so not all seven can be expected to
    // pass at once; four are enough.
    if (std::fabs(rocks[i]->GetComponent<physics::Rigidbody2D>()->velocity().y) > 0.5f) ++flying;
  }
  EXPECT_GE(flying, 4);
}

TEST_F(DemoWorld, InjectedMouseReachesTheWidgets) {
  Run(0.1f);
  const ui::RectTransform& tap = Element("TapButton");
  Click(tap.ScreenCenter());
  Click(tap.ScreenCenter());
  EXPECT_EQ(TextOf("ClickCount"), "Clicks: 2");

  // A press a quarter along the slider sets the value there.
  const engine::Rect slider = Element("VolumeSlider").ScreenRect();
  // The press lands at x + 0.25 w, halfway up the bar, and the label must then read 25%.
  Click({slider.x + slider.w * 0.25f, slider.y + slider.h * 0.5f});
  EXPECT_EQ(TextOf("VolumeLabel"), "Volume 25%");

  auto* toggle = Element("VibrationToggle").gameObject().GetComponent<ui::Toggle>();
  ASSERT_TRUE(toggle->isOn());
  // The press goes to the toggle's target graphic, not to the centre of the whole element.
  Click(toggle->targetGraphic->rectTransform()->ScreenCenter());  // its box
  EXPECT_FALSE(toggle->isOn());

  // A release away from the button is no click.
  Input::InjectPointer(platform::PointerPhase::Down, tap.ScreenCenter().x, tap.ScreenCenter().y);
  Frame();
  Input::InjectPointer(platform::PointerPhase::Move, 5, 5);
  Frame();
  Input::InjectPointer(platform::PointerPhase::Up, 5, 5);
  Frame();
  EXPECT_EQ(TextOf("ClickCount"), "Clicks: 2");

  // Dragging the level list up scrolls it towards its end.
  auto* list = Element("LevelList").gameObject().GetComponent<ui::ScrollRect>();
  ASSERT_FLOAT_EQ(list->verticalNormalizedPosition(), 1);
  const Vec2 from = Element("LevelList").ScreenCenter();
  Input::InjectPointer(platform::PointerPhase::Down, from.x, from.y);
  Frame();
  for (int i = 1; i <= 5; ++i) {
    // Screen y grows upwards here, so adding to it drags up: five steps of 12 make 60 pixels. The
    // release below is at that same +60 and adds no further movement.
    Input::InjectPointer(platform::PointerPhase::Move, from.x, from.y + 12.0f * i);
    Frame();
  }
  Input::InjectPointer(platform::PointerPhase::Up, from.x, from.y + 60);
  Frame();
  // The position starts at 1, the top of the list, and falls towards 0 at its end; 0.95 leaves a
  // margin, so a tiny drift does not count as scrolling.
  EXPECT_LT(list->verticalNormalizedPosition(), 0.95f);
}

// The whole host path of `veltrax --demo --headless --screenshot`: the frame is a
// real picture, not an empty or single-colour one.
TEST(DemoScreenshot, HeadlessDemoFrameIsColourful) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("veltrax_demo_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  app::Options o;
  o.demo = true;
  o.headless = true;
  o.fixedDt = true;
  o.windowWidth = 360;
  o.windowHeight = 640;
  o.dataDir = (dir / "data").string();
  o.screenshotPath = (dir / "demo.png").string();
  o.screenshotAt = 0.5;
  ASSERT_EQ(app::RunHost(o), 0);

  SDL_Surface* loaded = IMG_Load(o.screenshotPath.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // RGBA32 fixes the byte order as red, green, blue, alpha on any machine, which the indexing
  // below relies on, whatever format the PNG was loaded in.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, 360);
  EXPECT_EQ(rgba->h, 640);
  std::set<uint32_t> colours;
  const auto* px = static_cast<const uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x) {
      // Rows are stepped by `pitch`, their length in bytes, since a surface may pad a row beyond
      // its width times 4.
      const uint8_t* p = px + y * rgba->pitch + x * 4;
      // Packs the three colour bytes into one key, so (1, 2, 3) becomes 0x010203. Alpha is left
      // out: pixels that differ only in it count as one colour.
      colours.insert((uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2]);
    }
  SDL_FreeSurface(rgba);
  fs::remove_all(dir);
  EXPECT_GT(colours.size(), 200u);
}

}  // namespace
