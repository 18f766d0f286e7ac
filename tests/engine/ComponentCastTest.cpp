/*
 * Holds engine::ComponentCast to the answers of dynamic_cast for three components and four target
 * types, then checks GetComponent by interface. The component classes differ in which interfaces
 * they have and where these lie, so an answer kept for one class is wrong for another.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace {

// Interfaces at non-zero offsets, so a remembered answer has to carry the right
// adjustment for each concrete class.
struct Clickable {
  virtual ~Clickable() = default;
  virtual int Clicks() const = 0;
};
struct Draggable {
  virtual ~Draggable() = default;
  int dragged = 0;
};
struct Widget : engine::Behaviour {
  int widgetId = 7;
};
struct PlainButton : Widget, Clickable {
  int Clicks() const override { return 1; }
};
// Draggable comes before Clickable here, so the Clickable part lies at another offset than in
// PlainButton.
struct Handle : Widget, Draggable, Clickable {
  int Clicks() const override { return 2; }
};
// Neither a Behaviour nor a Widget, so each cast in the loop must give null, also when repeated.
struct Label : engine::Component {};

TEST(ComponentCastTest, AnswersLikeDynamicCastForEveryPairAndEveryRepeat) {
  engine::World world;
  engine::GameObject* go = world.CreateGameObject("Thing");
  auto* button = go->AddComponent<PlainButton>();
  auto* handle = go->AddComponent<Handle>();
  auto* label = go->AddComponent<Label>();
  engine::Component* all[] = {button, handle, label};
  // Twice: the first round fills the tables, the second reads them.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    for (engine::Component* c : all) {
      EXPECT_EQ(engine::ComponentCast<Clickable>(c), dynamic_cast<Clickable*>(c));
      EXPECT_EQ(engine::ComponentCast<Draggable>(c), dynamic_cast<Draggable*>(c));
      EXPECT_EQ(engine::ComponentCast<Widget>(c), dynamic_cast<Widget*>(c));
      EXPECT_EQ(engine::ComponentCast<const engine::Behaviour>(static_cast<const engine::Component*>(c)),
                dynamic_cast<const engine::Behaviour*>(c));
    }
  }
  EXPECT_EQ(engine::ComponentCast<Clickable>(handle)->Clicks(), 2);
  EXPECT_EQ(engine::ComponentCast<Widget>(static_cast<engine::Component*>(handle))->widgetId, 7);
  EXPECT_EQ(engine::ComponentCast<Clickable>(static_cast<engine::Component*>(nullptr)), nullptr);
  // Both button and handle are Clickable; the one added first is expected. For Draggable the
  // search has to pass over the button.
  EXPECT_EQ(go->GetComponent<Clickable>(), static_cast<Clickable*>(button));
  EXPECT_EQ(go->GetComponent<Draggable>(), static_cast<Draggable*>(handle));
}

}  // namespace
