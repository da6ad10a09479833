#include "engine/physics/box2d/contact_dispatch.h"

#include <bit>

#include "engine/core/game_object.h"
#include "engine/physics/box2d/physics_world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/rigidbody2d.h"

namespace Engine {
namespace {

template <typename T>
T* Resolve(ObjectId id) {
  return static_cast<T*>(Object::Lookup(id));
}

// Index loop with fresh lookups: a callback may add components, or (through an
// immediate scene load) free objects; the walk stops when either side is gone.
// Objects are named by id, since an earlier delivery may have freed them. Only the
// components that handle some callback are visited: a unit carries a dozen, one or two
// of which listen.
template <typename Fn>
void ForEachComponent(ObjectId self, ObjectId other, uint8_t callback, Fn fn) {
  if (self.IsNull()) return;
  if (auto* g = Resolve<GameObject>(self); !g || !(g->ContactListeners() & callback)) return;
  for (size_t i = 0;; ++i) {
    auto* g = Resolve<GameObject>(self);
    if (!g || !Object::Lookup(other)) return;
    if (i < 63) {
      uint64_t later = g->ContactHandlers() >> i;
      if (later == 0) return;
      i += static_cast<size_t>(std::countr_zero(later));
    }
    const auto& comps = g->Components();
    if (i >= comps.size()) return;
    fn(*comps[i]);
  }
}

void DeliverSide(const ContactEvent& e, bool sideA, Collider2D& self, Collider2D& other) {
  ObjectId otherId = sideA ? e.ColliderB : e.ColliderA;
  auto* selfBody = Resolve<Rigidbody2D>(sideA ? e.BodyA : e.BodyB);
  GameObject* selfGo = &self.GetGameObject();
  GameObject* bodyGo = selfBody ? &selfBody->GetGameObject() : nullptr;
  if (bodyGo == selfGo) bodyGo = nullptr;
  const ObjectId selfGoId = selfGo->Id();
  const ObjectId bodyGoId = bodyGo ? bodyGo->Id() : ObjectId{};

  const uint8_t callback = e.Callback();
  if (e.Trigger) {
    auto send = [&](Component& c) {
      switch (e.Type) {
        case ContactEvent::Kind::Enter: ComponentDispatch::TriggerEnter(c, other); break;
        case ContactEvent::Kind::Stay: ComponentDispatch::TriggerStay(c, other); break;
        case ContactEvent::Kind::Exit: ComponentDispatch::TriggerExit(c, other); break;
      }
    };
    ForEachComponent(selfGoId, otherId, callback, send);
    ForEachComponent(bodyGoId, otherId, callback, send);
    return;
  }
  if (!(selfGo->ContactListeners() & callback) && !(bodyGo && (bodyGo->ContactListeners() & callback))) return;

  Collision2D col;
  col.Collider = &other;
  col.Rigidbody = Resolve<Rigidbody2D>(sideA ? e.BodyB : e.BodyA);
  col.OwnCollider = &self;
  col.OwnRigidbody = selfBody;
  col.RelativeVelocity = sideA ? e.VelocityB - e.VelocityA : e.VelocityA - e.VelocityB;
  col.ContactCount = e.PointCount;
  // Recorded normals point from A to B; each side is told the one pointing at itself.
  Vector2 normal = sideA ? -e.Normal : e.Normal;
  for (int i = 0; i < e.PointCount; ++i) {
    auto k = static_cast<size_t>(i);
    col.Contacts[k] = {e.Points[k], normal, e.Separations[k]};
  }
  auto send = [&](Component& c) {
    switch (e.Type) {
      case ContactEvent::Kind::Enter: ComponentDispatch::CollisionEnter(c, col); break;
      case ContactEvent::Kind::Stay: ComponentDispatch::CollisionStay(c, col); break;
      case ContactEvent::Kind::Exit: ComponentDispatch::CollisionExit(c, col); break;
    }
  };
  ForEachComponent(selfGoId, otherId, callback, send);
  ForEachComponent(bodyGoId, otherId, callback, send);
}

}  // namespace

void DispatchContacts(std::vector<ContactEvent>& events) {
  PhysicsWorld& world = PhysicsWorld::Get();
  // Enter and stay events were recorded with live fixtures; only a callback that
  // removes one can make them stale.
  const unsigned removals = world.FixtureRemovals();
  for (size_t i = 0; i < events.size(); ++i) {
    const ContactEvent e = events[i];
    auto* a = Resolve<Collider2D>(e.ColliderA);
    auto* b = Resolve<Collider2D>(e.ColliderB);
    if (!a || !b) continue;
    if (e.Type != ContactEvent::Kind::Exit && world.FixtureRemovals() != removals && (!world.FixtureOf(*a) || !world.FixtureOf(*b)))
      continue;
    DeliverSide(e, true, *a, *b);
    a = Resolve<Collider2D>(e.ColliderA);
    b = Resolve<Collider2D>(e.ColliderB);
    if (a && b) DeliverSide(e, false, *b, *a);
  }
  events.clear();
}

}  // namespace Engine
