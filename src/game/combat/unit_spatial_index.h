#pragma once
// A per-frame index over the registered units, each side's sorted by x, so that target
// scans and separation look only at units near by x instead of walking the whole registry.
// Results are exactly those of a walk in registration order: scans break distance
// ties by registry position and separation sums in that order. Separation counts only
// the nearest few bodies, so that a unit's cost stays flat as a crowd packs tighter.
//
// The index is built from the registry at the first query of a frame and again after
// any registration change (UnitAI marks those); from one frame to the next over an
// unchanged registry it reads only each unit's place and state again and mends
// the order the units moved out of. Within the frame it keeps each unit's
// x and state current: code that moves a registered unit along x during the per-frame
// updates reports it with NoteMoved (UnitAI::MoveBy does), state changes come through
// NoteState, and every query widens by the largest such move, so none is missed.
#include <cmath>
#include <vector>

#include "engine/core/math.h"
#include "game/combat/unit_state.h"
#include "game/core/unit_owner.h"

namespace Project::Combat {

class UnitAI;

/// Distance between two units as fighting measures it: by x alone when either stands still
/// (a King is reached by x), else in the plane.
inline float UnitDistance(Engine::Vector2 a, bool aStationary, Engine::Vector2 b, bool bStationary) {
  if (aStationary || bStationary) return std::fabs(a.x - b.x);
  return Engine::Vector2::Distance(a, b);
}

class UnitSpatialIndex {
 public:
  /// One registered unit as the index knows it this frame.
  struct Entry {
    UnitAI* Unit = nullptr;
    int Order = 0;  ///< Position in the registry.
    float X = 0;    ///< Current x.
    float Y = 0;
    float Radius = 0;  ///< Runtime body radius.
    UnitOwner Owner = UnitOwner::Player;
    UnitState State = UnitState::Idle;
    bool Stationary = false;
  };

  /// The registry changed (register, unregister, owner change): rebuild before the next query.
  static void MarkDirty();
  /// A registered unit's x moved by dx during this frame's updates.
  static void NoteMoved(UnitAI& unit, float dx);
  /// A registered unit's state changed.
  static void NoteState(UnitAI& unit, UnitState state);

  /// The living unit of side `side`, other than `self`, with the smallest UnitDistance strictly
  /// below `range`; ties go to the earlier registration. Null when none.
  static UnitAI* FindNearest(const UnitAI& self, UnitOwner side, float range);
  /// The living unit of side `side` nearest to the point in the plane, strictly within `range`;
  /// ties go to the earlier registration. Null when none.
  static UnitAI* FindNearestTo(Engine::Vector2 point, UnitOwner side, float range);
  /// Every registered unit of the chosen sides (a caller's own entry included) whose body may
  /// overlap in x a body of `radius` at x, in registration order. Valid until the next query.
  static void CollectNear(float x, float radius, bool playerSide, bool enemySide, std::vector<const Entry*>& out);

  /// What separation asks for a unit: its body at X, the sides' push strengths, and the frame.
  struct SeparationQuery {
    float X = 0;
    float Radius = 0;
    UnitOwner Owner = UnitOwner::Player;
    bool Attacking = false;      ///< A fighter also makes room for fighting comrades.
    float EnemyStrength = 0;
    float FriendlyStrength = 0;  ///< 0 or less: comrades never push.
    float MinDistance = 0;       ///< Bodies closer in x than this give no direction to push in.
    int MaxNeighbours = 8;       ///< Only this many of the nearest pushers count; 0 or less: none.
    float DeltaTime = 0;
  };
  /// The x move separation gives `self` this frame: over the MaxNeighbours nearest in x (ties to
  /// the earlier registration) of the other registered units that are moving or fighting and whose
  /// bodies overlap in x (enemies, and fighting comrades when `self` fights), strength * half the
  /// overlap * DeltaTime away from each, added in registration order.
  static float SeparationPush(const UnitAI& self, const SeparationQuery& query);

  /// Number of builds so far (for benchmarks and tests).
  static long long BuildCount();
};

}  // namespace Project::Combat
