#include "physics/ContactDispatcher.h"

#include <utility>

#include "engine/GameObject.h"
#include "physics/Collider2D.h"

namespace physics {

namespace {
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
}  // namespace

ContactDispatcher::ContactDispatcher() {
  // Room for a busy screen, so steady play never grows the queues.
  events_.reserve(1024);
  touching_.reserve(2048);
  touchingKeys_.reserve(2048);
}

void ContactDispatcher::BeginContact(b2Contact* contact) { Record(contact, true); }

void ContactDispatcher::EndContact(b2Contact* contact) { Record(contact, false); }

void ContactDispatcher::Record(b2Contact* contact, bool begin) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  if (!fa->IsSensor() && !fb->IsSensor()) return;  // solid pairs raise no callbacks
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  Pair pair;
  pair.idA = a->id();
  pair.idB = b->id();
  if (begin) {
    pair.a = a;
    pair.b = b;
    pair.objectA = &a->gameObject();
    pair.objectB = &b->gameObject();
    pair.fresh = true;
  }
  events_.push_back({std::move(pair), begin});
}

void ContactDispatcher::Dispatch() {
  DeliverEvents();
  DeliverStays();
  DeliverEvents();
}

void ContactDispatcher::DeliverEvents() {
  // Index loop: callbacks that deactivate objects append their exits here, which may
  // move the queue, so each event is moved out before its callbacks run.
  for (size_t i = 0; i < events_.size(); ++i) {
    if (events_[i].begin) {
      AddTouching(std::move(events_[i].pair));
      // Callbacks only queue events, so the new entry stays put while they run.
      Deliver(Kind::Enter, touching_.back());
      continue;
    }
    const uint64_t key = Key(events_[i].pair.idA, events_[i].pair.idB);
    for (size_t k = 0; k < touchingKeys_.size(); ++k) {
      if (touchingKeys_[k] == key) {
        const Pair ended = std::move(touching_[k]);
        RemoveTouching(k);
        Deliver(Kind::Exit, ended);
        break;
      }
    }
  }
  events_.clear();
}

void ContactDispatcher::AddTouching(Pair&& pair) {
  touchingKeys_.push_back(Key(pair.idA, pair.idB));
  touching_.push_back(std::move(pair));
}

void ContactDispatcher::RemoveTouching(size_t index) {
  touching_[index] = std::move(touching_.back());
  touching_.pop_back();
  touchingKeys_[index] = touchingKeys_.back();
  touchingKeys_.pop_back();
}

void ContactDispatcher::DeliverStays() {
  // Callbacks never edit touching_ (they only queue events), so indexes hold.
  for (size_t i = 0; i < touching_.size(); ++i) {
    if (touching_[i].fresh) {
      touching_[i].fresh = false;
      continue;
    }
    const Pair& pair = touching_[i];
    // A pair whose collider left during this dispatch waits for its exit.
    if (pair.a && pair.b && pair.a->inSimulation() && pair.b->inSimulation()) Deliver(Kind::Stay, pair);
  }
}

void ContactDispatcher::Deliver(Kind kind, const Pair& pair) {
  if (!pair.a || !pair.b) return;
  Send(kind, pair.objectA, pair.objectB);
  if (pair.a && pair.b) Send(kind, pair.objectB, pair.objectA);
}

void ContactDispatcher::Send(Kind kind, const engine::Ref<engine::GameObject>& self,
                             const engine::Ref<engine::GameObject>& peer) {
  if (!self || !peer) return;
  engine::GameObject& target = *self;
  engine::GameObject& other = *peer;
  // Re-read the list each time: a callback may add components or destroy either object.
  for (size_t i = 0; self && peer && i < target.components().size(); ++i) {
    engine::Behaviour* behaviour = target.components()[i]->AsBehaviour();
    if (!behaviour) continue;
    switch (kind) {
      case Kind::Enter: behaviour->OnTriggerEnter2D(other); break;
      case Kind::Stay: behaviour->OnTriggerStay2D(other); break;
      case Kind::Exit: behaviour->OnTriggerExit2D(other); break;
    }
  }
}

}  // namespace physics
