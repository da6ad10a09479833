#include "game/combat/unit_spatial_index.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/combat/unit_ai.h"
#include "game/combat/unit_health.h"
#include "game/combat/unit_registry.h"

namespace Project::Combat {

namespace {

using Entry = UnitSpatialIndex::Entry;

// Beyond this many buckets the cells widen instead: a stray unit far away must not
// make the grid huge.
constexpr int MAX_BUCKETS = 8192;
constexpr int SIDES = 2;
// Bucket edges and bucket assignment round differently; widen every query by this much.
constexpr float ROUNDING_SLACK = 1e-3f;

// A unit in a bucket: its x and radius when the grid was built and where its entry is, and
// the copies of its current place and state that scans and separation read without visiting
// the entry.
struct Slot {
  float X;
  float Radius;
  int Order;
  float CurrentX;
  float Y;
  UnitState State;
  bool Stationary;
};

// Buckets over x in compressed form, each sorted by x: slots of bucket b are
// Slots[Start[b] .. Start[b + 1]).
struct Grid {
  float MinX = 0;
  float Cell = 1;
  int Buckets = 0;
  std::vector<int> Start;
  std::vector<Slot> Slots;
  std::vector<float> MaxRadius;  // largest radius in each bucket
  std::vector<int> Next;

  int BucketOf(float x) const {
    float f = std::floor((x - MinX) / Cell);
    if (f < 0) return -1;
    if (f >= static_cast<float>(Buckets)) return Buckets;
    return static_cast<int>(f);
  }
  int Clamped(float x) const { return std::clamp(static_cast<int>((x - MinX) / Cell), 0, Buckets - 1); }
  const Slot* Begin(int b) const { return Slots.data() + Start[static_cast<size_t>(b)]; }
  const Slot* End(int b) const { return Slots.data() + Start[static_cast<size_t>(b) + 1]; }

  void Fill(const std::vector<Slot>& slots, float minX, float maxX, float cell) {
    MinX = minX;
    Cell = cell;
    float span = maxX - minX;
    if (span / Cell >= MAX_BUCKETS - 1) Cell = span / static_cast<float>(MAX_BUCKETS - 2);
    Buckets = slots.empty() ? 0 : static_cast<int>(span / Cell) + 1;
    Start.assign(static_cast<size_t>(Buckets) + 1, 0);
    for (const Slot& s : slots) ++Start[static_cast<size_t>(Clamped(s.X)) + 1];
    for (int b = 0; b < Buckets; ++b) Start[static_cast<size_t>(b) + 1] += Start[static_cast<size_t>(b)];
    Slots.resize(slots.size());
    Next.assign(Start.begin(), Start.end());
    for (const Slot& s : slots) Slots[static_cast<size_t>(Next[static_cast<size_t>(Clamped(s.X))]++)] = s;
    MaxRadius.assign(static_cast<size_t>(Buckets), 0.f);
    for (int b = 0; b < Buckets; ++b) {
      auto first = Slots.begin() + Start[static_cast<size_t>(b)];
      auto last = Slots.begin() + Start[static_cast<size_t>(b) + 1];
      std::sort(first, last, [](const Slot& a, const Slot& c) { return a.X < c.X; });
      for (auto it = first; it != last; ++it) MaxRadius[static_cast<size_t>(b)] = std::max(MaxRadius[static_cast<size_t>(b)], it->Radius);
    }
  }
};

// A unit separation counts: how far from the pushed unit its slot lies, its place in the
// registry, and its push.
struct Pusher {
  float Distance;
  int Order;
  float Term;
};

struct IndexState {
  std::vector<Entry> Entries;  // by registry position; Unit null for empty registry entries
  std::vector<int> SlotOf;     // by registry position: index in its side's Slots, -1 for none
  std::vector<Pusher> Pushers; // scratch of SeparationPush
  Grid Sides[SIDES];
  float MaxRadius = 0;
  std::vector<uint64_t> Bits;  // one bit per registry position, scratch of CollectNear
  float Drift = 0;
  long long BuiltFrame = -1;
  long long BuildId = 0;
  size_t BuiltCount = 0;
  bool Dirty = true;
  bool HookInstalled = false;
};

IndexState& State() {
  static IndexState state;
  return state;
}

int SideIndex(UnitOwner side) { return side == UnitOwner::Enemy ? 1 : 0; }

void Build(IndexState& s) {
  static std::vector<Slot> bySide[SIDES];
  for (auto& list : bySide) list.clear();
  bool any = false;
  const auto& units = UnitRegistry::ActiveUnits();
  s.Entries.assign(units.size(), Entry{});
  s.SlotOf.assign(units.size(), -1);
  ++s.BuildId;
  float minX = 0, maxX = 0;
  s.MaxRadius = 0;
  for (size_t i = 0; i < units.size(); ++i) {
    UnitAI* unit = units[i].Get();
    if (!unit) continue;
    Engine::Vector2 p = unit->GetTransform().Position();
    if (!std::isfinite(p.x)) continue;  // no distance to it is below anything
    if (!any) minX = maxX = p.x;
    any = true;
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    Entry& e = s.Entries[i];
    e.Unit = unit;
    e.Health = unit->Health();
    e.Order = static_cast<int>(i);
    e.X = p.x;
    e.Y = p.y;
    e.Radius = unit->RuntimeBodyRadius();
    e.Owner = unit->Owner();
    e.State = unit->CurrentState();
    e.Stationary = unit->IsStationary();
    s.MaxRadius = std::max(s.MaxRadius, e.Radius);
    unit->IndexSlot() = {s.BuildId, e.Order, 0};
    bySide[SideIndex(e.Owner)].push_back({p.x, e.Radius, e.Order, p.x, p.y, e.State, e.Stationary});
  }
  for (int side = 0; side < SIDES; ++side) {
    Grid& grid = s.Sides[side];
    grid.Fill(bySide[side], minX, maxX, UnitSpatialIndex::CELL_SIZE);
    for (size_t i = 0; i < grid.Slots.size(); ++i) s.SlotOf[static_cast<size_t>(grid.Slots[i].Order)] = static_cast<int>(i);
  }
  s.Bits.assign((units.size() + 63) / 64, 0);
  s.Drift = 0;
  s.BuiltFrame = Engine::Time::FrameCount();
  s.BuiltCount = units.size();
  s.Dirty = false;
}

bool IsCurrent(const IndexState& s) {
  return !s.Dirty && s.BuiltFrame == Engine::Time::FrameCount() &&
         s.BuiltCount == UnitRegistry::ActiveUnits().size();
}

IndexState& Fresh() {
  IndexState& s = State();
  if (!s.HookInstalled) {
    s.HookInstalled = true;
    Engine::World::OnReset().Add([] { State().Dirty = true; });
  }
  if (!IsCurrent(s)) Build(s);
  return s;
}

// The unit's entry when the current grid knows it, else null.
Entry* EntryOf(IndexState& s, const UnitAI& unit) {
  const UnitAI::SpatialIndexSlot& slot = unit.IndexSlot();
  if (!IsCurrent(s) || slot.Build != s.BuildId) return nullptr;
  Entry& e = s.Entries[static_cast<size_t>(slot.Order)];
  return e.Unit == &unit ? &e : nullptr;
}

Slot& SlotFor(IndexState& s, const Entry& e) {
  return s.Sides[SideIndex(e.Owner)].Slots[static_cast<size_t>(s.SlotOf[static_cast<size_t>(e.Order)])];
}

// Calls `visit` for each slot of `grid` that may overlap a body of `radius` at `x`: the
// buckets `reach` covers, each searched as wide as its own largest body, in bucket and x order.
template <typename Visit>
void ForEachSlotInReach(const Grid& grid, float x, float radius, float reach, float slack, Visit&& visit) {
  if (grid.Buckets <= 0) return;
  const int first = std::max(grid.BucketOf(x - reach), 0);
  const int last = std::min(grid.BucketOf(x + reach), grid.Buckets - 1);
  for (int b = first; b <= last; ++b) {
    const float bucketReach = radius + grid.MaxRadius[static_cast<size_t>(b)] + slack;
    const Slot* end = grid.End(b);
    const Slot* sl = std::lower_bound(grid.Begin(b), end, x - bucketReach, [](const Slot& a, float v) { return a.X < v; });
    for (; sl != end && sl->X <= x + bucketReach; ++sl) visit(*sl);
  }
}

// Marks a registry position, so that what was found out of x order comes back in
// registration order.
void MarkOrder(std::vector<uint64_t>& bits, int order) {
  const size_t at = static_cast<size_t>(order);
  bits[at >> 6] |= uint64_t{1} << (at & 63);
}

// Calls `visit` with every marked registry position in ascending order, clearing the marks.
template <typename Visit>
void DrainInOrder(std::vector<uint64_t>& bits, Visit&& visit) {
  for (size_t word = 0; word < bits.size(); ++word) {
    uint64_t marked = bits[word];
    if (!marked) continue;
    bits[word] = 0;
    while (marked) {
      const size_t bit = static_cast<size_t>(std::countr_zero(marked));
      marked &= marked - 1;
      visit((word << 6) + bit);
    }
  }
}

}  // namespace

void UnitSpatialIndex::MarkDirty() { State().Dirty = true; }

void UnitSpatialIndex::NoteMoved(UnitAI& unit, float dx) {
  IndexState& s = State();
  Entry* e = EntryOf(s, unit);
  if (!e) return;  // the next build reads the new position
  e->X = unit.GetTransform().Position().x;
  SlotFor(s, *e).CurrentX = e->X;
  float& drift = unit.IndexSlot().Drift;
  drift += std::fabs(dx);
  s.Drift = std::max(s.Drift, drift);
}

void UnitSpatialIndex::NoteState(UnitAI& unit, UnitState state) {
  IndexState& s = State();
  if (Entry* e = EntryOf(s, unit)) {
    e->State = state;
    SlotFor(s, *e).State = state;
  }
}

namespace {

// A side's slots lie in x order across its buckets. Calls `visit(slot, gap)` for them outward
// from x, always the nearer of the two next ones first (gap: |slot.X - x|), until `beyond(gap)`
// says the next one and everything past it are too far. Empty stretches of the field and the
// buckets between cost nothing.
template <typename Beyond, typename Visit>
void WalkOutward(const std::vector<Slot>& slots, float x, Beyond&& beyond, Visit&& visit) {
  size_t right = static_cast<size_t>(
      std::lower_bound(slots.begin(), slots.end(), x, [](const Slot& a, float v) { return a.X < v; }) - slots.begin());
  size_t left = right;
  while (true) {
    const float rightGap = right < slots.size() ? slots[right].X - x : INFINITY;
    const float leftGap = left > 0 ? x - slots[left - 1].X : INFINITY;
    const bool toRight = rightGap <= leftGap;
    const float gap = toRight ? rightGap : leftGap;
    if (beyond(gap)) return;
    visit(toRight ? slots[right++] : slots[--left], gap);
  }
}

// The living unit in `grid` other than `self` with the smallest distance(slot) strictly below
// `range`, ties to the earlier registration. Every distance is at least the gap in x.
template <typename Distance>
UnitAI* Nearest(const IndexState& s, const Grid& grid, const UnitAI* self, float x, float range, Distance distance) {
  const std::vector<Slot>& slots = grid.Slots;
  if (slots.empty() || !(range > 0) || !std::isfinite(x)) return nullptr;
  // x moved at most by the drift since the build.
  const float slack = s.Drift + ROUNDING_SLACK;
  const Slot* best = nullptr;
  const Entry* bestEntry = nullptr;
  float bestDistance = range;
  // A slot this far off holds no nearer or tied candidate, nor does anything past it.
  auto beyond = [&](float gap) { return gap - slack > bestDistance; };
  WalkOutward(slots, x, beyond, [&](const Slot& sl, float) {
    const float d = distance(sl);
    if (!(d < bestDistance || (best && d == bestDistance && sl.Order < best->Order))) return;
    const Entry& e = s.Entries[static_cast<size_t>(sl.Order)];
    if (e.Unit == self || !e.Health || e.Health->IsDead()) return;
    best = &sl;
    bestEntry = &e;
    bestDistance = d;
  });
  return bestEntry ? bestEntry->Unit : nullptr;
}

}  // namespace

UnitAI* UnitSpatialIndex::FindNearest(const UnitAI& self, UnitOwner side, float range) {
  IndexState& s = Fresh();
  const Engine::Vector2 here = self.GetTransform().Position();
  const bool selfStationary = self.IsStationary();
  return Nearest(s, s.Sides[SideIndex(side)], &self, here.x, range, [&](const Slot& sl) {
    return UnitDistance(here, selfStationary, {sl.CurrentX, sl.Y}, sl.Stationary);
  });
}

UnitAI* UnitSpatialIndex::FindNearestTo(Engine::Vector2 point, UnitOwner side, float range) {
  IndexState& s = Fresh();
  return Nearest(s, s.Sides[SideIndex(side)], nullptr, point.x, range,
                 [&](const Slot& sl) { return Engine::Vector2::Distance(point, {sl.CurrentX, sl.Y}); });
}

void UnitSpatialIndex::CollectNear(float x, float radius, bool playerSide, bool enemySide,
                                   std::vector<const Entry*>& out) {
  out.clear();
  IndexState& s = Fresh();
  if (!std::isfinite(x) || !std::isfinite(radius)) return;
  const float slack = s.Drift + ROUNDING_SLACK;
  const float reach = radius + s.MaxRadius + slack;
  // Candidates come out of the buckets in x order, side by side; a bit per registry position
  // puts them back into registration order without sorting.
  bool any = false;
  for (int side = 0; side < SIDES; ++side) {
    if (!(side == 0 ? playerSide : enemySide)) continue;
    ForEachSlotInReach(s.Sides[side], x, radius, reach, slack, [&](const Slot& sl) {
      if (std::fabs(sl.X - x) > radius + sl.Radius + slack) return;
      MarkOrder(s.Bits, sl.Order);
      any = true;
    });
  }
  if (!any) return;
  DrainInOrder(s.Bits, [&](size_t order) { out.push_back(&s.Entries[order]); });
}

float UnitSpatialIndex::SeparationPush(const UnitAI& self, const SeparationQuery& q) {
  IndexState& s = Fresh();
  const float x = q.X, radius = q.Radius;
  if (!std::isfinite(x) || !std::isfinite(radius) || q.MaxNeighbours <= 0) return 0;
  const Entry* own = EntryOf(s, self);
  const int selfOrder = own ? own->Order : -1;
  const float slack = s.Drift + ROUNDING_SLACK;
  // No body overlaps one farther away in x than this.
  const float reach = radius + s.MaxRadius;
  const bool withComrades = q.Attacking && q.FriendlyStrength > 0;
  const size_t most = static_cast<size_t>(q.MaxNeighbours);
  // The nearest pushers so far, nearest first, ties to the earlier registration. Nearness is
  // measured to where the others stood when the grid was built, the order the slots lie in,
  // so that the walk below can stop exactly; the push itself uses where they stand now.
  std::vector<Pusher>& best = s.Pushers;
  best.clear();
  auto nearer = [](const Pusher& a, const Pusher& b) {
    return a.Distance < b.Distance || (a.Distance == b.Distance && a.Order < b.Order);
  };
  auto consider = [&](const Slot& sl, float gap, bool enemies) {
    if (sl.State != UnitState::Moving && sl.State != UnitState::Attacking) return;
    if (sl.Order == selfOrder) return;
    float strength = q.EnemyStrength;
    if (!enemies) {
      // Walking comrades overlap freely; only fighters make room for each other.
      if (sl.State != UnitState::Attacking) return;
      strength = q.FriendlyStrength;
    }
    const float bodies = radius + sl.Radius;
    const float dx = x - sl.CurrentX;
    const float distance = std::fabs(dx);
    if (!(distance < bodies && distance > q.MinDistance)) return;
    const float push = (bodies - distance) * 0.5f;
    const Pusher p{gap, sl.Order, strength * (dx > 0 ? push : -push) * q.DeltaTime};
    if (best.size() == most) {
      if (!nearer(p, best.back())) return;
      best.pop_back();
    }
    best.insert(std::upper_bound(best.begin(), best.end(), p, nearer), p);
  };
  // Walk outward from x until nothing farther can overlap or be nearer than the farthest
  // pusher kept: a crowd costs about the number kept, however dense it packs.
  for (int side = 0; side < SIDES; ++side) {
    const bool enemies = side != SideIndex(q.Owner);
    if (!enemies && !withComrades) continue;
    auto beyond = [&](float gap) {
      return !(gap - slack < reach) || (best.size() == most && gap > best.back().Distance);
    };
    WalkOutward(s.Sides[side].Slots, x, beyond, [&](const Slot& sl, float gap) { consider(sl, gap, enemies); });
  }
  // Added in registration order: with no more overlapping bodies than are kept, exactly the
  // sum a walk of the registry gives.
  std::sort(best.begin(), best.end(), [](const Pusher& a, const Pusher& b) { return a.Order < b.Order; });
  float sum = 0;
  for (const Pusher& p : best) sum += p.Term;
  return sum;
}

long long UnitSpatialIndex::BuildCount() { return State().BuildId; }

}  // namespace Project::Combat
