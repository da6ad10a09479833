#pragma once
// Small conversions between our types and Box2D's, and the user-data links: a
// fixture's user data is its Collider2D's id, a body's its Rigidbody2D's id (none
// for the internal static body of a body-less collider). Ids rather than pointers
// let contact recording work without touching the components.
#include <box2d/box2d.h>

#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace Engine {

static_assert(sizeof(uintptr_t) >= 8, "object ids are packed into Box2D's user data");

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

inline uintptr_t PackId(const Object& o) { return (static_cast<uintptr_t>(o.Id().Index) << 32) | o.Id().Generation; }
inline ObjectId UnpackId(uintptr_t v) { return {static_cast<uint32_t>(v >> 32), static_cast<uint32_t>(v)}; }

inline ObjectId ColliderIdOf(const b2Fixture* f) { return UnpackId(const_cast<b2Fixture*>(f)->GetUserData().pointer); }
inline ObjectId RigidbodyIdOf(const b2Body* b) { return UnpackId(const_cast<b2Body*>(b)->GetUserData().pointer); }
inline Collider2D* ColliderOf(const b2Fixture* f) { return static_cast<Collider2D*>(Object::Lookup(ColliderIdOf(f))); }

}  // namespace Engine
