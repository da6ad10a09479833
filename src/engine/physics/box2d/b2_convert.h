#pragma once
// Small conversions between our types and Box2D's, and the user-data links:
// a fixture's user data is its Collider2D, a body's its Rigidbody2D (0 for the
// internal static body of a body-less collider).
#include <box2d/box2d.h>

#include <cstdint>

#include "engine/core/math.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

inline Collider2D* ColliderOf(const b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}
inline Rigidbody2D* RigidbodyOf(b2Body* b) { return reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer); }

inline uintptr_t UserData(const void* p) { return reinterpret_cast<uintptr_t>(p); }

}  // namespace Engine
