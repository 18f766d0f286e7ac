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
  // The handles are taken once, when the pair begins, and serve every delivery after:
  // each new Ref is an atomic count on a shared block, for every pair on every step.
  struct Pair {
    engine::Ref<Collider2D> a, b;
    engine::Ref<engine::GameObject> objectA, objectB;
    uint32_t idA = 0, idB = 0;
    bool fresh = false;  // began in this dispatch: no stay yet
  };
  // An end carries only the ids; its handles are those of the touching pair it ends.
  struct Event {
    Pair pair;
    bool begin = false;
  };

  void Record(b2Contact* contact, bool begin);
  void DeliverEvents();
  void DeliverStays();
  // Both sides, while both colliders exist; `pair` must not move during the callbacks.
  static void Deliver(Kind kind, const Pair& pair);
  static void Send(Kind kind, const engine::Ref<engine::GameObject>& self, const engine::Ref<engine::GameObject>& peer);

  static uint64_t Key(uint32_t idA, uint32_t idB) { return (static_cast<uint64_t>(idA) << 32) | idB; }
  void AddTouching(Pair&& pair);
  void RemoveTouching(size_t index);

  std::vector<Event> events_;
  std::vector<Pair> touching_;
  // Key(idA, idB) of each touching_ entry, same order: an end looks its pair up in
  // this dense list instead of striding through the handles.
  std::vector<uint64_t> touchingKeys_;
};

}  // namespace physics
