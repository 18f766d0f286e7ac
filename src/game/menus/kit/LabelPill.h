#pragma once
// A label on its own dark pill that grows and shrinks with the text: text over the
// play area that must read on every sky (the pill is what is behind it). The pill
// hides while the text is empty.
//
//   hud->_presentLevel = kit::LabelPill::Build(topBar, "LevelLabel", "Lv. 1", {kit::kTop, {0, -170}, {600, 80}});
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "game/menus/kit/Label.h"
#include "game/menus/kit/Spot.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace game::kit {

class LabelPill : public engine::Behaviour {
 public:
  static constexpr engine::Color kFill = style::kPanelFill;

  // The pill ("<name>Pill") sits at the spot's anchor and position; the spot's height
  // is the text's. Returns the text (`name`).
  static ui::Text* Build(engine::GameObject& parent, std::string name, std::string text, const Spot& spot,
                         const LabelLook& look = {});

  void LateUpdate() override;

 private:
  engine::Ref<ui::Image> pill_;
  engine::Ref<ui::Text> text_;
};

}  // namespace game::kit
