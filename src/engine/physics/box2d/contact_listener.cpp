#include "engine/physics/box2d/contact_listener.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/box2d/b2_convert.h"
#include "engine/physics/box2d/physics_world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace Engine {
namespace {

void Identify(ContactEvent& e, b2Fixture& a, b2Fixture& b) {
  e.ColliderA = ColliderIdOf(&a);
  e.ColliderB = ColliderIdOf(&b);
  e.BodyA = RigidbodyIdOf(a.GetBody());
  e.BodyB = RigidbodyIdOf(b.GetBody());
}

// Delivery reaches the collider's object and, when the body sits above it, the body's.
bool SideListens(const b2Fixture& f, uint8_t callback) {
  const Collider2D* c = ColliderOf(&f);
  if (!c) return false;
  const GameObject& own = c->GetGameObject();
  if (own.ContactListeners() & callback) return true;
  const auto* body = static_cast<const Rigidbody2D*>(Object::Lookup(RigidbodyIdOf(f.GetBody())));
  return body && &body->GetGameObject() != &own && (body->GetGameObject().ContactListeners() & callback);
}

// Most contacts are heard by nobody (the ground, walls): those are not recorded at all.
bool Heard(ContactEvent::Kind kind, bool trigger, const b2Fixture& a, const b2Fixture& b) {
  uint8_t callback = ContactEvent::Callback(kind, trigger);
  return SideListens(a, callback) || SideListens(b, callback);
}

}  // namespace

void ContactRecorder::BeginContact(b2Contact* contact) {
  _began.push_back(contact);
  Record(_events, ContactEvent::Kind::Enter, *contact);
}

void ContactRecorder::EndContact(b2Contact* contact) { Record(_events, ContactEvent::Kind::Exit, *contact); }

void ContactRecorder::Record(std::vector<ContactEvent>& out, ContactEvent::Kind kind, b2Contact& contact) {
  b2Fixture& fa = *contact.GetFixtureA();
  b2Fixture& fb = *contact.GetFixtureB();
  const bool trigger = fa.IsSensor() || fb.IsSensor();
  if (!Heard(kind, trigger, fa, fb)) return;
  ContactEvent& e = out.emplace_back();
  e.Type = kind;
  e.Trigger = trigger;
  Identify(e, fa, fb);
  b2Body& ba = *fa.GetBody();
  b2Body& bb = *fb.GetBody();
  if (!e.Trigger && kind != ContactEvent::Kind::Exit && contact.GetManifold()->pointCount > 0) {
    b2WorldManifold wm;
    contact.GetWorldManifold(&wm);
    int n = std::min(contact.GetManifold()->pointCount, 2);
    e.PointCount = static_cast<uint8_t>(n);
    e.Normal = FromB2(wm.normal);
    for (int i = 0; i < n; ++i) {
      e.Points[static_cast<size_t>(i)] = FromB2(wm.points[i]);
      e.Separations[static_cast<size_t>(i)] = wm.separations[i];
    }
    e.VelocityA = FromB2(ba.GetLinearVelocityFromWorldPoint(wm.points[0]));
    e.VelocityB = FromB2(bb.GetLinearVelocityFromWorldPoint(wm.points[0]));
    return;
  }
  e.VelocityA = FromB2(ba.GetLinearVelocity());
  e.VelocityB = FromB2(bb.GetLinearVelocity());
}

void ContactRecorder::RecordPair(std::vector<ContactEvent>& out, ContactEvent::Kind kind, b2Fixture& a, b2Fixture& b) {
  if (!Heard(kind, true, a, b)) return;
  ContactEvent& e = out.emplace_back();
  e.Type = kind;
  e.Trigger = true;
  Identify(e, a, b);
  e.VelocityA = FromB2(a.GetBody()->GetLinearVelocity());
  e.VelocityB = FromB2(b.GetBody()->GetLinearVelocity());
}

bool ContactFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  const Collider2D* ca = ColliderOf(a);
  const Collider2D* cb = ColliderOf(b);
  return ca && cb && _world.ShouldCollide(*ca, *cb);
}

}  // namespace Engine
