/*
 * Turns touches into ContactEvents and decides which fixture pairs may touch at all. Box2D's own
 * contacts come in through Record, solid touches found elsewhere through RecordManifold, and
 * triggers without a contact through RecordPair. Each asks Heard first and then has Fill write the
 * event, so an unheard touch adds nothing to the list.
 */
#include "engine/physics/box2d/contact_listener.h"

#include <algorithm>

#include "engine/physics/box2d/b2_convert.h"
#include "engine/physics/box2d/physics_world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody2d.h"

namespace Engine {
namespace {

void Identify(ContactEvent& e, b2Fixture& a, b2Fixture& b) {
  e.ColliderA = ColliderIdOf(&a);
  e.ColliderB = ColliderIdOf(&b);
  e.BodyA = RigidbodyIdOf(a.GetBody());
  e.BodyB = RigidbodyIdOf(b.GetBody());
}

// Most contacts are heard by nobody (the ground, walls): those are not recorded at all.
bool Heard(ContactEvent::Kind kind, bool trigger, const b2Fixture& a, const b2Fixture& b) {
  // One listening side is enough, since a single event serves both sides.
  uint8_t callback = ContactEvent::Callback(kind, trigger);
  const PhysicsWorld& world = PhysicsWorld::Get();
  return world.Heard(a, callback) || world.Heard(b, callback);
}

}  // namespace

void ContactRecorder::BeginContact(b2Contact* contact) {
  // Noted even when nobody hears the contact and no event follows.
  _began.push_back(contact);
  Record(_events, ContactEvent::Kind::Enter, *contact);
}

void ContactRecorder::EndContact(b2Contact* contact) { Record(_events, ContactEvent::Kind::Exit, *contact); }

void ContactRecorder::Record(std::vector<ContactEvent>& out, ContactEvent::Kind kind, b2Contact& contact) {
  b2Fixture& fa = *contact.GetFixtureA();
  b2Fixture& fb = *contact.GetFixtureB();
  const bool trigger = fa.IsSensor() || fb.IsSensor();
  if (!Heard(kind, trigger, fa, fb)) return;
  const bool points = !trigger && kind != ContactEvent::Kind::Exit && contact.GetManifold()->pointCount > 0;
  b2WorldManifold wm;
  // Without points wm stays unset; Fill reads it only when the point count is above zero.
  if (points) contact.GetWorldManifold(&wm);
  Fill(out.emplace_back(), kind, trigger, fa, fb, points ? contact.GetManifold()->pointCount : 0, wm);
}

void ContactRecorder::RecordManifold(std::vector<ContactEvent>& out, ContactEvent::Kind kind, b2Fixture& a, b2Fixture& b,
                                     const b2Manifold* manifold) {
  if (!Heard(kind, false, a, b)) return;
  const int n = manifold ? manifold->pointCount : 0;
  b2WorldManifold wm;
  // World points come from the transforms at this moment, so both bodies must already stand where
  // the touch is to be reported.
  if (n > 0)
    wm.Initialize(manifold, a.GetBody()->GetTransform(), a.GetShape()->m_radius, b.GetBody()->GetTransform(),
                  b.GetShape()->m_radius);
  Fill(out.emplace_back(), kind, false, a, b, n, wm);
}

void ContactRecorder::Fill(ContactEvent& e, ContactEvent::Kind kind, bool trigger, b2Fixture& fa, b2Fixture& fb,
                           int pointCount, const b2WorldManifold& wm) {
  e.Type = kind;
  e.Trigger = trigger;
  Identify(e, fa, fb);
  b2Body& ba = *fa.GetBody();
  b2Body& bb = *fb.GetBody();
  if (pointCount > 0) {
    // The event has room for two points, which is also the most a Box2D manifold holds.
    int n = std::min(pointCount, 2);
    e.PointCount = static_cast<uint8_t>(n);
    e.Normal = FromB2(wm.normal);
    for (int i = 0; i < n; ++i) {
      e.Points[static_cast<size_t>(i)] = FromB2(wm.points[i]);
      e.Separations[static_cast<size_t>(i)] = wm.separations[i];
    }
    // Velocity at the contact point includes spin: a body turning at 2 radians per second adds 6
    // units per second at a point 3 units from its centre. Only the first point is measured.
    e.VelocityA = FromB2(ba.GetLinearVelocityFromWorldPoint(wm.points[0]));
    e.VelocityB = FromB2(bb.GetLinearVelocityFromWorldPoint(wm.points[0]));
    return;
  }
  // With no point to measure at, the velocities of the centres of mass are used, and the normal
  // and points keep their defaults.
  e.VelocityA = FromB2(ba.GetLinearVelocity());
  e.VelocityB = FromB2(bb.GetLinearVelocity());
}

void ContactRecorder::RecordPair(std::vector<ContactEvent>& out, ContactEvent::Kind kind, b2Fixture& a, b2Fixture& b) {
  if (!Heard(kind, true, a, b)) return;
  Fill(out.emplace_back(), kind, true, a, b, 0, b2WorldManifold{});
}

// Called for every new pair of overlapping boxes, crowds of units included: the layers
// come off the fixtures, and colliders are looked up only for pairwise exclusions.
bool ContactFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  const b2Filter& fa = a->GetFilterData();
  const b2Filter& fb = b->GetFilterData();
  if (!PhysicsSettings::Get().LayersCollide(fa.categoryBits, fb.categoryBits)) return false;
  // A zero mask on either side skips the exclusion lookup and lets the pair through; it does not
  // mean "collides with nothing" as in Box2D's default filter.
  if (fa.maskBits == 0 || fb.maskBits == 0) return true;
  const Collider2D* ca = ColliderOf(a);
  const Collider2D* cb = ColliderOf(b);
  // A fixture whose collider can no longer be looked up collides with nothing here.
  return ca && cb && !_world.IsPairIgnored(*ca, *cb);
}

}  // namespace Engine
