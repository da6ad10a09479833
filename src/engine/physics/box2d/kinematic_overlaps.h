#pragma once
// Overlaps Box2D never reports. It only pairs a body with a dynamic one, yet a
// trigger on a kinematic body (a projectile moved by position) must notice static
// and kinematic colliders, and a kinematic body must notice static triggers. These
// pairs are found after each step by querying around the kinematic bodies.
#include <box2d/box2d.h>

#include <vector>

#include "engine/physics/box2d/contact_event.h"

namespace Engine {

class PhysicsWorld;

class KinematicOverlaps {
 public:
  explicit KinematicOverlaps(const PhysicsWorld& filter) : _filter(filter) {}

  /// Appends trigger enter, stay and exit events for this step's overlaps of `bodies`.
  void Sweep(b2World& world, const std::vector<b2Body*>& bodies, std::vector<ContactEvent>& out);
  /// A fixture is about to be destroyed: its overlaps end with exit events.
  void FixtureGone(const b2Fixture* f, std::vector<ContactEvent>& out);
  bool Empty() const { return _pairs.empty(); }
  void Clear() { _pairs.clear(); }

 private:
  struct Pair {
    b2Fixture* A;  // on the kinematic body (the lower one of two kinematic bodies)
    b2Fixture* B;
    bool Seen;
  };
  void Visit(b2Fixture& f, b2Fixture& g, std::vector<ContactEvent>& out);

  const PhysicsWorld& _filter;
  std::vector<Pair> _pairs;
  std::vector<b2Fixture*> _candidates;
};

}  // namespace Engine
