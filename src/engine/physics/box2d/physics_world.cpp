#include "engine/physics/box2d/physics_world.h"

#include <algorithm>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/box2d/b2_convert.h"
#include "engine/physics/box2d/contact_dispatch.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody2d.h"

// Box2D times every phase of every step for its profile, which we never read: two
// clock reads per phase were several percent of a battle's frame. Debian's shared
// library calls these members through its symbol table, so the program's own
// definitions take their place there. (Linked statically instead, they would clash
// with the library's at link time rather than go unnoticed.) The physics tests check
// that the profile stays at zero, which shows that these are the ones in use.
b2Timer::b2Timer() = default;
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0; }

namespace Engine {
namespace {

constexpr uint8_t STAYS = ContactCallbacks::COLLISION_STAY | ContactCallbacks::TRIGGER_STAY;

b2BodyType ToB2Type(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}

}  // namespace

// Versions only ever grow, so their sum over a chain changes whenever any transform
// of the chain (or the chain itself, through a reparent) changes.
unsigned PhysicsWorld::ChainVersion(const Transform* t, const Transform* stop) {
  unsigned v = 0;
  for (; t && t != stop; t = t->Parent()) v += t->Version();
  return v;
}

PhysicsWorld& PhysicsWorld::Get() {
  // Never destroyed: its frame hooks outlive any exit order.
  static PhysicsWorld* world = new PhysicsWorld;
  return *world;
}

PhysicsWorld::PhysicsWorld() {
  MakeWorld();
  FrameLoop::OnPhysicsStep().Add([](float dt) { Get().Step(dt); });
  FrameLoop::OnAfterFixedSteps().Add([] { Get().AfterFixedSteps(); });
  World::OnReset().Add([] { Get().Reset(); });
}

void PhysicsWorld::MakeWorld() {
  _world = std::make_unique<b2World>(ToB2(PhysicsSettings::Get().Gravity));
  _world->SetContactListener(&_recorder);
  _world->SetContactFilter(&_filter);
  _world->SetAllowSleeping(true);
  _crowdWorld = std::make_unique<b2World>(b2Vec2_zero);
  _listenerChanges = GameObject::ContactListenerChanges() - 1;  // look everything over at the first step
  _layerChanges = GameObject::LayerChanges() - 1;
}

void PhysicsWorld::Reset() {
  // Objects were torn down before this runs; anything still listed is forgotten.
  for (BodySlot& s : _bodies) s.Owner->_slot = -1;
  for (ColliderSlot& s : _colliders) s.Owner->_slot = -1;
  _bodies.clear();
  _colliders.clear();
  _kinematic.Clear();
  _crowd.Clear();
  _deferred.clear();
  _ignoredPairs.clear();
  _kinematicBodies = 0;
  _lists.Stale = true;
  _crowdBodies = 0;
  _crowdLayers = 0;
  _interpolatedBodies = 0;
  _stayListeners = 0;
  _listenersCurrent = false;
  _world->SetContactListener(nullptr);
  _world.reset();
  _crowdWorld.reset();
  _events.clear();
  _began.clear();
  MakeWorld();
}

void PhysicsWorld::RunDeferred() {
  if (_deferred.empty()) return;
  auto list = std::move(_deferred);
  _deferred.clear();
  for (auto& fn : list) fn();
}

// ---------------------------------------------------------------- bodies

b2Body* PhysicsWorld::BodyOf(const Rigidbody2D& rb) const {
  return rb._slot >= 0 ? _bodies[static_cast<size_t>(rb._slot)].Body : nullptr;
}

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
  if (rb._slot >= 0 || DeferWhileStepping(rb, [this](Rigidbody2D& r) { AddBody(r); })) return;
  Transform& xf = rb.GetTransform();
  const Rigidbody2DDef& d = rb._def;
  if (!ToB2(xf.Position()).IsValid() || !b2IsValid(xf.Rotation()) || !ToB2(rb._velocity).IsValid() ||
      !b2IsValid(rb._angularVelocity)) {
    Log::Error("Physics2D", "The body of \"" + rb.GetGameObject().Name() +
                                "\" has no finite position or velocity; it takes no part in physics");
    return;
  }
  b2BodyDef bd;
  bd.type = ToB2Type(d.BodyType);
  bd.position = ToB2(xf.Position());
  bd.angle = xf.Rotation() * Mathf::Deg2Rad;
  bd.linearVelocity = ToB2(rb._velocity);
  bd.angularVelocity = rb._angularVelocity * Mathf::Deg2Rad;
  bd.linearDamping = d.LinearDrag > 0 ? d.LinearDrag : 0.f;  // Box2D asserts on negative drag
  bd.angularDamping = d.AngularDrag > 0 ? d.AngularDrag : 0.f;
  bd.gravityScale = d.GravityScale;
  bd.fixedRotation = d.FreezeRotation;
  bd.bullet = d.CollisionDetection == CollisionDetectionMode2D::Continuous;
  const bool crowd = IsCrowd(d);
  // A crowd body's Box2D body stays switched off: CrowdMotion moves it.
  bd.enabled = d.Simulated && !crowd;
  bd.userData.pointer = PackId(rb);
  b2Body* body = (crowd ? _crowdWorld : _world)->CreateBody(&bd);
  bool interpolate = d.Interpolation == RigidbodyInterpolation2D::Interpolate;
  bool kinematic = bd.type == b2_kinematicBody;
  _bodies.push_back({&rb, body, &xf, ChainVersion(&xf, nullptr), xf.LossyScale(), bd.position, bd.angle, bd.position, bd.angle,
                     interpolate, kinematic, crowd, bd.position, bd.angle, {}});
  rb._slot = static_cast<int>(_bodies.size()) - 1;
  _crowdBodies += crowd ? 1 : 0;
  if (crowd) NoteCrowdLayers(*body);
  _interpolatedBodies += interpolate ? 1 : 0;
  _kinematicBodies += kinematic ? 1 : 0;
  _lists.Stale = true;
  // Colliders below that were static or on an ancestor's body now move with this one.
  for (Collider2D* c : rb.GetGameObject().GetComponentsInChildren<Collider2D>(true)) {
    if (c->_slot < 0) continue;
    ColliderSlot& cs = _colliders[static_cast<size_t>(c->_slot)];
    if (cs.Body != &rb && ResolveBody(*c) == &rb) Attach(cs, &rb);
  }
  ApplyMass(rb);
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
  if (rb._slot < 0 || DeferWhileStepping(rb, [this](Rigidbody2D& r) { RemoveBody(r); })) return;
  size_t index = static_cast<size_t>(rb._slot);
  b2Body* body = _bodies[index].Body;
  rb._velocity = FromB2(body->GetLinearVelocity());
  rb._angularVelocity = body->GetAngularVelocity() * Mathf::Rad2Deg;
  _interpolatedBodies -= _bodies[index].Interpolate ? 1 : 0;
  _kinematicBodies -= _bodies[index].Kinematic ? 1 : 0;
  _lists.Stale = true;
  if (_bodies[index].Crowd) {
    _crowd.Leave(_bodies[index], _events);
    _bodies[index].Crowd = false;
    --_crowdBodies;
  }

  // The fixtures go with the body; their colliders are re-homed below.
  std::vector<Collider2D*> orphans;
  for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
    FixtureGone(f);
    Collider2D* c = ColliderOf(f);
    if (!c) continue;
    _colliders[static_cast<size_t>(c->_slot)].Fixture = nullptr;
    orphans.push_back(c);
  }
  WakeAround(*body);
  body->GetWorld()->DestroyBody(body);
  ++_fixtureRemovals;
  if (index + 1 != _bodies.size()) {
    _bodies[index] = _bodies.back();
    _bodies[index].Owner->_slot = static_cast<int>(index);
  }
  _bodies.pop_back();
  rb._slot = -1;

  for (Collider2D* c : orphans) {
    ColliderSlot& cs = _colliders[static_cast<size_t>(c->_slot)];
    cs.Body = nullptr;
    cs.BodyXf = nullptr;
    cs.OnBodyObject = false;
    // A collider switching off with its object gets its own removal call next.
    if (c->Enabled() && c->GetGameObject().ActiveInHierarchy()) Attach(cs, ResolveBody(*c));
  }
}

void PhysicsWorld::ApplyBodySettings(Rigidbody2D& rb) {
  if (rb._slot < 0 || DeferWhileStepping(rb, [this](Rigidbody2D& r) { ApplyBodySettings(r); })) return;
  BodySlot& s = _bodies[static_cast<size_t>(rb._slot)];
  const Rigidbody2DDef& d = rb._def;
  const bool crowd = IsCrowd(d);
  if (crowd != s.Crowd) {
    if (s.Crowd) _crowd.Leave(s, _events);
    _crowdBodies += crowd ? 1 : -1;
    s.Crowd = crowd;
    MoveToWorldFor(s, crowd);
    if (crowd) {
      NoteCrowdLayers(*s.Body);
      s.CrowdPosition = s.Body->GetPosition();
      s.CrowdAngle = s.Body->GetAngle();
    }
  }
  b2Body* b = s.Body;
  b2BodyType type = ToB2Type(d.BodyType);
  if (b->GetType() != type) b->SetType(type);
  bool kinematic = type == b2_kinematicBody;
  _kinematicBodies += (kinematic ? 1 : 0) - (s.Kinematic ? 1 : 0);
  s.Kinematic = kinematic;
  _lists.Stale = true;  // its type, mode or Box2D body may have changed
  b->SetLinearDamping(d.LinearDrag > 0 ? d.LinearDrag : 0.f);
  b->SetAngularDamping(d.AngularDrag > 0 ? d.AngularDrag : 0.f);
  b->SetGravityScale(d.GravityScale);
  b->SetFixedRotation(d.FreezeRotation);
  b->SetBullet(d.CollisionDetection == CollisionDetectionMode2D::Continuous);
  // A crowd body stays switched off in its own world: CrowdMotion moves it.
  if (b->IsEnabled() != (d.Simulated && !crowd)) b->SetEnabled(d.Simulated && !crowd);
  bool interpolate = d.Interpolation == RigidbodyInterpolation2D::Interpolate;
  if (interpolate != s.Interpolate) {
    _interpolatedBodies += interpolate ? 1 : -1;
    s.Interpolate = interpolate;
    s.PrevPosition = b->GetPosition();
    s.PrevAngle = b->GetAngle();
  }
  ApplyMass(rb);
}

void PhysicsWorld::Teleport(Rigidbody2D& rb, Vector2 position, float radians) {
  if (rb._slot < 0 || DeferWhileStepping(rb, [this, position, radians](Rigidbody2D& r) { Teleport(r, position, radians); })) return;
  BodySlot& s = _bodies[static_cast<size_t>(rb._slot)];
  b2Vec2 p = ToB2(position);
  if (!p.IsValid() || !b2IsValid(radians)) {
    Log::Error("Physics2D", "The body of \"" + rb.GetGameObject().Name() + "\" cannot move to a position that is not finite");
    return;
  }
  s.Body->SetTransform(p, radians);
  s.CrowdPosition = p;
  s.CrowdAngle = radians;
  if (s.Body->GetType() != b2_staticBody) s.Body->SetAwake(true);
  else WakeAround(*s.Body);
  s.PrevPosition = p;
  s.PrevAngle = radians;
  s.WrittenAngle = radians + 1.f;  // force the rotation write
  WriteTransform(s, p, radians);
}

void PhysicsWorld::ApplyMass(Rigidbody2D& rb) {
  if (rb._slot < 0) return;
  b2Body* b = _bodies[static_cast<size_t>(rb._slot)].Body;
  if (b->GetType() != b2_dynamicBody) return;
  // Box2D spreads density over the shapes; scale that to the mass game code chose,
  // keeping the centre and the shape of the inertia.
  b->ResetMassData();
  b2MassData md;
  b->GetMassData(&md);
  float mass = rb._def.Mass;
  float centerTerm = b2Dot(md.center, md.center);
  float inertiaAtCenter = md.I - md.mass * centerTerm;
  md.I = md.mass > 0 && inertiaAtCenter > 0 ? inertiaAtCenter * (mass / md.mass) + mass * centerTerm : 0.f;
  md.mass = mass;
  // Box2D takes the centre term off again and asserts on what is left; when nothing is
  // left in single precision the body simply does not turn.
  if (!(md.I - mass * centerTerm > 0)) md.I = 0;
  b->SetMassData(&md);
}

void PhysicsWorld::ApplyBodyMaterial(Rigidbody2D& rb) {
  b2Body* b = BodyOf(rb);
  if (!b) return;
  for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
    if (Collider2D* c = ColliderOf(f)) ApplyMaterial(*c);
}

// ---------------------------------------------------------------- frame

void PhysicsWorld::Step(float dt) {
  PreStep(true);
  // Box2D's continuous pass sweeps every moving body against the static shapes it
  // touches, walkers standing on the ground included, whatever their mode; most of a
  // step went there. It runs only in steps where a body that asked for it is moving.
  _world->SetContinuousPhysics(_sweepNeeded);
  _began.clear();
  // From here to delivery no game code runs, so what PreStep found out about listeners holds.
  _listenersCurrent = true;
  _world->Step(dt, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
  RunDeferred();
  if (_crowdBodies > 0) StepCrowd(dt);
  SweepKinematicOverlaps();
  WriteAfterStep();
  GatherStays();
  _listenersCurrent = false;
  DispatchContacts(_events);
}

void PhysicsWorld::SyncTransforms() { PreStep(false); }

// A crowd body is brought up to date with its transform here, just before it moves, rather
// than in PreStep: its transform and Box2D body are then visited once a step, not twice, which
// with thousands of walkers saves each of them a fetch or two from memory.
// Box2D's step in between neither sees nor moves crowd bodies, so the outcome is the same.
void PhysicsWorld::StepCrowd(float dt) {
  const bool stays = _stayListeners > 0;
  uint32_t layers = 0;
  for (BodySlot& s : _bodies) {
    if (!s.Crowd) continue;
    unsigned v = ChainVersion(s.Xf, nullptr);
    if (v != s.Version) SyncBody(s, v);
    if (s.Interpolate) {
      s.PrevPosition = s.CrowdPosition;
      s.PrevAngle = s.CrowdAngle;
    }
    layers |= _crowd.Move(*_world, s, dt, stays, _events);
  }
  _crowdLayers = layers;
}

void PhysicsWorld::PreStep(bool beforeStep) {
  _sweepNeeded = false;
  // Before a step the crowd's bodies are synced as they move (StepCrowd); they are never
  // bullets of the stepped world.
  const size_t count = beforeStep ? CurrentLists().BeforeStep.size() : _bodies.size();
  for (size_t i = 0; i < count; ++i) {
    BodySlot& s = _bodies[beforeStep ? _lists.BeforeStep[i] : i];
    unsigned v = ChainVersion(s.Xf, nullptr);
    if (v != s.Version) SyncBody(s, v);
    const b2Body* b = s.Body;
    if (b->IsBullet() && b->IsAwake() && b->IsEnabled() && b->GetType() == b2_dynamicBody) _sweepNeeded = true;
    if (beforeStep && s.Interpolate) {
      s.PrevPosition = s.Body->GetPosition();
      s.PrevAngle = s.Body->GetAngle();
    }
  }
  // What the colliders' objects handle is looked over only after some object's components
  // changed (or showed that they leave a callback to the default).
  const unsigned listenerChanges = GameObject::ContactListenerChanges();
  const bool relisten = listenerChanges != _listenerChanges;
  _listenerChanges = listenerChanges;
  // Likewise the objects' layers: reading every collider's object each step was a cache
  // miss a collider.
  const unsigned layerChanges = GameObject::LayerChanges();
  const bool relayer = layerChanges != _layerChanges;
  _layerChanges = layerChanges;
  int stayListeners = 0;
  for (ColliderSlot& s : _colliders) {
    if (relisten) {
      uint8_t listens = ListenersOf(s);
      stayListeners += (listens & STAYS) ? 1 : 0;
      if (listens != s.Listens) {
        s.Listens = listens;
        // Box2D reads groupIndex only in its own default filter, which ours replaces. Written in
        // place: SetFilterData would send every contact of the fixture through the filter again.
        if (s.Fixture) const_cast<b2Filter&>(s.Fixture->GetFilterData()).groupIndex = listens;
      }
    }
    int layer = relayer ? s.Go->Layer() : s.Layer;
    if (layer != s.Layer) {
      s.Owner->_layer = s.Layer = layer;
      _crowdLayers |= LayerBit(layer);
      Refilter(s);
    }
    if (s.OnBodyObject) continue;
    unsigned v = ShapeVersion(s);
    if (v != s.Version) SyncCollider(s, v);
  }
  if (relisten) _stayListeners = stayListeners;
}

uint8_t PhysicsWorld::ListenersOf(const ColliderSlot& s) const {
  uint8_t listens = s.Go->ContactListeners();
  if (s.Body && !s.OnBodyObject) listens |= s.Body->GetGameObject().ContactListeners();
  return listens;
}

void PhysicsWorld::Refilter(ColliderSlot& s) {
  if (s.Fixture) s.Fixture->SetFilterData(FilterOf(*s.Owner, s.Listens));
}

// Game code moved the body's transform: the body jumps there.
void PhysicsWorld::SyncBody(BodySlot& s, unsigned version) {
  b2Body* b = s.Body;
  b2Vec2 p = ToB2(s.Xf->Position());
  float a = s.Xf->Rotation() * Mathf::Deg2Rad;
  b->SetTransform(p, a);
  s.CrowdPosition = p;
  s.CrowdAngle = a;
  if (b->GetType() != b2_staticBody) b->SetAwake(true);
  else WakeAround(*b);
  s.PrevPosition = s.WrittenPosition = p;
  s.PrevAngle = s.WrittenAngle = a;
  s.Version = version;
  Vector2 scale = s.Xf->LossyScale();
  if (scale == s.Scale) return;
  s.Scale = scale;
  std::vector<Collider2D*> attached;
  for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
    if (Collider2D* c = ColliderOf(f)) attached.push_back(c);
  for (Collider2D* c : attached) UpdateShape(*c);
}

void PhysicsWorld::SyncCollider(ColliderSlot& s, unsigned version) {
  // The hierarchy above may have changed: it may now belong to another body.
  Rigidbody2D* body = ResolveBody(*s.Owner);
  if (body != s.Body) {
    Attach(s, body);
    return;
  }
  s.Version = version;
  if (s.Fixture) UpdateShape(*s.Owner);
}

void PhysicsWorld::WriteTransform(BodySlot& s, const b2Vec2& p, float angle) {
  Transform& t = *s.Xf;
  t.SetPosition(FromB2(p));
  if (angle != s.WrittenAngle) t.SetRotation(angle * Mathf::Rad2Deg);
  s.WrittenPosition = p;
  s.WrittenAngle = angle;
  s.Version = ChainVersion(&t, nullptr);
}

const PhysicsWorld::SlotLists& PhysicsWorld::CurrentLists() {
  if (!_lists.Stale) return _lists;
  _lists.BeforeStep.clear();
  _lists.Written.clear();
  _lists.Kinematic.clear();
  for (size_t i = 0; i < _bodies.size(); ++i) {
    const BodySlot& s = _bodies[i];
    if (!s.Crowd) _lists.BeforeStep.push_back(i);
    if (!s.Interpolate && s.Body->GetType() != b2_staticBody) _lists.Written.push_back(i);
    if (s.Kinematic) _lists.Kinematic.push_back(s.Body);
  }
  _lists.Stale = false;
  return _lists;
}

void PhysicsWorld::WriteAfterStep() {
  for (size_t i : CurrentLists().Written) {
    BodySlot& s = _bodies[i];
    const b2Body* b = s.Body;
    const b2Vec2& p = b->GetPosition();
    float a = b->GetAngle();
    if (p.x == s.WrittenPosition.x && p.y == s.WrittenPosition.y && a == s.WrittenAngle) continue;
    WriteTransform(s, p, a);
  }
}

void PhysicsWorld::AfterFixedSteps() {
  if (_interpolatedBodies == 0) return;
  // Time left over after the last step of this frame, as a fraction of a step.
  const double step = Time::FixedDeltaTime();
  double alpha = std::fmod(Time::GameTimeAsDouble() + 1e-9, step) / step;
  float t = static_cast<float>(std::clamp(alpha, 0.0, 1.0));
  // Last to first: the step has just gone over the bodies first to last, so the last ones'
  // transforms and Box2D bodies are still in the cache when this walk reaches them.
  for (auto it = _bodies.rbegin(); it != _bodies.rend(); ++it) {
    BodySlot& s = *it;
    if (!s.Interpolate) continue;
    unsigned v = ChainVersion(s.Xf, nullptr);
    if (v != s.Version) {
      SyncBody(s, v);
      continue;
    }
    const b2Vec2& cur = s.Crowd ? s.CrowdPosition : s.Body->GetPosition();
    const float curAngle = s.Crowd ? s.CrowdAngle : s.Body->GetAngle();
    b2Vec2 p = s.PrevPosition + t * (cur - s.PrevPosition);
    float a = s.PrevAngle + t * (curAngle - s.PrevAngle);
    if (p.x == s.WrittenPosition.x && p.y == s.WrittenPosition.y && a == s.WrittenAngle) continue;
    WriteTransform(s, p, a);
  }
}

void PhysicsWorld::GatherStays() {
  // Colliders made since the step began touch nothing yet, so PreStep's count is complete.
  if (_stayListeners == 0) return;
  std::sort(_began.begin(), _began.end());
  for (b2Contact* c = _world->GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching() || !c->IsEnabled()) continue;
    // Most touching contacts are heard by no one (bodies on the ground): ask the fixtures first.
    const b2Fixture& fa = *c->GetFixtureA();
    const b2Fixture& fb = *c->GetFixtureB();
    const uint8_t callback = fa.IsSensor() || fb.IsSensor() ? ContactCallbacks::TRIGGER_STAY : ContactCallbacks::COLLISION_STAY;
    if (!Heard(fa, callback) && !Heard(fb, callback)) continue;
    if (std::binary_search(_began.begin(), _began.end(), c)) continue;
    ContactRecorder::Record(_events, ContactEvent::Kind::Stay, *c);
  }
}

void PhysicsWorld::SweepKinematicOverlaps() {
  if (_kinematicBodies == 0 && _kinematic.Empty()) return;
  _kinematic.Sweep(*_world, CurrentLists().Kinematic, _events);
}

void PhysicsWorld::FixtureGone(b2Fixture* f) {
  if (!_kinematic.Empty()) _kinematic.FixtureGone(f, _events);
  if (_crowdBodies > 0) _crowd.FixtureGone(f, CrowdSlotOf(f->GetBody()), _bodies, _events);
}

void PhysicsWorld::MoveToWorldFor(BodySlot& s, bool crowd) {
  b2Body* old = s.Body;
  b2BodyDef bd;
  bd.type = old->GetType();
  bd.position = old->GetPosition();
  bd.angle = old->GetAngle();
  bd.linearVelocity = old->GetLinearVelocity();
  bd.angularVelocity = old->GetAngularVelocity();
  bd.linearDamping = old->GetLinearDamping();
  bd.angularDamping = old->GetAngularDamping();
  bd.gravityScale = old->GetGravityScale();
  bd.fixedRotation = old->IsFixedRotation();
  bd.bullet = old->IsBullet();
  bd.enabled = !crowd && s.Owner->_def.Simulated;
  bd.userData = old->GetUserData();
  std::vector<ColliderSlot*> attached;
  for (b2Fixture* f = old->GetFixtureList(); f; f = f->GetNext())
    if (Collider2D* c = ColliderOf(f); c && c->_slot >= 0) attached.push_back(&_colliders[static_cast<size_t>(c->_slot)]);
  for (ColliderSlot* cs : attached) DestroyFixture(*cs);
  WakeAround(*old);
  old->GetWorld()->DestroyBody(old);
  s.Body = (crowd ? _crowdWorld : _world)->CreateBody(&bd);
  for (ColliderSlot* cs : attached) CreateFixture(*cs);
  ApplyMass(*s.Owner);
}

void PhysicsWorld::NoteCrowdLayers(const b2Body& body) {
  for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) _crowdLayers |= LayerBit(f->GetFilterData().categoryBits);
}

bool PhysicsWorld::IsCrowd(const Rigidbody2DDef& d) {
  return d.Crowd && d.Simulated && d.BodyType == RigidbodyType2D::Dynamic;
}

PhysicsBodySlot* PhysicsWorld::CrowdSlotOf(const b2Body* body) {
  // Crowd bodies are the only switched-off bodies that still have slots.
  if (body->IsEnabled()) return nullptr;
  auto* rb = static_cast<Rigidbody2D*>(Object::Lookup(RigidbodyIdOf(body)));
  if (!rb || rb->_slot < 0) return nullptr;
  BodySlot& s = _bodies[static_cast<size_t>(rb->_slot)];
  return s.Crowd && s.Body == body ? &s : nullptr;
}

// Box2D leaves sleeping neighbours asleep when a shape appears, moves by teleport or
// disappears; they would never notice. Wake everything around the body.
void PhysicsWorld::WakeAround(b2Body& body) {
  for (b2ContactEdge* e = body.GetContactList(); e; e = e->next)
    if (e->other->GetType() != b2_staticBody) e->other->SetAwake(true);
  struct Wake : b2QueryCallback {
    bool ReportFixture(b2Fixture* f) override {
      if (f->GetBody()->GetType() != b2_staticBody) f->GetBody()->SetAwake(true);
      return true;
    }
  } wake;
  for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, body.GetTransform(), 0);
    _world->QueryAABB(&wake, box);
  }
}

bool PhysicsWorld::HeardByObjects(const b2Fixture& f, uint8_t callback) const {
  const Collider2D* c = ColliderOf(&f);
  if (!c || c->_slot < 0) return false;
  const ColliderSlot& s = _colliders[static_cast<size_t>(c->_slot)];
  if (s.Go->ContactListeners() & callback) return true;
  return s.Body && !s.OnBodyObject && (s.Body->GetGameObject().ContactListeners() & callback);
}

// ---------------------------------------------------------------- filtering

namespace {
uint64_t PairKey(const Collider2D& a, const Collider2D& b) {
  auto x = static_cast<uint32_t>(a.GetInstanceID()), y = static_cast<uint32_t>(b.GetInstanceID());
  if (x > y) std::swap(x, y);
  return (static_cast<uint64_t>(x) << 32) | y;
}
}  // namespace

b2Filter PhysicsWorld::FilterOf(const Collider2D& c, uint8_t listens) {
  b2Filter f;
  f.categoryBits = static_cast<uint16_t>(c._layer);
  f.maskBits = c._ignoreCount > 0 ? 1 : 0;
  f.groupIndex = listens;
  return f;
}

bool PhysicsWorld::ShouldCollide(const Collider2D& a, const Collider2D& b) const {
  if (!PhysicsSettings::Get().LayersCollide(a._layer, b._layer)) return false;
  if (a._ignoreCount > 0 && b._ignoreCount > 0 && _ignoredPairs.count(PairKey(a, b)) != 0) return false;
  return true;
}

bool PhysicsWorld::IsPairIgnored(const Collider2D& a, const Collider2D& b) const {
  return _ignoredPairs.count(PairKey(a, b)) != 0;
}

void PhysicsWorld::SetPairIgnored(Collider2D& a, Collider2D& b, bool ignore) {
  if (&a == &b) return;
  uint64_t key = PairKey(a, b);
  if (ignore) {
    if (!_ignoredPairs.insert(key).second) return;
    ++a._ignoreCount;
    ++b._ignoreCount;
  } else {
    if (_ignoredPairs.erase(key) == 0) return;
    a._ignoreCount = std::max(a._ignoreCount - 1, 0);
    b._ignoreCount = std::max(b._ignoreCount - 1, 0);
  }
  // Existing contacts are filtered again at the next step, and new pairs looked for.
  if (a._slot >= 0) Refilter(_colliders[static_cast<size_t>(a._slot)]);
  if (b._slot >= 0) Refilter(_colliders[static_cast<size_t>(b._slot)]);
}

void PhysicsWorld::ForgetPairs(Collider2D& c) {
  if (c._ignoreCount == 0) return;
  auto id = static_cast<uint32_t>(c.GetInstanceID());
  std::erase_if(_ignoredPairs, [id](uint64_t key) { return static_cast<uint32_t>(key >> 32) == id || static_cast<uint32_t>(key) == id; });
  c._ignoreCount = 0;
}

void PhysicsWorld::RefilterAll() {
  for (ColliderSlot& s : _colliders) {
    s.Owner->_layer = s.Layer = s.Go->Layer();
    _crowdLayers |= LayerBit(s.Layer);
    Refilter(s);
  }
}

void PhysicsWorld::SetGravity(Vector2 g) {
  _world->SetGravity(ToB2(g));
  for (b2Body* b = _world->GetBodyList(); b; b = b->GetNext())
    if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

}  // namespace Engine
