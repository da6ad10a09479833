#include "game/combat/unit_spatial_index.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/combat/unit_ai.h"
#include "game/combat/unit_health.h"
#include "game/combat/unit_registry.h"

namespace Project::Combat {

namespace {

// Beyond this many buckets the cells widen instead: a stray unit far away must not
// make the grid huge.
constexpr int MAX_BUCKETS = 4096;
constexpr int SIDES = 2;
// Bucket edges and bucket assignment round differently; widen every query by this much.
constexpr float ROUNDING_SLACK = 1e-3f;

struct Grid {
  // Buckets in compressed form: entries of bucket b are Entries[Start[b] .. Start[b + 1]).
  std::vector<int> Start;
  std::vector<UnitSpatialIndex::Entry> Entries;
};

struct IndexState {
  Grid Sides[SIDES];
  Grid All;
  float MinX = 0;
  float Cell = UnitSpatialIndex::CELL_SIZE;
  int Buckets = 0;
  float MaxRadius = 0;
  float Drift = 0;
  long long BuiltFrame = -1;
  long long BuildId = 0;
  size_t BuiltCount = 0;
  bool Dirty = true;
  bool HookInstalled = false;
  std::vector<int> Scratch;
};

IndexState& State() {
  static IndexState state;
  return state;
}

int SideIndex(UnitOwner side) { return side == UnitOwner::Enemy ? 1 : 0; }

void Fill(Grid& grid, const std::vector<UnitSpatialIndex::Entry>& entries, const std::vector<int>& buckets,
          int bucketCount, std::vector<int>& counts) {
  counts.assign(static_cast<size_t>(bucketCount) + 1, 0);
  for (int b : buckets) ++counts[static_cast<size_t>(b) + 1];
  for (int b = 0; b < bucketCount; ++b) counts[static_cast<size_t>(b) + 1] += counts[static_cast<size_t>(b)];
  grid.Start = counts;
  grid.Entries.resize(entries.size());
  // Stable placement keeps registration order inside each bucket.
  for (size_t i = 0; i < entries.size(); ++i) grid.Entries[static_cast<size_t>(counts[static_cast<size_t>(buckets[i])]++)] = entries[i];
}

void Build(IndexState& s) {
  static std::vector<UnitSpatialIndex::Entry> sideEntries[SIDES];
  static std::vector<int> sideBuckets[SIDES];
  static std::vector<UnitSpatialIndex::Entry> allEntries;
  static std::vector<int> allBuckets;

  const auto& units = UnitRegistry::ActiveUnits();
  allEntries.clear();
  float minX = 0, maxX = 0;
  s.MaxRadius = 0;
  for (size_t i = 0; i < units.size(); ++i) {
    UnitAI* unit = units[i].Get();
    if (!unit) continue;
    float x = unit->GetTransform().Position().x;
    if (!std::isfinite(x)) continue;
    if (allEntries.empty()) minX = maxX = x;
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    s.MaxRadius = std::max(s.MaxRadius, unit->RuntimeBodyRadius());
    allEntries.push_back({unit, static_cast<int>(i), x});
  }
  s.MinX = minX;
  s.Cell = UnitSpatialIndex::CELL_SIZE;
  float span = maxX - minX;
  if (span / s.Cell >= MAX_BUCKETS - 1) s.Cell = span / static_cast<float>(MAX_BUCKETS - 2);
  s.Buckets = static_cast<int>((maxX - minX) / s.Cell) + 1;

  for (int side = 0; side < SIDES; ++side) {
    sideEntries[side].clear();
    sideBuckets[side].clear();
  }
  allBuckets.clear();
  for (auto& e : allEntries) {
    int b = std::clamp(static_cast<int>((e.X - s.MinX) / s.Cell), 0, s.Buckets - 1);
    allBuckets.push_back(b);
    int side = SideIndex(e.Unit->Owner());
    sideEntries[side].push_back(e);
    sideBuckets[side].push_back(b);
  }
  Fill(s.All, allEntries, allBuckets, s.Buckets, s.Scratch);
  for (int side = 0; side < SIDES; ++side) Fill(s.Sides[side], sideEntries[side], sideBuckets[side], s.Buckets, s.Scratch);

  s.Drift = 0;
  s.BuiltFrame = Engine::Time::FrameCount();
  s.BuiltCount = units.size();
  s.Dirty = false;
  ++s.BuildId;
}

IndexState& Fresh() {
  IndexState& s = State();
  if (!s.HookInstalled) {
    s.HookInstalled = true;
    Engine::World::OnReset().Add([] { State().Dirty = true; });
  }
  if (s.Dirty || s.BuiltFrame != Engine::Time::FrameCount() || s.BuiltCount != UnitRegistry::ActiveUnits().size())
    Build(s);
  return s;
}

int BucketOf(const IndexState& s, float x) {
  float f = std::floor((x - s.MinX) / s.Cell);
  if (f < 0) return -1;
  if (f >= static_cast<float>(s.Buckets)) return s.Buckets;
  return static_cast<int>(f);
}

// Nearest x distance from x to any point of bucket b.
float BucketGap(const IndexState& s, int b, float x) {
  float lo = s.MinX + static_cast<float>(b) * s.Cell;
  float hi = lo + s.Cell;
  if (x < lo) return lo - x;
  if (x > hi) return x - hi;
  return 0;
}

}  // namespace

void UnitSpatialIndex::MarkDirty() { State().Dirty = true; }

void UnitSpatialIndex::NoteMoved(UnitAI& unit, float dx) {
  IndexState& s = State();
  if (s.Dirty || s.BuiltFrame != Engine::Time::FrameCount()) return;  // the next build sees the move
  if (unit._indexDriftBuild != s.BuildId) {
    unit._indexDriftBuild = s.BuildId;
    unit._indexDrift = 0;
  }
  unit._indexDrift += std::fabs(dx);
  s.Drift = std::max(s.Drift, unit._indexDrift);
}

UnitAI* UnitSpatialIndex::FindNearest(const UnitAI& self, UnitOwner side, float range, const DistanceFn& distance) {
  IndexState& s = Fresh();
  if (s.Buckets <= 0 || !(range > 0)) return nullptr;
  const Grid& grid = s.Sides[SideIndex(side)];
  float x = self.GetTransform().Position().x;
  if (!std::isfinite(x)) return nullptr;
  int home = std::clamp(BucketOf(s, x), 0, s.Buckets - 1);

  UnitAI* best = nullptr;
  float bestDistance = range;
  int bestOrder = 0;
  auto visit = [&](int b) {
    for (int i = grid.Start[static_cast<size_t>(b)]; i < grid.Start[static_cast<size_t>(b) + 1]; ++i) {
      const Entry& e = grid.Entries[static_cast<size_t>(i)];
      UnitAI* candidate = e.Unit;
      if (candidate == &self || candidate->Owner() != side) continue;
      UnitHealth* health = candidate->Health();
      if (!health || health->IsDead()) continue;
      float d = distance(*candidate);
      if (d < bestDistance || (best && d == bestDistance && e.Order < bestOrder)) {
        best = candidate;
        bestDistance = d;
        bestOrder = e.Order;
      }
    }
  };
  // Rings of buckets outward from the unit's own. Gaps only grow outward, so a side whose
  // next bucket lies (less the drift) beyond the best distance can hold no nearer or tied
  // candidate, and neither can anything past it.
  const float slack = s.Drift + ROUNDING_SLACK;
  bool leftOpen = true, rightOpen = true;
  for (int r = 0; leftOpen || rightOpen; ++r) {
    if (leftOpen) {
      int left = home - r;
      if (left < 0 || BucketGap(s, left, x) - slack > bestDistance) leftOpen = false;
      else visit(left);
    }
    if (r == 0) continue;
    if (rightOpen) {
      int right = home + r;
      if (right >= s.Buckets || BucketGap(s, right, x) - slack > bestDistance) rightOpen = false;
      else visit(right);
    }
  }
  return best;
}

void UnitSpatialIndex::CollectNear(float x, float halfWidth, std::vector<Entry>& out) {
  out.clear();
  IndexState& s = Fresh();
  if (s.Buckets <= 0 || !std::isfinite(x) || !std::isfinite(halfWidth)) return;
  float reach = halfWidth + s.Drift + ROUNDING_SLACK;
  int first = std::max(BucketOf(s, x - reach), 0);
  int last = std::min(BucketOf(s, x + reach), s.Buckets - 1);
  for (int b = first; b <= last; ++b)
    for (int i = s.All.Start[static_cast<size_t>(b)]; i < s.All.Start[static_cast<size_t>(b) + 1]; ++i)
      out.push_back(s.All.Entries[static_cast<size_t>(i)]);
  std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.Order < b.Order; });
}

float UnitSpatialIndex::MaxBodyRadius() { return Fresh().MaxRadius; }

long long UnitSpatialIndex::BuildCount() { return State().BuildId; }

}  // namespace Project::Combat
