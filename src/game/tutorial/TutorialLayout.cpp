/*
 * Assembles the tutorial overlay's object tree and fills in the references that TutorialPanel and
 * TutorialCharacter work through. Build makes a root filling the canvas, then the backgrounds, the
 * character, the attack button and the pointers, which all start hidden; the panel's coroutines
 * show them later. The powerup row is only borrowed from the HUD.
 */
#include "game/tutorial/TutorialLayout.h"

#include "engine/GameObject.h"
#include "game/menus/GameMenu.h"
#include "game/menus/kit/Icon.h"
#include "game/menus/kit/Label.h"
#include "game/menus/kit/Panel.h"
#include "game/menus/kit/PillButton.h"
#include "game/menus/kit/Scrim.h"
#include "game/tutorial/HandMovement.h"
#include "game/tutorial/TutorialCharacter.h"
#include "game/tutorial/TutorialPanel.h"
#include "render/BasicSprites.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace game {

namespace {

namespace sprites = render::sprites;
namespace style = kit::style;
using kit::Centred;

// Returns the rect and not the scrim, since the panel only switches the background's object on and
// off.
ui::RectTransform* Dim(engine::GameObject& root, const char* name) {
  ui::RectTransform* rect = kit::Scrim::Build(root, name)->rectTransform();
  rect->gameObject().SetActive(false);
  return rect;
}

// A ring that pulses and rocks over the control the player should press.
ui::RectTransform* Pointer(engine::GameObject& root, const char* name, const kit::Spot& spot) {
  ui::RectTransform* ring = kit::Icon::Build(root, name, sprites::kCircleOutlined, spot, style::kSecondary)->rectTransform();
  ring->gameObject().AddComponent<HandMovement>();
  ring->gameObject().SetActive(false);
  return ring;
}

// The caller gets the character already hidden, with its rects, label and skip button assigned;
// TutorialPanel::ShowCharacter turns it on.
TutorialCharacter* Character(engine::GameObject& root) {
  ui::RectTransform* body = kit::Element(root, "TutorialCharacter", {kit::kLeft, {TutorialCharacter::kHiddenX, TutorialCharacter::kY}, {1000, 420}});
  auto* tc = body->gameObject().AddComponent<TutorialCharacter>();
  tc->rct = body;
  engine::GameObject& self = body->gameObject();
  kit::Icon::Build(self, "CharacterBadge", sprites::kShield, {kit::kLeft, {30, 0}, {260, 260}}, style::kSecondary);
  kit::Icon::Build(self, "CharacterTank", sprites::kTankBody, {kit::kLeft, {80, -10}, {160, 110}});
  // Offsets run from the body's left edge: the badge covers 30 to 290, the box 310 to 990, inside
  // the body's width of 1000.
  kit::PanelParts box = kit::Panel::Build(self, "SpeechBox", {kit::kLeft, {310, 20}, {680, 300}});
  tc->_messageRect = box.panel->rectTransform();
  // A 620 by 260 label centred in the 680 by 300 box leaves margins of 30 at the sides and 20
  // above and below.
  ui::Text* text = kit::Label::Build(box.panel->gameObject(), "MessageText", "", Centred({}, {620, 260}),
                                     {.size = style::kBody});
  text->horizontalOverflow = ui::Text::HorizontalWrapMode::Wrap;
  tc->_messagetext = text;
  ui::Button* skip = kit::PillButton::Build(self, TutorialPanel::kSkipButton, "SKIP",
                                            {kit::kLeft, {760, -190}, {220, 90}}, style::kSecondary);
  // The listener holds a Ref and tests it on each click, so a click after the character is gone
  // does nothing.
  engine::Ref<TutorialCharacter> ref = tc;
  skip->onClick.AddListener([ref] {
    if (TutorialCharacter* c = ref.get()) c->SkipBtn();
  });
  tc->_skipBtn = skip->rectTransform();
  self.SetActive(false);
  return tc;
}

}  // namespace

// The returned panel still has tutType None. Choose a tutorial before activating the root, because
// OnEnable reads the type at that moment.
TutorialPanel* TutorialLayout::Build(engine::GameObject& canvasRoot, const GameMenu* hud) {
  engine::GameObject& root = kit::Filling(canvasRoot, "TutorialPanel")->gameObject();
  auto* panel = root.AddComponent<TutorialPanel>();
  panel->_bg = Dim(root, "TutorialBg");
  panel->_bgPowerup = Dim(root, "TutorialBgPowerup");
  panel->_bgUpgrade = Dim(root, "TutorialBgUpgrade");
  panel->_tc = Character(root);
  ui::Button* attack = kit::PillButton::Build(root, TutorialPanel::kAttackButton, "ATTACK",
                                              {{0.5f, 0.42f}, {}, style::kPlayButtonSize}, style::kPrimary, style::kTitle);
  attack->gameObject().SetActive(false);
  // No click listener is added here; TutorialPanel::Awake adds it through this reference.
  panel->_tutorialPlayBtnReff = attack;
  panel->_powerupTut = Pointer(root, "PowerupPointer", {kit::kBottom, {0, 330}, {170, 170}});
  // Both pointers stand at fixed spots with no link to the controls they mark, so moving a control
  // means changing its spot here too.
  panel->_upgradeBtnTut = Pointer(root, "UpgradePointer", {{0.5f, 0.25f}, {}, {220, 220}});
  // Without a HUD or its row the reference stays null, and RaisePowerupRow then skips the movement
  // and runs its callback at once.
  if (hud)
    if (engine::GameObject* row = hud->_bottomPowerupParent.get())
      panel->_bottomPowerupParent = row->GetComponent<ui::RectTransform>();
  root.SetActive(false);
  return panel;
}

}  // namespace game
