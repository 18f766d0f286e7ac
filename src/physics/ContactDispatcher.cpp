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
}

void ContactDispatcher::BeginContact(b2Contact* contact) { Record(contact, true); }

void ContactDispatcher::EndContact(b2Contact* contact) { Record(contact, false); }

void ContactDispatcher::Record(b2Contact* contact, bool begin) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  if (!fa->IsSensor() && !fb->IsSensor()) return;  // solid pairs raise no callbacks
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  events_.push_back({Pair{a, b, a->id(), b->id(), begin}, begin});
}

void ContactDispatcher::Dispatch() {
  DeliverEvents();
  DeliverStays();
  DeliverEvents();
}

void ContactDispatcher::DeliverEvents() {
  // Index loop: callbacks that deactivate objects append their exits here.
  for (size_t i = 0; i < events_.size(); ++i) {
    Pair pair = events_[i].pair;
    if (events_[i].begin) {
      touching_.push_back(pair);
      if (pair.a && pair.b) Deliver(Kind::Enter, *pair.a, *pair.b);
      continue;
    }
    bool found = false;
    for (size_t k = 0; k < touching_.size(); ++k) {
      if (touching_[k].idA == pair.idA && touching_[k].idB == pair.idB) {
        touching_[k] = std::move(touching_.back());
        touching_.pop_back();
        found = true;
        break;
      }
    }
    if (found && pair.a && pair.b) Deliver(Kind::Exit, *pair.a, *pair.b);
  }
  events_.clear();
}

void ContactDispatcher::DeliverStays() {
  // Callbacks never edit touching_ (they only queue events), so indexes hold.
  for (size_t i = 0; i < touching_.size(); ++i) {
    if (touching_[i].fresh) {
      touching_[i].fresh = false;
      continue;
    }
    engine::Ref<Collider2D> a = touching_[i].a, b = touching_[i].b;
    // A pair whose collider left during this dispatch waits for its exit.
    if (a && b && a->inSimulation() && b->inSimulation()) Deliver(Kind::Stay, *a, *b);
  }
}

void ContactDispatcher::Deliver(Kind kind, Collider2D& a, Collider2D& b) {
  engine::Ref<Collider2D> ra(&a), rb(&b);
  Send(kind, a.gameObject(), b.gameObject());
  if (ra && rb) Send(kind, b.gameObject(), a.gameObject());
}

void ContactDispatcher::Send(Kind kind, engine::GameObject& target, engine::GameObject& other) {
  engine::Ref<engine::GameObject> self(&target), peer(&other);
  // Re-read the list each time: a callback may add components or destroy either object.
  for (size_t i = 0; self && peer && i < target.components().size(); ++i) {
    auto* behaviour = dynamic_cast<engine::Behaviour*>(target.components()[i].get());
    if (!behaviour) continue;
    switch (kind) {
      case Kind::Enter: behaviour->OnTriggerEnter2D(other); break;
      case Kind::Stay: behaviour->OnTriggerStay2D(other); break;
      case Kind::Exit: behaviour->OnTriggerExit2D(other); break;
    }
  }
}

}  // namespace physics
