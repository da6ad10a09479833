// Colliders in the physics world: which body they belong to, their fixtures and
// shapes, materials, and their world boxes.
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/box2d/b2_convert.h"
#include "engine/physics/box2d/physics_world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_material2d.h"
#include "engine/physics/rigidbody2d.h"

namespace Engine {
namespace {
// Smallest half-extent or radius a shape gets, so that Box2D never sees a degenerate one.
constexpr float MIN_EXTENT = 0.001f;
// Largest half-extent, radius or distance from its body a shape may have: far beyond any
// playing field, and well inside what single-precision mass and inertia can hold.
constexpr float MAX_EXTENT = 1e5f;
// A shape on a body may lie at most this many times its own spread (radius of gyration)
// from the body's origin: further out its inertia about the centre of mass cancels to
// nothing in single precision, and Box2D asserts.
constexpr float MAX_DISTANCE_PER_SPREAD = 256;

// Why Box2D could not simulate the shape (posed at the static position, when body-less), or null.
const char* Unsimulable(const b2Shape& shape, bool onBody, b2Vec2 staticPosition, float staticAngle) {
  if (!onBody && !(staticPosition.IsValid() && b2IsValid(staticAngle)))
    return "its position is not a finite number";
  b2Vec2 center;
  float reach = 0;   // largest distance of the outline from the shape's centre
  float spread = 0;  // radius of gyration about the centre
  if (shape.GetType() == b2Shape::e_circle) {
    const auto& circle = static_cast<const b2CircleShape&>(shape);
    center = circle.m_p;
    reach = circle.m_radius;
    spread = circle.m_radius * 0.7071f;
  } else {
    const auto& box = static_cast<const b2PolygonShape&>(shape);
    center = box.m_centroid;
    for (int i = 0; i < box.m_count; ++i) {
      b2Vec2 d = box.m_vertices[i] - center;
      reach = std::max({reach, std::fabs(d.x), std::fabs(d.y)});
    }
    spread = reach * 0.5774f;
  }
  if (!center.IsValid() || !b2IsValid(reach)) return "its size or position is not a finite number";
  if (reach > MAX_EXTENT || std::fabs(center.x) > MAX_EXTENT || std::fabs(center.y) > MAX_EXTENT) return "it reaches further than 100000 units";
  if (onBody && center.Length() > MAX_DISTANCE_PER_SPREAD * spread)
    return "it is too small for its distance from its body's origin";
  return nullptr;
}

void LogRefused(const GameObject& go, const char* why) {
  Log::Error("Physics2D", "The collider of \"" + go.Name() + "\" cannot be simulated (" + why +
                              "); it takes no part in physics until its shape changes");
}
}  // namespace

b2Fixture* PhysicsWorld::FixtureOf(const Collider2D& c) const {
  return c._slot >= 0 ? _colliders[static_cast<size_t>(c._slot)].Fixture : nullptr;
}

Rigidbody2D* PhysicsWorld::AttachedBody(const Collider2D& c) const {
  return c._slot >= 0 ? _colliders[static_cast<size_t>(c._slot)].Body : nullptr;
}

Rigidbody2D* PhysicsWorld::ResolveBody(const Collider2D& c) const {
  for (const Transform* t = &c.GetTransform(); t; t = t->Parent())
    for (const auto& comp : t->GetGameObject().Components())
      if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()); rb && rb->_slot >= 0) return rb;
  return nullptr;
}

unsigned PhysicsWorld::ShapeVersion(const ColliderSlot& s) const {
  if (s.OnBodyObject) return 0;
  return ChainVersion(&s.Go->GetTransform(), s.Body ? s.BodyXf : nullptr);
}

void PhysicsWorld::AddCollider(Collider2D& c) {
  if (c._slot >= 0 || DeferWhileStepping(c, [this](Collider2D& o) { AddCollider(o); })) return;
  ColliderSlot s;
  s.Owner = &c;
  s.Go = &c.GetGameObject();
  c._slot = static_cast<int>(_colliders.size());
  _colliders.push_back(s);
  Attach(_colliders.back(), ResolveBody(c));
}

void PhysicsWorld::RemoveCollider(Collider2D& c) {
  if (c._slot < 0 || DeferWhileStepping(c, [this](Collider2D& o) { RemoveCollider(o); })) return;
  size_t index = static_cast<size_t>(c._slot);
  ColliderSlot& s = _colliders[index];
  Rigidbody2D* body = s.Body;
  DestroyFixture(s);
  if (s.OwnStatic) _world->DestroyBody(s.OwnStatic);
  if (index + 1 != _colliders.size()) {
    _colliders[index] = _colliders.back();
    _colliders[index].Owner->_slot = static_cast<int>(index);
  }
  _colliders.pop_back();
  c._slot = -1;
  if (body) ApplyMass(*body);
}

void PhysicsWorld::Attach(ColliderSlot& s, Rigidbody2D* body) {
  Rigidbody2D* old = s.Body;
  DestroyFixture(s);
  if (s.OwnStatic && body) {
    _world->DestroyBody(s.OwnStatic);
    s.OwnStatic = nullptr;
  }
  s.Body = body;
  s.BodyXf = body ? &body->GetTransform() : nullptr;
  s.OnBodyObject = body && &body->GetGameObject() == s.Go;
  CreateFixture(s);
  if (old && old != body) ApplyMass(*old);
  if (body) ApplyMass(*body);
}

void PhysicsWorld::CreateFixture(ColliderSlot& s) {
  Collider2D& c = *s.Owner;
  b2CircleShape circle;
  b2PolygonShape box;
  b2Shape& shape = c._kind == Collider2D::ShapeKind::Circle ? static_cast<b2Shape&>(circle) : static_cast<b2Shape&>(box);
  b2Vec2 staticPosition;
  float staticAngle = 0;
  BuildShape(s, shape, staticPosition, staticAngle);
  if (const char* why = Unsimulable(shape, s.Body != nullptr, staticPosition, staticAngle))
    return LogRefused(*s.Go, why);

  b2Body* body = s.Body ? BodyOf(*s.Body) : nullptr;
  if (!s.Body) {
    if (!s.OwnStatic) {
      b2BodyDef bd;
      bd.type = b2_staticBody;
      bd.position = staticPosition;
      bd.angle = staticAngle;
      s.OwnStatic = _world->CreateBody(&bd);
    } else {
      s.OwnStatic->SetTransform(staticPosition, staticAngle);
    }
    body = s.OwnStatic;
  }
  b2FixtureDef fd;
  fd.shape = &shape;
  fd.density = 1;
  FrictionAndBounce(s, fd.friction, fd.restitution);
  fd.isSensor = c._isTrigger;
  fd.userData.pointer = PackId(c);
  c._layer = s.Layer = s.Go->Layer();
  s.Listens = ListenersOf(s);
  // Counted until the next look over the colliders, which may find it counted twice.
  if (s.Listens & (ContactCallbacks::COLLISION_STAY | ContactCallbacks::TRIGGER_STAY)) ++_stayListeners;
  fd.filter = FilterOf(c, s.Listens);
  s.Fixture = body->CreateFixture(&fd);
  if (!body->IsEnabled()) _crowdLayers |= LayerBit(c._layer);  // perhaps a crowd body's: queries must look there
  s.Version = ShapeVersion(s);
  s.Scale = s.Go->GetTransform().LossyScale();
  WakeAround(*body);
}

void PhysicsWorld::DestroyFixture(ColliderSlot& s) {
  if (!s.Fixture) return;
  b2Body* body = s.Fixture->GetBody();
  FixtureGone(s.Fixture);
  WakeAround(*body);
  body->DestroyFixture(s.Fixture);
  s.Fixture = nullptr;
  ++_fixtureRemovals;
}

// Shapes live in their body's frame. A static collider's own body sits at the
// collider's transform; a collider under a body is placed relative to that body.
void PhysicsWorld::BuildShape(ColliderSlot& s, b2Shape& shape, b2Vec2& staticPosition, float& staticAngle) const {
  const Collider2D& c = *s.Owner;
  const Transform& xf = s.Go->GetTransform();
  Vector2 scale = xf.LossyScale();
  b2Vec2 center{c._offset.x * scale.x, c._offset.y * scale.y};
  float angle = 0;
  if (!s.Body) {
    staticPosition = ToB2(xf.Position());
    staticAngle = xf.Rotation() * Mathf::Deg2Rad;
  } else if (!s.OnBodyObject) {
    Vector2 d = xf.TransformPoint(c._offset) - s.BodyXf->Position();
    float bodyAngle = s.BodyXf->Rotation() * Mathf::Deg2Rad;
    float cs = std::cos(bodyAngle), sn = std::sin(bodyAngle);
    center = {cs * d.x + sn * d.y, -sn * d.x + cs * d.y};
    angle = xf.Rotation() * Mathf::Deg2Rad - bodyAngle;
  }
  float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
  if (c._kind == Collider2D::ShapeKind::Circle) {
    auto& circle = static_cast<b2CircleShape&>(shape);
    circle.m_p = center;
    circle.m_radius = std::max(c._radius * std::max(sx, sy), MIN_EXTENT);
  } else {
    auto& box = static_cast<b2PolygonShape&>(shape);
    box.SetAsBox(std::max(c._size.x * sx * 0.5f, MIN_EXTENT), std::max(c._size.y * sy * 0.5f, MIN_EXTENT), center, angle);
    box.m_radius = b2_polygonRadius + std::max(c._edgeRadius, 0.f);
  }
}

void PhysicsWorld::UpdateShape(Collider2D& c) {
  if (c._slot < 0 || DeferWhileStepping(c, [this](Collider2D& o) { UpdateShape(o); })) return;
  ColliderSlot& s = _colliders[static_cast<size_t>(c._slot)];
  if (!s.Fixture) {
    // A refused shape gets another chance with every change.
    if (s.Body ? BodyOf(*s.Body) != nullptr : true) {
      CreateFixture(s);
      if (s.Fixture && s.Body) ApplyMass(*s.Body);
    }
    return;
  }
  b2Body* body = s.Fixture->GetBody();
  b2Vec2 staticPosition;
  float staticAngle = 0;
  b2CircleShape circle;
  b2PolygonShape box;
  b2Shape& changed = s.Fixture->GetType() == b2Shape::e_circle ? static_cast<b2Shape&>(circle) : static_cast<b2Shape&>(box);
  BuildShape(s, changed, staticPosition, staticAngle);
  if (const char* why = Unsimulable(changed, s.Body != nullptr, staticPosition, staticAngle)) {
    DestroyFixture(s);
    if (s.Body) ApplyMass(*s.Body);
    return LogRefused(*s.Go, why);
  }
  // Changed in place so that touching contacts carry on without exit and enter.
  if (s.Fixture->GetType() == b2Shape::e_circle) *static_cast<b2CircleShape*>(s.Fixture->GetShape()) = circle;
  else *static_cast<b2PolygonShape*>(s.Fixture->GetShape()) = box;
  if (s.Body) {
    ApplyMass(*s.Body);
    staticPosition = body->GetPosition();
    staticAngle = body->GetAngle();
  }
  _crowd.ShapeEdited();
  // Setting the pose refreshes the broad-phase boxes of the changed shape.
  body->SetTransform(staticPosition, staticAngle);
  WakeAround(*body);
  s.Version = ShapeVersion(s);
  s.Scale = s.Go->GetTransform().LossyScale();
}

void PhysicsWorld::RemakeFixture(Collider2D& c) {
  if (c._slot < 0 || DeferWhileStepping(c, [this](Collider2D& o) { RemakeFixture(o); })) return;
  ColliderSlot& s = _colliders[static_cast<size_t>(c._slot)];
  if (!s.Fixture) return;
  DestroyFixture(s);
  CreateFixture(s);
  if (s.Body) ApplyMass(*s.Body);
}

void PhysicsWorld::FrictionAndBounce(const ColliderSlot& s, float& friction, float& bounce) const {
  const PhysicsMaterial2D* m = s.Owner->_material.get();
  if (!m && s.Body) m = s.Body->_material.get();
  friction = m ? m->Friction : DEFAULT_FRICTION;
  bounce = m ? m->Bounciness : DEFAULT_BOUNCINESS;
}

void PhysicsWorld::ApplyMaterial(Collider2D& c) {
  if (c._slot < 0) return;
  const ColliderSlot& s = _colliders[static_cast<size_t>(c._slot)];
  if (!s.Fixture) return;
  float friction, bounce;
  FrictionAndBounce(s, friction, bounce);
  s.Fixture->SetFriction(friction);
  s.Fixture->SetRestitution(bounce);
  // Contacts mix the two sides' values when they begin; mix again for the current ones.
  for (b2ContactEdge* e = s.Fixture->GetBody()->GetContactList(); e; e = e->next) {
    b2Contact* contact = e->contact;
    if (contact->GetFixtureA() != s.Fixture && contact->GetFixtureB() != s.Fixture) continue;
    contact->ResetFriction();
    contact->ResetRestitution();
  }
}

void PhysicsWorld::SyncStatic(Collider2D& c) {
  if (c._slot < 0) return;
  ColliderSlot& s = _colliders[static_cast<size_t>(c._slot)];
  if (s.Body) return;
  unsigned v = ShapeVersion(s);
  if (v != s.Version) SyncCollider(s, v);
}

bool PhysicsWorld::ShapeBounds(Collider2D& c, Rect& out) {
  SyncStatic(c);
  b2Fixture* f = FixtureOf(c);
  if (!f) return false;
  const b2Transform& xf = f->GetBody()->GetTransform();
  b2Vec2 lo, hi;
  if (f->GetType() == b2Shape::e_circle) {
    const auto* circle = static_cast<const b2CircleShape*>(f->GetShape());
    b2Vec2 p = b2Mul(xf, circle->m_p);
    b2Vec2 r{circle->m_radius, circle->m_radius};
    lo = p - r;
    hi = p + r;
  } else {
    // Box2D pads polygons with a thin skin; the box game code sees is the shape itself.
    const auto* box = static_cast<const b2PolygonShape*>(f->GetShape());
    lo = hi = b2Mul(xf, box->m_vertices[0]);
    for (int i = 1; i < box->m_count; ++i) {
      b2Vec2 v = b2Mul(xf, box->m_vertices[i]);
      lo = b2Min(lo, v);
      hi = b2Max(hi, v);
    }
    float round = box->m_radius - b2_polygonRadius;
    lo -= b2Vec2(round, round);
    hi += b2Vec2(round, round);
  }
  out = Rect::FromMinMax(FromB2(lo), FromB2(hi));
  return true;
}

}  // namespace Engine
