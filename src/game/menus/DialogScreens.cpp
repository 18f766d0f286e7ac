/*
 * Builds the menus' dialogs in code, one static builder for each kind. Open makes the shared
 * frame, the builder fills the panel and stores its buttons, images and texts in the menu
 * component's fields, and the finished screen is handed back switched off. What the buttons do
 * lives in the menu classes; here only the wiring and, for some screens, the back key's action are
 * set. Positions are offsets from the panel edge named in each spot, so most y values under a top
 * anchor are negative.
 */
#include "game/menus/DialogScreens.h"

#include <string>

#include "engine/GameObject.h"
#include "game/menus/CustomToggle.h"
#include "game/menus/ExitMenu.h"
#include "game/menus/MenuController.h"
#include "game/menus/MenuScreens.h"
#include "game/menus/NoEnoughStars.h"
#include "game/menus/NoInternet.h"
#include "game/menus/SettingMenu.h"
#include "game/menus/VersionText.h"
#include "game/menus/kit/Icon.h"
#include "game/menus/kit/KitStyle.h"
#include "game/menus/kit/Label.h"
#include "game/menus/kit/Panel.h"
#include "game/menus/kit/PillButton.h"
#include "game/menus/kit/PopMotion.h"
#include "game/menus/kit/Scrim.h"
#include "game/menus/kit/Spot.h"
#include "render/BasicSprites.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;
using kit::Centred;
namespace style = kit::style;
namespace palette = render::palette;
namespace sprites = render::sprites;

constexpr float kRowWidth = 780;
constexpr float kRowHeight = 130;
// Rows are 130 high, so a step of 150 leaves a gap of 20 between them.
constexpr float kRowStep = 150;
constexpr Vec2 kTrackSize{190, 96};
constexpr float kKnobSize = 78;
constexpr engine::Color kOffFace = palette::Shade(palette::kWhite, 0.45f);

// What Open hands to a builder: the root is what gets switched on and off, the panel is where the
// contents go. Both are plain pointers to objects that belong to the scene.
struct Dialog {
  GameObject* root = nullptr;
  GameObject* panel = nullptr;
};

// The scrim (it keeps touches off the screens below), the panel with its ribbon, and
// the opening motion.
template <class T>
Dialog Open(GameObject& canvasRoot, MenuType type, const std::string& title, Vec2 size, engine::Color ribbon, T*& menu) {
  Dialog d;
  d.root = &MenuScreens::ScreenRoot(canvasRoot, type);
  menu = d.root->AddComponent<T>();
  // One class can serve several screens, and ExitMenu picks its Yes and No actions by this field,
  // so it must match the type the screen is registered under.
  menu->_type = type;
  kit::Scrim::Build(*d.root);
  // The content is a child of its own, beside the scrim, so the opening motion can be given the
  // dialog's body apart from the dark backdrop.
  GameObject& content = kit::Element(*d.root, "Content", Centred({0, -40}, size))->gameObject();
  d.panel = &kit::Panel::Build(content, "Panel", Centred({}, size), title, ribbon).panel->gameObject();
  kit::PopMotion::Add(*d.root, content, *menu);
  return d;
}

// The pieces of a row that SettingMenu needs later. SwitchRow returns them instead of storing
// them, because the same code builds the music, sound and vibration rows and each goes to
// different fields.
struct SwitchParts {
  ui::Button* button;
  ui::Image* off;
  ui::Image* on;
};

// A settings row: the feature's icon (in colour when on, greyed when off), its name and
// the sliding switch, which is the row's button.
SwitchParts SwitchRow(GameObject& panel, const std::string& name, const char* label, const char* sprite, float y) {
  GameObject& row = kit::Panel::Inset(panel, name + "Row", {kit::kTop, {0, y}, {kRowWidth, kRowHeight}})->gameObject();
  kit::Label::Build(row, "Label", label, {kit::kLeft, {150, 0}, {360, 70}},
                    {.size = style::kBody, .align = ui::TextAnchor::MiddleLeft});
  ui::Button* button = kit::PillButton::Build(row, name, "", {kit::kRight, {-24, 0}, kTrackSize}, style::kMuted);
  GameObject& track = button->gameObject();
  // The pill is built with an empty label, and its first child is hidden. This has to come before
  // the icons below are added, while child 0 is still something the pill made itself.
  if (GameObject* text = track.GetChild(0)) text->SetActive(false);
  SwitchParts parts{button, nullptr, nullptr};
  // The faces sit on the track (their parent takes the on and off backgrounds) but show
  // at the row's left end.
  const Vec2 face{20 + 50 - (kRowWidth - 24 - kTrackSize.x / 2), 0};
  // Worked out, the face's x is 70 - (780 - 24 - 95) = -591. The track's centre lies 661 from the
  // row's left edge and the face's centre should lie at 70, which is a margin of 20 plus half of
  // the 100 wide icon. A change to the row or track size moves it along.
  parts.off = kit::Icon::Build(track, "OffFace", sprite, Centred(face, {100, 100}), kOffFace);
  // Same place and sprite as the grey face but in its own colours. Both exist from the start, so
  // showing the state is a matter of which one is visible.
  parts.on = kit::Icon::Build(track, "OnFace", sprite, Centred(face, {100, 100}));
  // How far the knob's centre goes to either side of the track's centre: (190 - 78) / 2 - 12 = 44.
  // At that point the knob's edge is 12 short of the track's end.
  const float travel = (kTrackSize.x - kKnobSize) / 2 - 12;
  ui::Image* knob = kit::Icon::Build(track, "Knob", sprites::kCircleOutlined, Centred({travel, 4}, {kKnobSize, kKnobSize}));
  // Must stay the knob's first child, because CustomToggle::Bind takes the front child as the
  // ripple. It starts fully transparent and shows only while a change flashes it.
  kit::Icon::Build(knob->gameObject(), "Ripple", sprites::kCircle, Centred({}, {kKnobSize * 1.7f, kKnobSize * 1.7f}),
                   engine::Color{0, 0, 0, 0});
  // The toggle just holds the on or off state for CustomToggle. It takes no touches itself; the
  // track's button is what the player presses.
  knob->gameObject().AddComponent<ui::Toggle>()->interactable = false;
  // Sits on the track because Bind looks for the track image on its own object and for the toggle
  // among the children, where the knob carries it.
  auto* look = track.AddComponent<CustomToggle>();
  look->toggleSwitch = knob->rectTransform();
  look->togglePosition = {travel, 4};
  look->activeColor = style::kPrimary;
  look->inactiveColor = style::kMuted;
  return parts;
}

// The powerup side: the current side between a left and a right arrow.
void SideRow(GameObject& panel, SettingMenu& menu, const std::string& prefix, float y) {
  GameObject& row = kit::Panel::Inset(panel, prefix + "SideRow", {kit::kTop, {0, y}, {kRowWidth, kRowHeight}})->gameObject();
  kit::Icon::Build(row, "Icon", sprites::kBullets, {kit::kLeft, {20, 0}, {100, 100}});
  kit::Label::Build(row, "Label", "POWERUPS", {kit::kLeft, {150, 0}, {260, 70}},
                    {.size = style::kBody, .align = ui::TextAnchor::MiddleLeft});
  // The fields are numbered, not named by side: 1 is the left arrow and 2 the right one. Swapping
  // them here would reverse the setting.
  menu._powerupPos_1 = kit::PillButton::Build(row, prefix + "LeftButton", "<", {kit::kRight, {-250, 0}, {120, 120}},
                                              style::kSecondary, style::kHeader);
  // The word is a starting text; the menu keeps the label so it can write the side in use.
  menu._powerupPosText = kit::Label::Build(row, "Side", "Right", {kit::kRight, {-144, 0}, {110, 70}}, {.size = style::kBody});
  menu._powerupPos_2 = kit::PillButton::Build(row, prefix + "RightButton", ">", {kit::kRight, {-20, 0}, {120, 120}},
                                              style::kSecondary, style::kHeader);
}

ui::Button* IconPill(GameObject& panel, const std::string& name, const char* label, const char* sprite, const kit::Spot& spot,
                     engine::Color color) {
  ui::Button* pill = kit::PillButton::Build(panel, name, label, spot, color);
  kit::PillButton::AddIcon(*pill, "Icon", sprite);
  return pill;
}

ui::Text* Caption(GameObject& parent, const std::string& name, const std::string& text, const kit::Spot& spot) {
  return kit::Label::Build(parent, name, text, spot, {.size = style::kSmall, .color = style::kTextMuted});
}

}  // namespace

// One builder for two screens. MenuType::Home gives the pause screen, with the powerup side row
// and the resume, restart and home buttons; other types give the settings opened from home, with
// privacy, share and a corner X. The fields of the variant that is not built stay unset, so code
// in SettingMenu that handles both has to allow for that.
Menu* DialogScreens::BuildSettings(GameObject& canvasRoot, MenuType type) {
  const bool inPlay = type == MenuType::Home;
  const std::string prefix = inPlay ? "Pause" : "Settings";
  SettingMenu* menu = nullptr;
  const Dialog d = Open(canvasRoot, type, inPlay ? "PAUSED" : "SETTINGS", {900, inPlay ? 1280.0f : 880.0f},
                        inPlay ? style::kPrimary : style::kSecondary, menu);
  GameObject& p = *d.panel;
  // The switch rows sit at -140, -290 and -440. The pause screen adds the side row at -590, which
  // is why its panel is 1280 high against 880 and its buttons start at -800.
  const SwitchParts music = SwitchRow(p, prefix + "MusicSwitch", "MUSIC", sprites::kMusic, -140);
  const SwitchParts sound = SwitchRow(p, prefix + "SoundSwitch", "SOUND", sprites::kSpeaker, -140 - kRowStep);
  const SwitchParts vibrate = SwitchRow(p, prefix + "VibrateSwitch", "VIBRATION", sprites::kVibrate, -140 - 2 * kRowStep);
  menu->_musicBtn = music.button;
  menu->_musicImage1 = music.off;
  menu->_musicImage2 = music.on;
  menu->_soundBtn = sound.button;
  menu->_soundImage1 = sound.off;
  menu->_soundImage2 = sound.on;
  menu->_vibrateBtn = vibrate.button;
  menu->_vibrateImage1 = vibrate.off;
  menu->_vibrateImage2 = vibrate.on;
  menu->_onnImage = kit::Icon::Find(sprites::kPill);
  menu->_offImage = kit::Icon::Find(sprites::kPillPressed);
  if (inPlay) {
    SideRow(p, *menu, prefix, -140 - 3 * kRowStep);
    menu->_backBtn = IconPill(p, prefix + "BackButton", "RESUME", sprites::kArrowUp, {kit::kTop, {0, -800}, {620, 150}},
                              style::kPrimary);
    menu->_restartBtn = IconPill(p, prefix + "RestartButton", "RESTART", sprites::kRestart,
                                 {kit::kTop, {-200, -980}, {380, 140}}, style::kSecondary);
    menu->_homeBtn =
        IconPill(p, prefix + "HomeButton", "HOME", sprites::kHome, {kit::kTop, {200, -980}, {380, 140}}, style::kDanger);
  } else {
    menu->_policyBtn = IconPill(p, prefix + "PrivacyButton", "PRIVACY", sprites::kDocument,
                                {kit::kTop, {-200, -640}, {380, 140}}, style::kSecondary);
    menu->_share =
        IconPill(p, prefix + "ShareButton", "SHARE", sprites::kShare, {kit::kTop, {200, -640}, {380, 140}}, style::kPrimary);
    menu->_backBtn = kit::PillButton::Build(p, prefix + "BackButton", "X", {kit::kTopRight, {50, 120}, {120, 120}},
                                            style::kDanger, style::kHeader);
  }
  auto* version = p.AddComponent<VersionText>();
  version->_versionText = kit::Label::Build(p, "VersionText", "", {kit::kBottom, {0, 36}, {700, 50}},
                                            {.size = style::kSmall, .color = style::kTextMuted});
  // The back action is stored in the menu and may run much later, so it holds a checked reference.
  // In play it goes through the menu's own BackKey, because leaving the pause screen also has to
  // resume the run; from home, closing the top screen is enough.
  engine::Ref<SettingMenu> ref(menu);
  if (inPlay)
    menu->backAction = [ref] {
      if (ref) ref->BackKey();
    };
  else
    menu->backAction = &MenuController::CloseTop;
  d.root->SetActive(false);
  return menu;
}

// Builds the quit, restart and leave-the-run dialogs, which differ in words, icon, colour and back
// action but share ExitMenu and one layout.
Menu* DialogScreens::BuildConfirmation(GameObject& canvasRoot, MenuType type) {
  struct Words {
    const char* title;
    const char* question;
    const char* detail;
    const char* sprite;
    engine::Color color;
  };
  // Any type other than Exit and Restart gets the leave-the-run words, so a new kind of
  // confirmation needs its own branch here.
  const Words words = type == MenuType::Exit      ? Words{"QUIT GAME", "Leave Veltrax?", "Your progress is saved.",
                                                         sprites::kDoor, style::kDanger}
                      : type == MenuType::Restart ? Words{"RESTART", "Start over from level 1?",
                                                          "This run's level and score are lost.", sprites::kRestart,
                                                          style::kSecondary}
                                                  : Words{"LEAVE RUN", "Go back home?",
                                                          "Your level and best score are saved.", sprites::kHome,
                                                          style::kDanger};
  ExitMenu* menu = nullptr;
  const Dialog d = Open(canvasRoot, type, words.title, {900, 760}, words.color, menu);
  GameObject& p = *d.panel;
  kit::Icon::Build(p, "Icon", words.sprite, {kit::kTop, {0, -130}, {170, 170}});
  kit::Label::Build(p, "Question", words.question, {kit::kTop, {0, -340}, {820, 80}}, {.size = style::kHeader});
  Caption(p, "Detail", words.detail, {kit::kTop, {0, -430}, {820, 60}});
  // Putting the type's name in front keeps the button names of the three dialogs distinct.
  const std::string name(MenuTypeName(type));
  // The optional background button is not built here, so ExitMenu::Awake skips it and No is the
  // button that declines.
  menu->_no = kit::PillButton::Build(p, name + "NoButton", "NO", {kit::kBottom, {-200, 60}, {360, 150}}, style::kMuted);
  menu->_yes = kit::PillButton::Build(p, name + "YesButton", "YES", {kit::kBottom, {200, 60}, {360, 150}}, words.color);
  if (type == MenuType::Exit) menu->backAction = &MenuController::CloseTop;
  // The run is still paused beneath this dialog, so the back key has to lead to the pause screen
  // just as No does. Restart is given no back action here and keeps what Menu starts with.
  if (type == MenuType::ExitGameplay) menu->backAction = &ExitMenu::ReturnToPause;
  d.root->SetActive(false);
  return menu;
}

Menu* DialogScreens::BuildNoInternet(GameObject& canvasRoot) {
  NoInternet* menu = nullptr;
  const Dialog d = Open(canvasRoot, MenuType::NoInternet, "NO CONNECTION", {900, 820}, style::kDanger, menu);
  GameObject& p = *d.panel;
  kit::Icon::Build(p, "Icon", sprites::kNoSignal, {kit::kTop, {0, -120}, {200, 200}});
  kit::Label::Build(p, "Message", "You are offline", {kit::kTop, {0, -370}, {820, 80}}, {.size = style::kHeader});
  Caption(p, "Detail", "Connect to the internet to play.", {kit::kTop, {0, -460}, {820, 60}});
  Caption(p, "Detail2", "The game goes on by itself.", {kit::kTop, {0, -520}, {820, 60}});
  // The dialog's one button; the text above it says that play also resumes without a press.
  menu->_continueBtn =
      kit::PillButton::Build(p, "NoInternetButton", "TRY AGAIN", {kit::kBottom, {0, 60}, {520, 150}}, style::kPrimary);
  d.root->SetActive(false);
  return menu;
}

Menu* DialogScreens::BuildNoEnoughStars(GameObject& canvasRoot) {
  NoEnoughStars* menu = nullptr;
  const Dialog d = Open(canvasRoot, MenuType::NotEnoughStars, "NOT ENOUGH STARS", {900, 980}, style::kPremium, menu);
  GameObject& p = *d.panel;
  // Built before the star so that it is drawn behind it.
  kit::Icon::Build(p, "Glow", sprites::kGlow, {kit::kTop, {0, -60}, {340, 340}}, palette::kStar);
  kit::Icon::Build(p, "Icon", sprites::kStar, {kit::kTop, {0, -120}, {200, 200}});
  // Left empty at build time; the menu holds the label and fills in the text.
  menu->_avilableDiamondTxt =
      kit::Label::Build(p, "StarsText", "", {kit::kTop, {0, -370}, {820, 80}}, {.size = style::kHeader});
  Caption(p, "Detail", "Collect stars in battle to get more.", {kit::kTop, {0, -460}, {820, 60}});
  menu->_watchVideo = kit::PillButton::BuildAd(p, "NoEnoughStarsWatchButton", "WATCH VIDEO",
                                               {kit::kBottom, {0, 230}, {560, 150}});
  // The video button starts disabled and nothing in this builder enables it, so other code has to
  // do so before a press can count.
  menu->_watchVideo->interactable = false;
  menu->_noThanks = kit::PillButton::Build(p, "NoEnoughStarsNoThanksButton", "NO THANKS",
                                           {kit::kBottom, {0, 60}, {460, 140}}, style::kMuted);
  d.root->SetActive(false);
  return menu;
}

}  // namespace game
