#pragma once
// A 2D physics body on a scene object. Colliders on the object and on its children
// (down to the next body) move with it. The body and the object's transform stay in
// step both ways: a transform moved by game code moves the body at the next step,
// and after each step the body writes the transform (only when it moved).
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Engine {

struct PhysicsMaterial2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class CollisionDetectionMode2D { Discrete, Continuous };
enum class RigidbodyInterpolation2D { None, Interpolate };
enum class ForceMode2D { Force, Impulse };

/// Creation parameters; every field can also be changed later.
struct Rigidbody2DDef {
  RigidbodyType2D BodyType = RigidbodyType2D::Dynamic;
  float Mass = 1;                 ///< Kilograms, spread over the colliders' areas.
  float LinearDrag = 0;
  float AngularDrag = 0.05f;
  float GravityScale = 1;
  bool FreezeRotation = false;
  CollisionDetectionMode2D CollisionDetection = CollisionDetectionMode2D::Discrete;
  RigidbodyInterpolation2D Interpolation = RigidbodyInterpolation2D::None;
  bool Simulated = true;          ///< False: no motion, no contacts, no queries.
  bool Crowd = false;             ///< Dynamic bodies only; see Rigidbody2D::SetCrowd.
};

class Rigidbody2D : public Component {
 public:
  explicit Rigidbody2D(const Rigidbody2DDef& def = {});
  /// Copies the settings; the copy makes its own body when enabled.
  Rigidbody2D(const Rigidbody2D& other);
  ~Rigidbody2D() override;

  /// Dynamic moves under forces; kinematic by its velocity only; static not at all.
  RigidbodyType2D BodyType() const { return _def.BodyType; }
  /// Ends the body's contacts (with exits); those still touching begin again next step.
  void SetBodyType(RigidbodyType2D type);
  float Mass() const { return _def.Mass; }
  /// Positive kilograms; other values log and are ignored.
  void SetMass(float mass);
  /// Velocity damping per second, 0 for none; negative values count as 0.
  float LinearDrag() const { return _def.LinearDrag; }
  void SetLinearDrag(float drag);
  float AngularDrag() const { return _def.AngularDrag; }
  void SetAngularDrag(float drag);
  /// Multiplies world gravity for this body (0: floats).
  float GravityScale() const { return _def.GravityScale; }
  void SetGravityScale(float scale);
  /// A frozen body never turns, whatever hits it.
  bool FreezeRotation() const { return _def.FreezeRotation; }
  void SetFreezeRotation(bool freeze);
  CollisionDetectionMode2D CollisionDetection() const { return _def.CollisionDetection; }
  /// Continuous sweeps this body against everything it collides with, so that it cannot pass
  /// through a thin shape however fast it goes. Discrete bodies move step by step and may, when
  /// fast; Box2D sweeps them against static shapes too, but only in steps where some awake body
  /// is continuous.
  void SetCollisionDetection(CollisionDetectionMode2D mode);
  RigidbodyInterpolation2D Interpolation() const { return _def.Interpolation; }
  /// Interpolate: the transform shows a blend of the last two steps, for smooth drawing.
  void SetInterpolation(RigidbodyInterpolation2D mode);
  bool Simulated() const { return _def.Simulated; }
  /// Switching off ends this body's contacts (with exit callbacks) until switched on.
  void SetSimulated(bool simulated);
  bool Crowd() const { return _def.Crowd; }
  /// A crowd body is one of many (walkers on a battlefield) that pass through each other:
  /// it meets only static and kinematic shapes, which stop it as usual (with friction,
  /// bounce and contact callbacks), and triggers, which notice it; dynamic bodies pass
  /// through it. It never turns. Hundreds of them cost little more than their own
  /// contacts. Takes effect on dynamic bodies; switching ends its contacts (with exits),
  /// and those still touching begin again at the next step.
  void SetCrowd(bool crowd);

  /// World units per second.
  Vector2 Velocity() const;
  void SetVelocity(Vector2 velocity);
  /// Degrees per second, counter-clockwise.
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  /// The body's own pose (the transform may show an interpolated one).
  Vector2 Position() const;
  float Rotation() const;
  /// Teleports the body; the transform follows at once.
  void SetPosition(Vector2 position);
  void SetRotation(float degrees);
  /// Force: applied over the next step. Impulse: changes the velocity now. Dynamic bodies only.
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  /// Box2D lets bodies at rest sleep; contacts, forces and moves wake them.
  bool IsAwake() const;
  void WakeUp();

  /// Material for attached colliders that have none of their own; null clears it.
  void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);
  const std::shared_ptr<PhysicsMaterial2D>& SharedMaterial() const { return _material; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  Rigidbody2DDef _def;
  std::shared_ptr<PhysicsMaterial2D> _material;
  Vector2 _velocity;              // kept while there is no body
  float _angularVelocity = 0;     // degrees per second, likewise
  int _slot = -1;                 // index in the physics world's body table
};

}  // namespace Engine
