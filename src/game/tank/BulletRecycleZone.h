#pragma once
// One edge of the band around the play area where projectiles leave play: anything
// fired that enters it goes back to its gun's pool. The edges place themselves from
// the camera's view when they start.
#include "engine/Behaviour.h"

namespace game {

class BulletRecycleZone : public engine::Behaviour {
 public:
  enum class Edge { Top = 0, Left = 1, Right = 2 };
  Edge edge = Edge::Top;

  void Start() override;
  void OnTriggerEnter2D(engine::GameObject& other) override;
};

}  // namespace game
