#pragma once
// A per-frame bucket grid over the registered units, so that target scans and
// separation look only at units near by x instead of walking the whole registry.
// Results are exactly those of a walk in registration order: candidates carry their
// registry position, scans break distance ties by it and separation sums in it.
//
// The grid is built from the registry at the first query of a frame and again after
// any registration change (UnitAI marks those). Positions may still change within the
// frame after the build: code that moves a registered unit's transform during the
// per-frame updates reports it with NoteMoved, and every query widens by the largest
// such drift, so a moved unit is never missed.
#include <functional>
#include <vector>

#include "game/core/unit_owner.h"

namespace Project::Combat {

class UnitAI;

class UnitSpatialIndex {
 public:
  /// One registered unit as the grid saw it.
  struct Entry {
    UnitAI* Unit = nullptr;
    int Order = 0;  ///< Position in the registry at build time.
    float X = 0;    ///< x at build time.
  };
  /// Exact distance from the scanning unit to a candidate.
  using DistanceFn = std::function<float(const UnitAI& candidate)>;

  /// Bucket width in world units.
  static constexpr float CELL_SIZE = 0.5f;

  /// The registry changed (register, unregister, owner change): rebuild before the next query.
  static void MarkDirty();
  /// A registered unit's x moved by dx after the grid was built this frame.
  static void NoteMoved(UnitAI& unit, float dx);

  /// The living unit of side `side`, other than `self`, with the smallest distance strictly
  /// below `range`; ties go to the earlier registration. Null when none.
  static UnitAI* FindNearest(const UnitAI& self, UnitOwner side, float range, const DistanceFn& distance);
  /// Every registered unit (both sides) whose x may lie within halfWidth of x, in registration order.
  static void CollectNear(float x, float halfWidth, std::vector<Entry>& out);
  /// The largest body radius among the units of the last build.
  static float MaxBodyRadius();

  /// Number of builds so far (for benchmarks and tests).
  static long long BuildCount();
};

}  // namespace Project::Combat
