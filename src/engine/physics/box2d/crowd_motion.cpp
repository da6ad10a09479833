#include "engine/physics/box2d/crowd_motion.h"

#include <algorithm>

#include "engine/physics/box2d/contact_listener.h"

namespace Engine {
namespace {

// Box2D's manifold for two solid shapes, in the order its collide functions take them.
// False when they do not touch (or are of a kind the physics components never make).
bool Collide(const b2Fixture& own, const b2Transform& ownXf, const b2Fixture& other, const b2Transform& otherXf,
             b2Manifold& m, bool& ownIsA) {
  m.pointCount = 0;
  ownIsA = true;
  const b2Shape* a = own.GetShape();
  const b2Shape* b = other.GetShape();
  const bool aCircle = a->GetType() == b2Shape::e_circle, bCircle = b->GetType() == b2Shape::e_circle;
  const bool aPolygon = a->GetType() == b2Shape::e_polygon, bPolygon = b->GetType() == b2Shape::e_polygon;
  auto circle = [](const b2Shape* s) { return static_cast<const b2CircleShape*>(s); };
  auto polygon = [](const b2Shape* s) { return static_cast<const b2PolygonShape*>(s); };
  if (aCircle && bCircle) {
    b2CollideCircles(&m, circle(a), ownXf, circle(b), otherXf);
  } else if (aPolygon && bCircle) {
    b2CollidePolygonAndCircle(&m, polygon(a), ownXf, circle(b), otherXf);
  } else if (aCircle && bPolygon) {
    ownIsA = false;
    b2CollidePolygonAndCircle(&m, polygon(b), otherXf, circle(a), ownXf);
  } else if (aPolygon && bPolygon) {
    b2CollidePolygons(&m, polygon(a), ownXf, polygon(b), otherXf);
  }
  return m.pointCount > 0;
}

// The touch's points and separations with the crowd body at `ownXf`, and the normal
// pointing from the crowd body to the other shape.
b2Vec2 Geometry(const CrowdTouch& t, const b2Transform& ownXf, b2WorldManifold& wm) {
  const b2Transform& otherXf = t.Other->GetBody()->GetTransform();
  const float ownRadius = t.Own->GetShape()->m_radius, otherRadius = t.Other->GetShape()->m_radius;
  if (t.OwnIsA) {
    wm.Initialize(&t.Manifold, ownXf, ownRadius, otherXf, otherRadius);
    return wm.normal;
  }
  wm.Initialize(&t.Manifold, otherXf, otherRadius, ownXf, ownRadius);
  return -wm.normal;
}

void Record(std::vector<ContactEvent>& out, ContactEvent::Kind kind, const CrowdTouch& t) {
  b2Fixture& a = t.OwnIsA ? *t.Own : *t.Other;
  b2Fixture& b = t.OwnIsA ? *t.Other : *t.Own;
  if (t.Trigger) ContactRecorder::RecordPair(out, kind, a, b);
  else ContactRecorder::RecordManifold(out, kind, a, b, kind == ContactEvent::Kind::Exit ? nullptr : &t.Manifold);
}

bool Same(const b2Transform& a, const b2Transform& b) {
  return a.p.x == b.p.x && a.p.y == b.p.y && a.q.s == b.q.s && a.q.c == b.q.c;
}

struct Collect : b2QueryCallback {
  std::vector<b2Fixture*>* Out = nullptr;
  bool ReportFixture(b2Fixture* f) override {
    Out->push_back(f);
    return true;
  }
};

// One solid touch in the velocity solve, in velocity units (the other side never moves
// for it, so impulses divided by the crowd body's mass are velocity changes).
struct Row {
  b2Vec2 Normal, Tangent, OtherVelocity;
  float Friction, Bias;
  float NormalImpulse = 0, TangentImpulse = 0;
};

}  // namespace

template <typename Ends>
void CrowdMotion::EndTouches(PhysicsBodySlot& s, Ends ends, std::vector<ContactEvent>& out) {
  for (size_t i = 0; i < s.Touches.size();) {
    CrowdTouch& t = s.Touches[i];
    if (!ends(t)) {
      ++i;
      continue;
    }
    Record(out, ContactEvent::Kind::Exit, t);
    Forget(t);
    t = s.Touches.back();
    s.Touches.pop_back();
  }
}

uint32_t CrowdMotion::Move(b2World& world, PhysicsBodySlot& s, float dt, bool stays, std::vector<ContactEvent>& out) {
  uint32_t layers = 0;
  b2Body& body = *s.Body;
  for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) layers |= LayerBit(f->GetFilterData().categoryBits);
  // What it touches where it stands, as Box2D collides before it solves.
  FindTouches(world, s, out);
  b2Vec2 v = body.GetLinearVelocity();
  v += dt * body.GetGravityScale() * world.GetGravity();
  v *= 1.0f / (1.0f + dt * body.GetLinearDamping());
  SolveVelocity(s, v);
  b2Vec2 move = dt * v;
  if (b2Dot(move, move) > b2_maxTranslationSquared) {
    float ratio = b2_maxTranslation / move.Length();
    v *= ratio;
    move *= ratio;
  }
  b2Transform xf = body.GetTransform();
  xf.p += move;
  SolvePosition(s, xf);
  body.SetLinearVelocity(v);
  if (xf.p.x != body.GetPosition().x || xf.p.y != body.GetPosition().y) {
    body.SetTransform(xf.p, body.GetAngle());
    s.CrowdPosition = xf.p;
  }
  // Stays are told with the body where the step left it, as Box2D's are; gathered here
  // while the body is at hand rather than in another walk over every body.
  if (stays)
    for (const CrowdTouch& t : s.Touches)
      if (!t.Began) Record(out, ContactEvent::Kind::Stay, t);
  return layers;
}

void CrowdMotion::FindTouches(b2World& world, PhysicsBodySlot& s, std::vector<ContactEvent>& out) {
  b2Body& body = *s.Body;
  const b2Transform& xf = body.GetTransform();
  for (CrowdTouch& t : s.Touches) t.Seen = false;
  Collect collect;
  collect.Out = &_candidates;
  for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, xf, 0);
    _candidates.clear();
    // Crowd fixtures are not in Box2D's tree: only other kinds of bodies answer.
    world.QueryAABB(&collect, box);
    for (b2Fixture* g : _candidates) {
      // The tree answers with padded boxes; the fixture's own box is exact for bodies at
      // rest and covers the last step's sweep for moving ones.
      if (!b2TestOverlap(box, g->GetAABB(0))) continue;
      const b2Body& other = *g->GetBody();
      const bool trigger = f->IsSensor() || g->IsSensor();
      // Dynamic bodies pass through crowd bodies; triggers still notice them.
      if (!trigger && other.GetType() == b2_dynamicBody) continue;
      if (!_filter.ShouldCollide(f, g)) continue;
      auto it = std::find_if(s.Touches.begin(), s.Touches.end(), [&](const CrowdTouch& t) { return t.Own == f && t.Other == g; });
      if (it != s.Touches.end() && it->Seen) continue;
      const b2Transform& otherXf = other.GetTransform();
      // A crowd body standing still against a wall or on the ground touches it as before.
      if (it != s.Touches.end() && it->Edits == _edits && Same(it->OwnAt, xf) && Same(it->OtherAt, otherXf)) {
        it->Seen = true;
        it->Began = false;
        continue;
      }
      b2Manifold m;
      m.pointCount = 0;
      bool ownIsA = true;
      const bool touching = trigger ? b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, xf, otherXf)
                                    : Collide(*f, xf, *g, otherXf, m, ownIsA);
      if (!touching) continue;
      const bool began = it == s.Touches.end();
      CrowdTouch& t = began ? s.Touches.emplace_back() : *it;
      t = {f, g, m, ownIsA, trigger, true, began, xf, otherXf, _edits};
      if (began) {
        ++_touchedOthers[g];
        Record(out, ContactEvent::Kind::Enter, t);
      }
    }
  }
  EndTouches(s, [](const CrowdTouch& t) { return !t.Seen; }, out);
}

// Box2D's sequential impulses for one body against shapes that do not give way:
// friction first, limited by the push so far, then the push that stops it going in,
// with the bounce of a fast enough approach.
void CrowdMotion::SolveVelocity(PhysicsBodySlot& s, b2Vec2& v) const {
  thread_local std::vector<Row> rows;
  rows.clear();
  const b2Transform& xf = s.Body->GetTransform();
  for (const CrowdTouch& t : s.Touches) {
    if (t.Trigger) continue;
    b2WorldManifold wm;
    Row& r = rows.emplace_back();
    r.Normal = Geometry(t, xf, wm);
    r.Tangent = b2Cross(r.Normal, 1.0f);
    r.OtherVelocity = t.Other->GetBody()->GetLinearVelocityFromWorldPoint(wm.points[0]);
    r.Friction = b2MixFriction(t.Own->GetFriction(), t.Other->GetFriction());
    float approach = b2Dot(r.OtherVelocity - v, r.Normal);
    float threshold = b2MixRestitutionThreshold(t.Own->GetRestitutionThreshold(), t.Other->GetRestitutionThreshold());
    r.Bias = approach < -threshold ? -b2MixRestitution(t.Own->GetRestitution(), t.Other->GetRestitution()) * approach : 0.f;
  }
  if (rows.empty()) return;
  for (int i = 0; i < VELOCITY_ITERATIONS; ++i) {
    bool changed = false;
    for (Row& r : rows) {
      float maxFriction = r.Friction * r.NormalImpulse;
      float tangent = b2Clamp(r.TangentImpulse - b2Dot(r.OtherVelocity - v, r.Tangent), -maxFriction, maxFriction);
      v -= (tangent - r.TangentImpulse) * r.Tangent;
      float normal = b2Max(r.NormalImpulse - (b2Dot(r.OtherVelocity - v, r.Normal) - r.Bias), 0.0f);
      v -= (normal - r.NormalImpulse) * r.Normal;
      changed = changed || tangent != r.TangentImpulse || normal != r.NormalImpulse;
      r.TangentImpulse = tangent;
      r.NormalImpulse = normal;
    }
    // An iteration that changed nothing would be repeated exactly by the rest.
    if (!changed) break;
  }
}

// Box2D's position correction: each point is eased a fifth of the way back to the
// slight overlap a resting body keeps, until nothing is in deeper than three times it.
void CrowdMotion::SolvePosition(PhysicsBodySlot& s, b2Transform& xf) const {
  for (int i = 0; i < POSITION_ITERATIONS; ++i) {
    float deepest = 0;
    for (const CrowdTouch& t : s.Touches) {
      if (t.Trigger) continue;
      b2WorldManifold wm;
      const b2Vec2 normal = Geometry(t, xf, wm);
      b2Vec2 moved(0, 0);
      for (int p = 0; p < t.Manifold.pointCount; ++p) {
        float separation = wm.separations[p] - b2Dot(moved, normal);
        deepest = b2Min(deepest, separation);
        float correction = b2Clamp(b2_baumgarte * (separation + b2_linearSlop), -b2_maxLinearCorrection, 0.0f);
        moved += correction * normal;
      }
      xf.p += moved;
    }
    if (deepest >= -3.0f * b2_linearSlop) break;
  }
}

void CrowdMotion::Leave(PhysicsBodySlot& s, std::vector<ContactEvent>& out) {
  EndTouches(s, [](const CrowdTouch&) { return true; }, out);
}

void CrowdMotion::FixtureGone(const b2Fixture* f, PhysicsBodySlot* own, std::vector<PhysicsBodySlot>& slots,
                              std::vector<ContactEvent>& out) {
  auto involves = [f](const CrowdTouch& t) { return t.Own == f || t.Other == f; };
  if (own) EndTouches(*own, involves, out);
  if (_touchedOthers.find(f) == _touchedOthers.end()) return;
  for (PhysicsBodySlot& s : slots)
    if (s.Crowd && !s.Touches.empty()) EndTouches(s, involves, out);
}

void CrowdMotion::Forget(const CrowdTouch& t) {
  auto it = _touchedOthers.find(t.Other);
  if (it != _touchedOthers.end() && --it->second <= 0) _touchedOthers.erase(it);
}

}  // namespace Engine
