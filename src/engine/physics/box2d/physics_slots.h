#pragma once
// Table entries of the physics world: one per enabled body, one per enabled collider.
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

/// A layer as a bit of a mask (fixtures carry their collider's layer as their category).
inline uint32_t LayerBit(int layer) { return 1u << (static_cast<unsigned>(layer) & 31u); }

/// A shape a crowd body touches or overlaps: the pair and, for solid ones, Box2D's
/// manifold with the crowd body as A or as B (whichever the collide function wants first).
struct CrowdTouch {
  b2Fixture* Own;
  b2Fixture* Other;
  b2Manifold Manifold;
  bool OwnIsA;
  bool Trigger;
  bool Seen;   // found again this step
  bool Began;  // first found this step
  // The poses and shape edits the manifold was made with: unchanged, it would come out the same.
  b2Transform OwnAt, OtherAt;
  unsigned Edits;
};

/// A body's entry: its Box2D body and what transform sync needs.
struct PhysicsBodySlot {
  Rigidbody2D* Owner;
  b2Body* Body;
  Transform* Xf;
  unsigned Version;       // transform chain version after our last read or write
  Vector2 Scale;          // lossy scale the attached shapes were built with
  b2Vec2 PrevPosition;    // pose before the last step, for interpolation
  float PrevAngle;
  b2Vec2 WrittenPosition; // pose last written to the transform
  float WrittenAngle;
  bool Interpolate;
  bool Kinematic;
  bool Crowd = false;              // moved by CrowdMotion; its Box2D body is switched off
  // A crowd body's pose, kept with every change of its Box2D body's: interpolation reads it
  // here rather than from the Box2D body, which is elsewhere in memory.
  b2Vec2 CrowdPosition{0, 0};
  float CrowdAngle = 0;
  std::vector<CrowdTouch> Touches; // crowd bodies only
};

/// A collider's entry: its fixture, the body it belongs to, what shape sync needs.
struct PhysicsColliderSlot {
  Collider2D* Owner;
  GameObject* Go;
  b2Fixture* Fixture = nullptr;
  Rigidbody2D* Body = nullptr;     // null: static, on OwnStatic
  Transform* BodyXf = nullptr;
  b2Body* OwnStatic = nullptr;
  bool OnBodyObject = false;
  unsigned Version = 0;            // chain version of the part of the hierarchy the shape depends on
  Vector2 Scale;
  int Layer = 0;                   // the object's layer the fixture was last filtered with
  uint8_t Listens = 0;             // ContactCallbacks handled here or on the body's object, as of the last look
};

}  // namespace Engine
