#pragma once
// World-wide physics: gravity, named layers and which of them collide, pairwise
// exclusions, and queries. Settings (gravity, layers, matrix) survive World::Reset;
// bodies and exclusions do not. Queries see bodies as of the last step: transforms
// moved since then are picked up at the next step or by SyncTransforms().
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;

/// Result of a ray or line cast; converts to false when nothing was hit.
struct RaycastHit2D {
  Collider2D* Collider = nullptr;
  Vector2 Point;          ///< World point where the ray enters the shape.
  Vector2 Normal;         ///< Surface normal there.
  float Distance = 0;     ///< From the origin, in world units.
  float Fraction = 0;     ///< Distance over the cast length.
  explicit operator bool() const { return Collider != nullptr; }
  /// The hit collider's body, or null.
  Rigidbody2D* Rigidbody() const;
};

class Physics2D {
 public:
  static constexpr int MAX_LAYERS = 32;
  static constexpr int ALL_LAYERS = ~0;
  /// Ray casts longer than this are cut to it.
  static constexpr float MAX_CAST_DISTANCE = 100000.f;

  /// World gravity in units per second squared; (0, -9.81) by default.
  static Vector2 Gravity();
  static void SetGravity(Vector2 gravity);

  /// The layer's name, or "" for an unnamed or invalid layer.
  static std::string LayerToName(int layer);
  /// The layer's index, or -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  /// Names a layer (data files do this); an empty name unnames it.
  static void SetLayerName(int layer, std::string name);
  /// Mask of the named layers; unknown names are skipped.
  static int GetMask(std::initializer_list<std::string_view> names);
  /// True when the layer's bit is set in the mask.
  static bool MaskContains(int mask, int layer) { return layer >= 0 && layer < MAX_LAYERS && ((mask >> layer) & 1) != 0; }
  /// Index of the lowest set bit, or -1 for an empty mask.
  static int LowestLayer(int mask);

  /// Layer collision matrix: objects on layers a and b stop (or resume) colliding.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
  /// Two colliders stop (or resume) colliding with each other; forgotten when either is destroyed.
  static void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
  static bool GetIgnoreCollision(const Collider2D* a, const Collider2D* b);

  /// Closest collider along the ray within `distance`, on a layer in the mask.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = MAX_CAST_DISTANCE, int layerMask = ALL_LAYERS);
  /// Closest collider on the segment from start to end.
  static RaycastHit2D Linecast(Vector2 start, Vector2 end, int layerMask = ALL_LAYERS);
  /// Every collider overlapping the disc.
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, int layerMask = ALL_LAYERS);
  /// One collider overlapping the disc, or null.
  static Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask = ALL_LAYERS);
  /// One collider containing the point, or null.
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = ALL_LAYERS);
  /// Whether queries report triggers (true by default).
  static bool QueriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);

  /// Moves bodies and static colliders to their transforms now, as a step would.
  static void SyncTransforms();
  /// Bodies in the world, internal static ones for body-less colliders included.
  static int BodyCount();
  /// Gravity, layer names, the matrix and query options back to their defaults.
  static void ResetSettings();
};

}  // namespace Engine
