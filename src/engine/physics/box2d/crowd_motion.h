#pragma once
// Crowd bodies: many dynamic bodies that pass through one another and through other
// dynamic bodies, and are stopped only by static and kinematic shapes. Their Box2D
// bodies are switched off in a world of their own, so they cost Box2D nothing (no
// broad-phase pairs with each other, no islands, no sweeps, no walks over its bodies);
// each step moves them here instead, with Box2D's own rules for what they touch: gravity
// and drag, friction, bounce, and the slight overlap a resting body keeps. Their contact and trigger happenings are recorded like Box2D's.
#include <box2d/box2d.h>

#include <unordered_map>
#include <vector>

#include "engine/physics/box2d/contact_event.h"
#include "engine/physics/box2d/physics_slots.h"

namespace Engine {

/// Solver iterations of every step, Box2D's and the crowd's alike.
inline constexpr int VELOCITY_ITERATIONS = 8;
inline constexpr int POSITION_ITERATIONS = 3;

class CrowdMotion {
 public:
  explicit CrowdMotion(b2ContactFilter& filter) : _filter(filter) {}

  /// One step of the crowd body of `s` among the bodies of `world`; appends enter and exit
  /// events, and with `stays` the stay events of touches that went on through the step.
  /// Returns the layers (bits of the fixtures' categories) the body's fixtures are on.
  uint32_t Move(b2World& world, PhysicsBodySlot& s, float dt, bool stays, std::vector<ContactEvent>& out);
  /// The body leaves the crowd, or the world: what it touched ends with exit events.
  void Leave(PhysicsBodySlot& s, std::vector<ContactEvent>& out);
  /// A fixture is about to be destroyed: touches on either side of it end with exits.
  /// `own` is the slot of its body when that is a crowd body.
  void FixtureGone(const b2Fixture* f, PhysicsBodySlot* own, std::vector<PhysicsBodySlot>& slots,
                   std::vector<ContactEvent>& out);
  void Clear() { _touchedOthers.clear(); }
  /// A shape changed in place: manifolds made before are made again.
  void ShapeEdited() { ++_edits; }

 private:
  void FindTouches(b2World& world, PhysicsBodySlot& s, std::vector<ContactEvent>& out);
  void SolveVelocity(PhysicsBodySlot& s, b2Vec2& v) const;
  void SolvePosition(PhysicsBodySlot& s, b2Transform& xf) const;
  /// Ends (with exits) and drops the touches of `s` for which `ends` holds.
  template <typename Ends>
  void EndTouches(PhysicsBodySlot& s, Ends ends, std::vector<ContactEvent>& out);
  void Forget(const CrowdTouch& t);

  b2ContactFilter& _filter;
  std::vector<b2Fixture*> _candidates;
  // How many crowd touches each other fixture is part of: a fixture going away that
  // no crowd body touches needs no search.
  std::unordered_map<const b2Fixture*, int> _touchedOthers;
  unsigned _edits = 0;
};

}  // namespace Engine
