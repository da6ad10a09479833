#pragma once
// Position, z rotation and scale of a scene object within its parent.
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

class GameObject;

/// 2D affine matrix: (a c tx; b d ty).
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine2 operator*(const Affine2& o) const;
  Affine2 Inverse() const;
  static Affine2 TRS(Vector2 t, float rotationDegrees, Vector2 s);
};

class Transform {
 public:
  explicit Transform(GameObject& owner) : _owner(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& GetGameObject() const { return *_owner; }

  Vector2 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(Vector2 p);
  /// World position.
  Vector2 Position() const;
  void SetPosition(Vector2 p);
  /// Depth (kept as is by 2D moves); the camera sits at negative z.
  float Z() const { return _z; }
  void SetZ(float z) { _z = z; }

  /// Local z rotation in degrees, counter-clockwise.
  float LocalRotation() const { return _localRotation; }
  void SetLocalRotation(float degrees);
  /// World z rotation in degrees (sum of the chain).
  float Rotation() const;
  void SetRotation(float degrees);

  Vector2 LocalScale() const { return _localScale; }
  void SetLocalScale(Vector2 s);
  /// Product of the scales up the chain (a negative x mirrors).
  Vector2 LossyScale() const;

  Affine2 LocalToWorld() const;
  Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().Apply(local); }
  Vector2 InverseTransformPoint(Vector2 world) const { return LocalToWorld().Inverse().Apply(world); }
  Vector2 TransformVector(Vector2 v) const { return LocalToWorld().ApplyVector(v); }

  Transform* Parent() const { return _parent; }
  /// Reparents; with worldPositionStays the world position, rotation and scale are kept.
  /// Refuses (logs) a parent that is this transform or one of its descendants.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Transform* GetChild(int index) const;
  /// Direct child by name, or a path "a/b/c"; null when absent.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& other) const;
  Transform& Root();
  int SiblingIndex() const;
  void SetAsLastSibling();
  const std::vector<Transform*>& Children() const { return _children; }
  /// Bumped on every change of this transform's own values.
  unsigned Version() const { return _version; }

 private:
  friend class GameObject;
  friend class World;
  GameObject* _owner;
  // What the physics and position reads touch every frame for every moving object comes
  // first and together: a cache line rather than two for each of them.
  Transform* _parent = nullptr;
  Vector2 _localPosition;
  float _localRotation = 0;
  unsigned _version = 0;
  Vector2 _localScale{1, 1};
  float _z = 0;
  std::vector<Transform*> _children;
};

}  // namespace Engine
