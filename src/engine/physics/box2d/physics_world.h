#pragma once
// The Box2D world behind the physics components: one stepped b2World (and one that
// only holds the crowd's switched-off bodies), a dense table of bodies and one of
// colliders, transform sync both ways, the fixed step with its contact recording and
// delivery, and the state queries need. Created on first use;
// World::Reset empties it. Internal to the physics module.
#include <box2d/box2d.h>

#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/box2d/contact_event.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/box2d/contact_listener.h"
#include "engine/physics/box2d/crowd_motion.h"
#include "engine/physics/box2d/kinematic_overlaps.h"
#include "engine/physics/box2d/physics_slots.h"

namespace Engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
struct Rigidbody2DDef;
class Transform;

class PhysicsWorld {
 public:
  static PhysicsWorld& Get();
  b2World& World() { return *_world; }

  // Bodies (Rigidbody2D forwards here).
  void AddBody(Rigidbody2D& rb);
  void RemoveBody(Rigidbody2D& rb);
  b2Body* BodyOf(const Rigidbody2D& rb) const;
  /// Pushes every setting of the component (type, drag, flags, mass) to its body.
  void ApplyBodySettings(Rigidbody2D& rb);
  /// Moves the body and its transform now.
  void Teleport(Rigidbody2D& rb, Vector2 position, float radians);
  /// Re-reads the materials of every collider attached to the body.
  void ApplyBodyMaterial(Rigidbody2D& rb);

  // Colliders (Collider2D forwards here).
  void AddCollider(Collider2D& c);
  void RemoveCollider(Collider2D& c);
  /// Geometry changed (size, radius, offset, edge): updated in place, contacts kept.
  void UpdateShape(Collider2D& c);
  /// Trigger flag changed: the fixture is made again (contacts end and begin again).
  void RemakeFixture(Collider2D& c);
  void ApplyMaterial(Collider2D& c);
  b2Fixture* FixtureOf(const Collider2D& c) const;
  Rigidbody2D* AttachedBody(const Collider2D& c) const;
  /// Brings a body-less collider to its transform now (for bounds and point tests).
  void SyncStatic(Collider2D& c);

  /// True when a component that handles `callback` (a ContactCallbacks bit) sits where the
  /// fixture's contacts are delivered: its collider's object or the body's object above it.
  /// Inside a step it reads the bits the fixture carries (no game code runs meanwhile).
  bool Heard(const b2Fixture& f, uint8_t callback) const {
    // Asking the objects costs a cache miss or three per side, for every contact that begins,
    // ends or stays; the fixture is at hand.
    if (_listenersCurrent) return (static_cast<uint16_t>(f.GetFilterData().groupIndex) & callback) != 0;
    return HeardByObjects(f, callback);
  }

  // Filtering.
  /// What callbacks read off a fixture without finding its collider: the collider's layer,
  /// whether any pairwise exclusion names it, and the contact callbacks heard (`listens`).
  static b2Filter FilterOf(const Collider2D& c, uint8_t listens);
  bool ShouldCollide(const Collider2D& a, const Collider2D& b) const;
  void SetPairIgnored(Collider2D& a, Collider2D& b, bool ignore);
  bool IsPairIgnored(const Collider2D& a, const Collider2D& b) const;
  void ForgetPairs(Collider2D& c);
  void RefilterAll();
  void SetGravity(Vector2 g);

  // Queries (Physics2D forwards here).
  RaycastHit2D Cast(Vector2 from, Vector2 to, int layerMask);
  /// Appends colliders overlapping the disc; stops after the first when `firstOnly`.
  void OverlapCircle(Vector2 center, float radius, int layerMask, bool firstOnly, std::vector<Collider2D*>& out);
  Collider2D* OverlapPoint(Vector2 point, int layerMask);
  /// World box of the collider's shape without Box2D's skin; false when it has no shape.
  bool ShapeBounds(Collider2D& c, Rect& out);

  // The frame.
  void Step(float dt);
  void AfterFixedSteps();
  void SyncTransforms();
  void Reset();
  int BodyCount() const { return _world->GetBodyCount() + _crowdWorld->GetBodyCount(); }
  /// Grows whenever a fixture is destroyed: delivery re-checks events only after one was.
  unsigned FixtureRemovals() const { return _fixtureRemovals; }

 private:
  using BodySlot = PhysicsBodySlot;
  using ColliderSlot = PhysicsColliderSlot;

  PhysicsWorld();
  void MakeWorld();
  /// Sum of the transform versions from `t` up to (not including) `stop`.
  static unsigned ChainVersion(const Transform* t, const Transform* stop);
  template <typename T, typename Fn>
  bool DeferWhileStepping(T& obj, Fn fn);

  // Attachment and fixtures.
  Rigidbody2D* ResolveBody(const Collider2D& c) const;
  void Attach(ColliderSlot& s, Rigidbody2D* body);
  void CreateFixture(ColliderSlot& s);
  void DestroyFixture(ColliderSlot& s);
  void FixtureGone(b2Fixture* f);
  void BuildShape(ColliderSlot& s, b2Shape& shape, b2Vec2& staticPosition, float& staticAngle) const;
  void ApplyMass(Rigidbody2D& rb);
  void FrictionAndBounce(const ColliderSlot& s, float& friction, float& bounce) const;
  unsigned ShapeVersion(const ColliderSlot& s) const;
  void WakeAround(b2Body& body);

  // Sync.
  void SyncBody(BodySlot& s, unsigned version);
  void SyncCollider(ColliderSlot& s, unsigned version);
  void PreStep(bool beforeStep);
  void StepCrowd(float dt);
  bool Accepts(const b2Fixture& f, int layerMask) const;
  bool HeardByObjects(const b2Fixture& f, uint8_t callback) const;
  uint8_t ListenersOf(const ColliderSlot& s) const;
  void Refilter(ColliderSlot& s);
  void WriteTransform(BodySlot& s, const b2Vec2& p, float angle);
  void WriteAfterStep();
  void SweepKinematicOverlaps();
  /// Whether the body is moved by CrowdMotion rather than Box2D, as its settings stand.
  static bool IsCrowd(const Rigidbody2DDef& d);
  PhysicsBodySlot* CrowdSlotOf(const b2Body* body);
  void NoteCrowdLayers(const b2Body& body);
  /// Makes the slot's body again in the world its crowd setting belongs in, with its state
  /// and its colliders' fixtures; their contacts end (with exits).
  void MoveToWorldFor(BodySlot& s, bool crowd);
  /// Calls `fn` for the fixtures of crowd bodies (which Box2D's queries never see) that may
  /// be on a layer of `layerMask`.
  template <typename Fn>
  void ForEachCrowdFixture(int layerMask, Fn fn);
  void GatherStays();
  void RunDeferred();

  std::unique_ptr<b2World> _world;
  // Holds the crowd's bodies, switched off and never stepped: out of the stepped world,
  // Box2D's walks over its bodies in every step never meet them.
  std::unique_ptr<b2World> _crowdWorld;
  std::vector<ContactEvent> _events;
  std::vector<const b2Contact*> _began;
  ContactRecorder _recorder{_events, _began};
  ContactFilter _filter{*this};
  std::vector<BodySlot> _bodies;
  std::vector<ColliderSlot> _colliders;
  KinematicOverlaps _kinematic{*this};
  CrowdMotion _crowd{_filter};
  // Slots that the passes of a step visit, in slot order, when those passes leave the crowd
  // out: gathered again only after a body came, went or changed its settings. Walking every
  // slot to skip thousands of walkers cost a fetch from memory for each of them, each pass.
  struct SlotLists {
    std::vector<size_t> BeforeStep;  // not in the crowd: synced and looked over before a step
    std::vector<size_t> Written;     // moving, not interpolated: written back after a step
    std::vector<b2Body*> Kinematic;  // swept for overlaps after a step
    bool Stale = true;
  };
  SlotLists _lists;
  const SlotLists& CurrentLists();
  std::vector<b2Fixture*> _scratchFixtures;
  std::vector<std::function<void()>> _deferred;
  std::unordered_set<uint64_t> _ignoredPairs;
  unsigned _fixtureRemovals = 0;
  int _kinematicBodies = 0;
  int _crowdBodies = 0;
  // Layers (as bits) the crowd's fixtures are on: recounted every step and added to as they
  // change in between, so that a query whose mask names none of them skips the crowd.
  uint32_t _crowdLayers = 0;
  int _interpolatedBodies = 0;
  int _stayListeners = 0;        // colliders that heard a stay callback when last looked over
  unsigned _listenerChanges = 0;   // GameObject::ContactListenerChanges() when last looked over
  unsigned _layerChanges = 0;      // GameObject::LayerChanges() when last looked over
  bool _listenersCurrent = false;  // fixtures' listener bits are exact (from PreStep to delivery)
  bool _sweepNeeded = false;  // some awake dynamic body asked for continuous collision
};

// Game code never runs inside a step (callbacks are delivered after it), but a
// change that arrives while Box2D is locked must wait, or Box2D aborts.
template <typename T, typename Fn>
inline bool PhysicsWorld::DeferWhileStepping(T& obj, Fn fn) {
  if (!_world->IsLocked()) return false;
  Handle<T> handle(&obj);
  _deferred.push_back([handle, fn]() {
    if (T* o = handle.Get()) fn(*o);
  });
  return true;
}

template <typename Fn>
inline void PhysicsWorld::ForEachCrowdFixture(int layerMask, Fn fn) {
  if (_crowdBodies == 0 || (static_cast<uint32_t>(layerMask) & _crowdLayers) == 0) return;
  for (BodySlot& s : _bodies)
    if (s.Crowd)
      for (b2Fixture* f = s.Body->GetFixtureList(); f; f = f->GetNext()) fn(*f);
}

}  // namespace Engine
