/*
 * Answers game code's physics calls by splitting them between the shared settings and the live
 * physics world. Gravity and layer rules are written to the settings first and then pushed to the
 * world, whose bodies and contacts would otherwise carry on as before. Bad layers, missing
 * colliders and empty casts are turned away here, before they reach the world.
 */
#include "engine/physics/physics2d.h"

#include <bit>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/physics/box2d/physics_world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_settings.h"

namespace Engine {
namespace {

bool ValidLayer(int layer) { return layer >= 0 && layer < Physics2D::MAX_LAYERS; }

bool CheckLayers(const char* what, int a, int b) {
  if (ValidLayer(a) && ValidLayer(b)) return true;
  Log::Warning("Physics2D", StrFormat("{0}: layers must lie in 0..31, got {1} and {2}.", what, a, b));
  return false;
}

}  // namespace

Rigidbody2D* RaycastHit2D::Rigidbody() const { return Collider ? Collider->AttachedRigidbody() : nullptr; }

Vector2 Physics2D::Gravity() { return PhysicsSettings::Get().Gravity; }

// Both copies are needed: the settings value is what a rebuilt world starts with, and the running
// world also wakes its dynamic bodies so that sleeping ones feel the change.
void Physics2D::SetGravity(Vector2 gravity) {
  PhysicsSettings::Get().Gravity = gravity;
  PhysicsWorld::Get().SetGravity(gravity);
}

std::string Physics2D::LayerToName(int layer) { return ValidLayer(layer) ? PhysicsSettings::Get().LayerNames[static_cast<size_t>(layer)] : std::string(); }

int Physics2D::NameToLayer(std::string_view name) {
  // Without this test an empty name would match the first layer that has no name.
  if (name.empty()) return -1;
  const auto& names = PhysicsSettings::Get().LayerNames;
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

void Physics2D::SetLayerName(int layer, std::string name) {
  if (!ValidLayer(layer)) {
    Log::Warning("Physics2D", StrFormat("SetLayerName: layer {0} is outside 0..31.", layer));
    return;
  }
  PhysicsSettings::Get().LayerNames[static_cast<size_t>(layer)] = std::move(name);
}

// Unknown names are skipped. Names on layers 3 and 5 give 8 | 32 = 40; the bits are gathered
// unsigned because layer 31 uses the sign bit of the result.
int Physics2D::GetMask(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  for (std::string_view n : names)
    if (int layer = NameToLayer(n); layer >= 0) mask |= 1u << layer;
  return static_cast<int>(mask);
}

// For mask 40 this gives 3. Zero is handled apart because countr_zero would return 32, which is no
// layer.
int Physics2D::LowestLayer(int mask) { return mask == 0 ? -1 : std::countr_zero(static_cast<unsigned>(mask)); }

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!CheckLayers("IgnoreLayerCollision", a, b)) return;
  PhysicsSettings::Get().SetLayersCollide(a, b, !ignore);
  // Sends existing contacts through the filter again, so pairs already touching follow the new
  // rule at the next step.
  PhysicsWorld::Get().RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
  if (!CheckLayers("GetIgnoreLayerCollision", a, b)) return false;
  return !PhysicsSettings::Get().LayersCollide(a, b);
}

void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
  if (!a || !b) {
    Log::Warning("Physics2D", "IgnoreCollision needs two colliders.");
    return;
  }
  // The order of the two colliders does not matter, and a collider paired with itself is left
  // alone.
  PhysicsWorld::Get().SetPairIgnored(*a, *b, ignore);
}

bool Physics2D::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) {
  return a && b && PhysicsWorld::Get().IsPairIgnored(*a, *b);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  // The limit is on the squared length, so directions shorter than about 1e-6 count as zero.
  if (direction.SqrMagnitude() < 1e-12f) {
    Log::Warning("Physics2D", "Raycast needs a direction that is not zero.");
    return {};
  }
  float length = std::min(distance, MAX_CAST_DISTANCE);
  // Written as a negation so that a NaN distance is turned away along with zero and negative ones.
  if (!(length > 0)) return {};
  // Only the heading of the direction counts: (0, 5) with distance 3 ends 3 units above the
  // origin.
  return PhysicsWorld::Get().Cast(origin, origin + direction.Normalized() * length, layerMask);
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, int layerMask) {
  if ((end - start).SqrMagnitude() < 1e-12f) return {};
  return PhysicsWorld::Get().Cast(start, end, layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
  std::vector<Collider2D*> out;
  // A radius that is zero, negative or NaN leaves the list empty.
  if (radius > 0) PhysicsWorld::Get().OverlapCircle(center, radius, layerMask, false, out);
  return out;
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask) {
  std::vector<Collider2D*> out;
  if (radius > 0) PhysicsWorld::Get().OverlapCircle(center, radius, layerMask, true, out);
  return out.empty() ? nullptr : out.front();
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) { return PhysicsWorld::Get().OverlapPoint(point, layerMask); }

bool Physics2D::QueriesHitTriggers() { return PhysicsSettings::Get().QueriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool hit) { PhysicsSettings::Get().QueriesHitTriggers = hit; }

// Carries changed transforms over to bodies, crowd bodies included, and to colliders without
// advancing the simulation.
void Physics2D::SyncTransforms() { PhysicsWorld::Get().SyncTransforms(); }

int Physics2D::BodyCount() { return PhysicsWorld::Get().BodyCount(); }

void Physics2D::ResetSettings() {
  // Must come first, since the gravity handed to the world below is read back from the settings.
  PhysicsSettings::Get().Reset();
  PhysicsWorld& w = PhysicsWorld::Get();
  w.SetGravity(PhysicsSettings::Get().Gravity);
  w.RefilterAll();
}

}  // namespace Engine
