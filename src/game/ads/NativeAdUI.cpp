/*
 * Builds the box of a native test ad from the menu kit's parts and hides it again when its screen
 * goes away. Build puts the component on the parent and the box in a child object, and keeps Refs
 * to the parts a native ad fills in. OnDisable works through the Ref to that child alone.
 */
#include "game/ads/NativeAdUI.h"

#include "engine/GameObject.h"
#include "game/menus/kit/Icon.h"
#include "game/menus/kit/Label.h"
#include "game/menus/kit/Panel.h"
#include "render/BasicSprites.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

namespace style = kit::style;

namespace {
constexpr engine::Vec2 kBoxSize{900, 300};
constexpr float kBoxY = 90;  // above the middle of the screen
constexpr float kIconSize = 180;
// The icon starts at 40 and is 180 wide, so it ends at 220 and leaves a gap of 30.
constexpr float kTextLeft = 250;  // where the texts start, right of the icon
}  // namespace

NativeAdUI* NativeAdUI::Build(engine::GameObject& parent, std::string_view network, AdTypeEnum placement) {
  kit::PanelParts box = kit::Panel::Build(parent, "NativeAdRoot", kit::Centred({0, kBoxY}, kBoxSize));
  box.panel->raycastTarget = false;
  engine::GameObject& root = box.panel->gameObject();
  // On the parent, not on the box: the component has to notice the parent being disabled and then
  // switch off the box as a separate object.
  auto* face = parent.AddComponent<NativeAdUI>();
  face->_nativeAdRoot = &root;
  face->_icon = kit::Icon::Build(root, "NativeAdIcon", render::sprites::kGift, {kit::kLeft, {40, 0}, {kIconSize, kIconSize}});
  const ui::TextAnchor left = ui::TextAnchor::MiddleLeft;
  face->_headline = kit::Label::Build(root, "NativeAdHeadline", "TEST AD", {kit::kTopLeft, {kTextLeft, -36}, {560, 80}},
                                    {.size = style::kHeader, .align = left});
  face->_advertiser = kit::Label::Build(root, "NativeAdAdvertiser", "Simulated " + std::string(network),
                                      {kit::kTopLeft, {kTextLeft, -120}, {560, 50}},
                                      {.size = style::kSmall, .color = style::kTextMuted, .align = left});
  // Narrower than the texts above it: it ends at 250 + 330 = 580, short of the call to action,
  // whose left edge is at 900 - 30 - 240 = 630.
  kit::Label::Build(root, "NativeAdPlacement", std::string(AdTypeEnumName(placement)),
                    {kit::kBottomLeft, {kTextLeft, 40}, {330, 50}},
                    {.size = style::kSmall, .color = style::kTextMuted, .align = left});
  ui::Image* cta = kit::Panel::Inset(root, "NativeAdCallToAction", {{1, 0}, {-30, 30}, {240, 90}}, style::kPrimary);
  face->_callToAction = kit::Label::Build(cta->gameObject(), "NativeAdCallToActionText", "INSTALL",
                                        kit::Centred({}, {220, 80}), {.size = style::kSmall});
  // The ad-choices mark every native ad carries in a corner.
  ui::Image* choices = kit::Icon::Build(root, "NativeAdChoices", render::sprites::kCircleOutlined,
                                       {kit::kTopRight, {-18, -18}, {56, 56}}, style::kSecondary);
  face->_choices = choices;
  kit::Label::Build(choices->gameObject(), "NativeAdChoicesText", "i", kit::Centred({}, {56, 56}),
                    {.size = style::kSmall});
  return face;
}

void NativeAdUI::OnDisable() {
  // The box's own active flag is cleared, so enabling the parent later does not show it.
  if (engine::GameObject* root = _nativeAdRoot.get()) root->SetActive(false);
}

}  // namespace game
