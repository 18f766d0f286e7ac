#pragma once
// Event queue between Box2D and the behaviours. Box2D announces begin and end of
// touching from inside its step (and from body or fixture removal at any time); the
// dispatcher only records them, and Dispatch delivers them after the step, when
// callbacks may freely create, move, deactivate or destroy objects.
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace physics {

class Collider2D;

class ContactDispatcher final : public b2ContactListener {
 public:
  ContactDispatcher();

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // Delivers queued enters and exits, then a stay for every older touching pair,
  // then whatever the callbacks themselves ended.
  void Dispatch();

 private:
  enum class Kind { Enter, Stay, Exit };
  struct Pair {
    engine::Ref<Collider2D> a, b;
    uint32_t idA = 0, idB = 0;
    bool fresh = false;  // began in this dispatch: no stay yet
  };
  struct Event {
    Pair pair;
    bool begin = false;
  };

  void Record(b2Contact* contact, bool begin);
  void DeliverEvents();
  void DeliverStays();
  static void Deliver(Kind kind, Collider2D& a, Collider2D& b);
  static void Send(Kind kind, engine::GameObject& target, engine::GameObject& other);

  std::vector<Event> events_;
  std::vector<Pair> touching_;
};

}  // namespace physics
