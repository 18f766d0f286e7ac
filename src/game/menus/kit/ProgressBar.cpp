/*
 * Assembles two kinds of bar from UIFactory parts and positions them with Place. Build recolours
 * the pieces of a slider, while BuildFilled lays one image over another in the same parent and
 * returns the upper one, whose fillAmount is left to the caller.
 */
#include "game/menus/kit/ProgressBar.h"

#include "engine/GameObject.h"
#include "game/menus/kit/Icon.h"
#include "render/BasicSprites.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"
#include "ui/UIFactory.h"

namespace game::kit {

namespace {
constexpr float kFillInset = 5;  // the fill sits inside the track's rim
}

ui::Slider* ProgressBar::Build(engine::GameObject& parent, std::string name, const Spot& spot, engine::Color fill) {
  ui::Slider* bar = ui::UIFactory::CreateSlider(parent, std::move(name), spot.size, false);
  bar->interactable = false;
  Place(bar->rectTransform(), spot);
  // The slider's own image is the track; the fill is reached through fillRect. If either is
  // absent, it is skipped.
  if (auto* track = bar->gameObject().GetComponent<ui::Image>()) {
    track->color = style::kTrackFill;
    track->raycastTarget = false;
  }
  if (ui::RectTransform* fillRect = bar->fillRect.get())
    if (auto* image = fillRect->gameObject().GetComponent<ui::Image>()) image->color = fill;
  return bar;
}

ui::Image* ProgressBar::BuildFilled(engine::GameObject& parent, std::string name, std::string fillName,
                                    const Spot& spot, engine::Color fill) {
  ui::Image* track = ui::UIFactory::CreateImage(parent, std::move(name), Icon::Find(render::sprites::kBar), spot.size,
                                                style::kTrackFill);
  track->type = ui::Image::Type::Sliced;
  track->raycastTarget = false;
  Place(track->rectTransform(), spot);
  const engine::Vec2 inset{2 * kFillInset, 2 * kFillInset};
  ui::Image* bar = ui::UIFactory::CreateImage(parent, std::move(fillName), Icon::Find(render::sprites::kBar),
                                              spot.size - inset, fill);
  // Place pins the fill by spot.anchor, so a fill 10 smaller would sit off centre for an edge
  // anchor. The shift per axis is 5 * (1 - 2 * anchor): +5 at anchor 0, 0 at 0.5, -5 at 1.
  Place(bar->rectTransform(),
        {spot.anchor, spot.pos + engine::Vec2::Scale(inset / 2, engine::Vec2{1, 1} - spot.anchor * 2),
         spot.size - inset});
  bar->type = ui::Image::Type::Filled;
  bar->fillMethod = ui::FillMethod::Horizontal;
  bar->raycastTarget = false;
  return bar;
}

}  // namespace game::kit
