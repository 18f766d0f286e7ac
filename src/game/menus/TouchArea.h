#pragma once
// The HUD's invisible control over the play area: its pointer down and up drive the
// HUD's TouchAreaPressed / TouchAreaUnpressed (and through them the tank and the gun).
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "ui/EventInterfaces.h"

namespace game {

class GameMenu;

class TouchArea : public engine::Behaviour, public ui::IPointerDownHandler, public ui::IPointerUpHandler {
 public:
  engine::Ref<GameMenu> hud;

  void OnPointerDown(ui::PointerEventData& e) override;
  void OnPointerUp(ui::PointerEventData& e) override;
};

}  // namespace game
