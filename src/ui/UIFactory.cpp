/*
 * Assembles widgets by creating a game object, adding components and wiring their references. The
 * other element-based builders rest on CreateElement, directly or through CreateImage and
 * CreateText, and return the component the caller will use, not its object. Slider and toggle
 * finish with a silent set call, which must follow the wiring because it brings the visuals in
 * line with the value.
 */
#include "ui/UIFactory.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "render/BasicSprites.h"
#include "render/SpriteAtlas.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/CanvasScaler.h"
#include "ui/ContentSizeFitter.h"
#include "ui/HorizontalLayoutGroup.h"
#include "ui/Image.h"
#include "ui/RectMask2D.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/Toggle.h"
#include "ui/VerticalLayoutGroup.h"

namespace ui {

namespace palette = render::palette;

namespace {
render::Sprite Find(const char* name) { return render::SpriteAtlas::Default().Find(name); }
}  // namespace

Canvas* UIFactory::CreateCanvas(engine::World& world, std::string name, int sortingOrder, float match) {
  engine::GameObject* go = world.CreateGameObject(std::move(name));
  go->AddComponent<RectTransform>();
  auto* scaler = go->AddComponent<CanvasScaler>();
  scaler->referenceResolution = {palette::kReferenceWidth, palette::kReferenceHeight};
  scaler->matchWidthOrHeight = match;
  auto* canvas = go->AddComponent<Canvas>();
  canvas->sortingOrder = sortingOrder;
  return canvas;
}

RectTransform* UIFactory::CreateElement(engine::GameObject& parent, std::string name, Vec2 size) {
  // The new object is made in the parent's own world and attached to it at once.
  engine::GameObject* go = parent.world().CreateGameObject(std::move(name), &parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->sizeDelta = size;
  return rt;
}

Image* UIFactory::CreateImage(engine::GameObject& parent, std::string name, render::Sprite sprite, Vec2 size, Color color) {
  RectTransform* rt = CreateElement(parent, std::move(name), size);
  auto* image = rt->gameObject().AddComponent<Image>();
  image->sprite = sprite;
  image->color = color;
  return image;
}

Image* UIFactory::CreatePanel(engine::GameObject& parent, std::string name, Vec2 size, Color color) {
  Image* image = CreateImage(parent, std::move(name), Find(render::sprites::kPanelFlat), size, color);
  image->type = Image::Type::Sliced;
  return image;
}

Text* UIFactory::CreateText(engine::GameObject& parent, std::string name, std::string text, Vec2 size, float fontSize) {
  RectTransform* rt = CreateElement(parent, std::move(name), size);
  auto* t = rt->gameObject().AddComponent<Text>();
  t->text = std::move(text);
  // The size is cut to a whole number, so 44.9 becomes 44, while the outline below uses the uncut
  // value: a size of 50 gets an outline of 4.
  t->fontSize = static_cast<int>(fontSize);
  t->alignment = TextAnchor::MiddleCenter;
  t->color = palette::kWhite;
  t->outlineWidth = fontSize * 0.08f;
  // Keeps a label from taking the pointer events meant for the widget behind it.
  t->raycastTarget = false;
  return t;
}

Button* UIFactory::CreateButton(engine::GameObject& parent, std::string name, std::string label, Vec2 size, Color color) {
  Image* image = CreateImage(parent, std::move(name), Find(render::sprites::kPill), size, color);
  image->type = Image::Type::Sliced;
  engine::GameObject& go = image->gameObject();
  auto* button = go.AddComponent<Button>();
  button->targetGraphic = image;
  button->pressedSprite = Find(render::sprites::kPillPressed);
  button->pressedOffset = palette::kOutlinePx;
  button->colors.pressedColor = {0.9f, 0.9f, 0.9f, 1};
  // Divides the wanted colour by the button's own, so that tint times colour gives
  // kButtonDisabled: a target of 0.4 on a channel of 0.5 needs 0.8. The floor of 0.01 prevents a
  // division by zero, and a channel darker than that ends below the target.
  button->colors.disabledColor = {palette::kButtonDisabled.r / std::fmax(color.r, 0.01f),
                                  palette::kButtonDisabled.g / std::fmax(color.g, 0.01f),
                                  palette::kButtonDisabled.b / std::fmax(color.b, 0.01f), 1};
  Text* text = CreateText(go, "Text", std::move(label), size, palette::kBodySize);
  text->rectTransform()->Stretch();
  // Long labels shrink to fit instead of spilling out, from kBodySize down to half of kSmallSize.
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = static_cast<int>(palette::kSmallSize * 0.5f);
  text->resizeTextMaxSize = static_cast<int>(palette::kBodySize);
  return button;
}

Slider* UIFactory::CreateSlider(engine::GameObject& parent, std::string name, Vec2 size, bool withHandle) {
  Image* track = CreateImage(parent, std::move(name), Find(render::sprites::kBar), size, palette::Shade(palette::kPanel, 0.6f));
  track->type = Image::Type::Sliced;
  engine::GameObject& go = track->gameObject();
  auto* slider = go.AddComponent<Slider>();
  // The fill's anchors are fractions of its parent, so this area sets the length that a full
  // slider covers.
  RectTransform* area = CreateElement(go, "Fill Area");
  area->Stretch();
  Image* fill = CreateImage(area->gameObject(), "Fill", Find(render::sprites::kBar), {}, palette::kButtonPrimary);
  fill->type = Image::Type::Sliced;
  // The fill lets presses through to the track object, which carries the Slider.
  fill->raycastTarget = false;
  fill->rectTransform()->Stretch();
  slider->fillRect = fill->rectTransform();
  if (withHandle) {
    RectTransform* handleArea = CreateElement(go, "Handle Slide Area");
    handleArea->Stretch();
    // The handle is a square of twice the track's height, 72 for the default 36. Its size along
    // the axis does not change with the value, since UpdateVisuals moves both of its anchors to
    // the same point.
    Image* handle = CreateImage(handleArea->gameObject(), "Handle", Find(render::sprites::kCircleOutlined),
                                {size.y * 2, size.y * 2}, palette::kWhite);
    slider->handleRect = handle->rectTransform();
    // With a handle, the state tint goes to it; without one, Selectable::Awake picks the track's
    // image.
    slider->targetGraphic = handle;
  }
  // The value is already 0, but this call moves the anchors; without it the fill would stay
  // stretched over the whole track.
  slider->SetValueWithoutNotify(0);
  return slider;
}

Toggle* UIFactory::CreateToggle(engine::GameObject& parent, std::string name, std::string label, Vec2 size) {
  RectTransform* root = CreateElement(parent, std::move(name), size);
  engine::GameObject& go = root->gameObject();
  auto* toggle = go.AddComponent<Toggle>();
  // For the default 420 x 120 the box is 96 wide, and the checkmark inside it 57.6.
  const float box = size.y * 0.8f;
  Image* background = CreateImage(go, "Background", Find(render::sprites::kPanelFlat), {box, box}, palette::kWhite);
  background->type = Image::Type::Sliced;
  background->rectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
  // Half a box to the right of the left-edge anchor, so the box starts flush with the toggle's
  // edge.
  background->rectTransform()->anchoredPosition = {box * 0.5f, 0};
  Image* check = CreateImage(background->gameObject(), "Checkmark", Find(render::sprites::kCircle), {box * 0.6f, box * 0.6f},
                             palette::kButtonPrimary);
  check->raycastTarget = false;
  // The label leaves a quarter box as a gap: 420 - 120 = 300 wide, starting at 120 where the box
  // ends at 96.
  Text* text = CreateText(go, "Label", std::move(label), {size.x - box * 1.25f, size.y});
  text->alignment = TextAnchor::MiddleLeft;
  text->rectTransform()->SetAnchors({1, 0.5f}, {1, 0.5f});
  // With the pivot on its right side, the label ends exactly at the toggle's right edge.
  text->rectTransform()->pivot = {1, 0.5f};
  toggle->targetGraphic = background;
  toggle->graphic = check;
  // The toggle is off already; the call is there to hide the checkmark, which would otherwise show
  // until the first change.
  toggle->SetIsOnWithoutNotify(false);
  return toggle;
}

ScrollRect* UIFactory::CreateScrollView(engine::GameObject& parent, std::string name, Vec2 size, bool vertical, float spacing) {
  RectTransform* root = CreateElement(parent, std::move(name), size);
  engine::GameObject& go = root->gameObject();
  auto* scroll = go.AddComponent<ScrollRect>();
  // A transparent image so drags on empty space reach the scroll view.
  Image* view = CreateImage(go, "Viewport", render::Sprite{}, {}, palette::kWhite.WithAlpha(0));
  view->rectTransform()->Stretch();
  view->gameObject().AddComponent<RectMask2D>();
  RectTransform* content = CreateElement(view->gameObject(), "Content");
  auto* fitter = content->gameObject().AddComponent<ContentSizeFitter>();
  // Held by the common base type, so spacing and alignment are set once for both directions.
  HorizontalOrVerticalLayoutGroup* layout = nullptr;
  if (vertical) {
    // Spans the viewport's width along its top edge; with the pivot at the top too, added rows
    // extend the content downward and the first row stays put.
    content->SetAnchors({0, 1}, {1, 1});
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 0};
    layout = content->gameObject().AddComponent<VerticalLayoutGroup>();
    layout->childControlWidth = true;
    layout->childForceExpandWidth = true;
    // Fits the scroll axis alone; the width comes from the anchors.
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  } else {
    // The same idea turned sideways: full height, fixed at the left edge, growing to the right.
    content->SetAnchors({0, 0}, {0, 1});
    content->pivot = {0, 0.5f};
    content->sizeDelta = {0, 0};
    layout = content->gameObject().AddComponent<HorizontalLayoutGroup>();
    layout->childControlHeight = true;
    layout->childForceExpandHeight = true;
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  }
  layout->spacing = spacing;
  layout->childAlignment = vertical ? TextAnchor::UpperCenter : TextAnchor::MiddleLeft;
  // Set explicitly, because a null viewport would mean the scroll view's own element instead of
  // the masked child.
  scroll->viewport = view->rectTransform();
  scroll->content = content;
  scroll->horizontal = !vertical;
  scroll->vertical = vertical;
  return scroll;
}

}  // namespace ui
