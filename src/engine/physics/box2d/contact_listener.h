#pragma once
// Box2D callbacks. They only record: game code hears about contacts after the step.
#include <box2d/box2d.h>

#include <vector>

#include "engine/physics/box2d/contact_event.h"

namespace Engine {

class PhysicsWorld;

/// Records begin and end of contacts; also used for exits caused by removing shapes between steps.
class ContactRecorder : public b2ContactListener {
 public:
  ContactRecorder(std::vector<ContactEvent>& events, std::vector<const b2Contact*>& began)
      : _events(events), _began(began) {}
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  /// Appends an event for a Box2D contact; points only for touching solid contacts. Nothing
  /// when no component on either side handles the callback.
  static void Record(std::vector<ContactEvent>& out, ContactEvent::Kind kind, b2Contact& contact);
  /// The same for two solid fixtures and their manifold (null for none) without a Box2D contact.
  static void RecordManifold(std::vector<ContactEvent>& out, ContactEvent::Kind kind, b2Fixture& a, b2Fixture& b,
                             const b2Manifold* manifold);
  /// Appends a trigger event for two fixtures without a Box2D contact (kinematic overlaps),
  /// also only when some component handles it.
  static void RecordPair(std::vector<ContactEvent>& out, ContactEvent::Kind kind, b2Fixture& a, b2Fixture& b);

 private:
  static void Fill(ContactEvent& e, ContactEvent::Kind kind, bool trigger, b2Fixture& a, b2Fixture& b, int pointCount,
                   const b2WorldManifold& wm);
  std::vector<ContactEvent>& _events;
  std::vector<const b2Contact*>& _began;
};

/// Layer matrix and pairwise exclusions.
class ContactFilter : public b2ContactFilter {
 public:
  explicit ContactFilter(const PhysicsWorld& world) : _world(world) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

 private:
  const PhysicsWorld& _world;
};

}  // namespace Engine
