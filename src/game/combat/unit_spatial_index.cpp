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

constexpr int SIDES = 2;
// Copies of x and the walks' bounds round differently; widen every query by this much.
constexpr float ROUNDING_SLACK = 1e-3f;
// Separation puts up to this many pushers in registration order without sorting them.
constexpr size_t FEW_PUSHERS = 16;

// A unit in its side's list: its x and radius when the index was built and its place in the
// registry, and the copies of its current place and state that scans and separation read
// without visiting the entry. Kept small: every query walks them, and both sides' lists
// should stay in the nearest cache as armies grow.
struct Slot {
  float X;
  float Radius;
  int Order;
  float CurrentX;
  float Y;
  UnitState State;
  bool Stationary;
};
static_assert(sizeof(Slot) == 24);

// One side's units sorted by their x at the build. Every query starts with a binary search
// and walks only the units near by, so a crowd costs what it holds near the query and an
// empty stretch of the field costs nothing.
struct Side {
  std::vector<Slot> Slots;
  float MaxRadius = 0;  // largest radius on the side

  void Sort() {
    std::sort(Slots.begin(), Slots.end(), [](const Slot& a, const Slot& c) { return a.X < c.X; });
  }
  // After a frame's moves the last order is nearly right: an insertion sort fixes it in about
  // one pass. The order among equal x is free: every query breaks ties by registry position.
  void Resort() {
    for (size_t i = 1; i < Slots.size(); ++i) {
      if (!(Slots[i].X < Slots[i - 1].X)) continue;
      const Slot moved = Slots[i];
      size_t j = i;
      for (; j > 0 && moved.X < Slots[j - 1].X; --j) Slots[j] = Slots[j - 1];
      Slots[j] = moved;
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
  // By registry position: the unit's handle id and transform, which a refresh reads straight.
  // Through the unit and its handle it cost each of them two more fetches from memory every
  // frame. A unit that goes marks the index dirty (on its destruction at the latest), so an
  // unchanged id still names the same live unit.
  struct TrackedUnit {
    Engine::ObjectId Id;
    const Engine::Transform* Xf = nullptr;
  };
  std::vector<TrackedUnit> Tracked;
  std::vector<Pusher> Pushers; // scratch of SeparationPush
  Side Sides[SIDES];
  std::vector<uint64_t> Bits;  // one bit per registry position, scratch of CollectNear
  std::vector<float> Drifts;   // by registry position: how far the unit moved since the last refresh
  float Drift = 0;             // the largest of them
  long long BuiltFrame = -1;
  // Tells a unit's slot from one of an earlier build. A refresh keeps every unit where the
  // build put it, so it keeps the id too: the units' slots stay right without being written.
  long long BuildId = 0;
  size_t BuiltCount = 0;
  bool Skipped = false;  // the last build left out a registry entry (gone, or not at a finite x)
  bool Dirty = true;
  bool HookInstalled = false;
};

// Never destroyed: units are told about going until the very end of the process.
IndexState& State() {
  static IndexState* state = new IndexState;
  return *state;
}

int SideIndex(UnitOwner side) { return side == UnitOwner::Enemy ? 1 : 0; }

Slot& SlotFor(IndexState& s, const Entry& e) {
  return s.Sides[SideIndex(e.Owner)].Slots[static_cast<size_t>(s.SlotOf[static_cast<size_t>(e.Order)])];
}

void Build(IndexState& s) {
  for (Side& side : s.Sides) {
    side.Slots.clear();
    side.MaxRadius = 0;
  }
  const auto& units = UnitRegistry::ActiveUnits();
  s.Entries.assign(units.size(), Entry{});
  s.SlotOf.assign(units.size(), -1);
  s.Tracked.assign(units.size(), {});
  ++s.BuildId;
  s.Skipped = false;
  for (size_t i = 0; i < units.size(); ++i) {
    UnitAI* unit = units[i].Get();
    Engine::Vector2 p = unit ? unit->GetTransform().Position() : Engine::Vector2{};
    if (!unit || !std::isfinite(p.x)) {  // no distance to a unit at no finite x is below anything
      s.Skipped = true;
      continue;
    }
    s.Tracked[i] = {units[i].Id(), &unit->GetTransform()};
    Entry& e = s.Entries[i];
    e.Unit = unit;
    e.Order = static_cast<int>(i);
    e.X = p.x;
    e.Y = p.y;
    e.Radius = unit->RuntimeBodyRadius();
    e.Owner = unit->Owner();
    e.State = unit->CurrentState();
    e.Stationary = unit->IsStationary();
    unit->IndexSlot() = {s.BuildId, e.Order};
    Side& side = s.Sides[SideIndex(e.Owner)];
    side.MaxRadius = std::max(side.MaxRadius, e.Radius);
    side.Slots.push_back({p.x, e.Radius, e.Order, p.x, p.y, e.State, e.Stationary});
  }
  for (Side& side : s.Sides) {
    side.Sort();
    for (size_t i = 0; i < side.Slots.size(); ++i) s.SlotOf[static_cast<size_t>(side.Slots[i].Order)] = static_cast<int>(i);
  }
  s.Bits.assign((units.size() + 63) / 64, 0);
  s.Drifts.assign(units.size(), 0);
  s.Drift = 0;
  s.BuiltFrame = Engine::Time::FrameCount();
  s.BuiltCount = units.size();
  s.Dirty = false;
}

// The next frame's index over the same registry: every unit's place read again and the
// sides' order mended, the rest kept (states are kept current by NoteState). False when a
// full build is needed (the index is then left half-written, which the build overwrites).
bool Refresh(IndexState& s) {
  const auto& units = UnitRegistry::ActiveUnits();
  if (s.Dirty || s.Skipped || s.BuiltCount != units.size()) return false;
  // In registry order, the order the units were made in and by and large lie in memory: read
  // in the sides' x order instead, every unit was a cache miss once armies run to thousands.
  for (Entry& e : s.Entries) {
    const IndexState::TrackedUnit& tracked = s.Tracked[static_cast<size_t>(e.Order)];
    if (units[static_cast<size_t>(e.Order)].Id() != tracked.Id) return false;
    const Engine::Vector2 p = tracked.Xf->Position();
    if (!std::isfinite(p.x)) return false;
    e.X = p.x;
    e.Y = p.y;
    Slot& sl = SlotFor(s, e);
    sl.X = sl.CurrentX = p.x;
    sl.Y = p.y;
  }
  for (Side& side : s.Sides) {
    side.Resort();
    for (size_t i = 0; i < side.Slots.size(); ++i) s.SlotOf[static_cast<size_t>(side.Slots[i].Order)] = static_cast<int>(i);
  }
  std::fill(s.Drifts.begin(), s.Drifts.end(), 0.f);
  s.Drift = 0;
  s.BuiltFrame = Engine::Time::FrameCount();
  return true;
}

bool IsCurrent(const IndexState& s) {
  return !s.Dirty && s.BuiltFrame == Engine::Time::FrameCount() &&
         s.BuiltCount == UnitRegistry::ActiveUnits().size();
}

// What Fresh does rarely, kept out of line so that its every-query check stays small enough
// to inline: install the reset hook once, and refresh or build a stale index.
[[gnu::noinline]] void MakeFresh(IndexState& s) {
  if (!s.HookInstalled) {
    s.HookInstalled = true;
    Engine::World::OnReset().Add([] { State().Dirty = true; });
  }
  if (!IsCurrent(s) && !Refresh(s)) Build(s);
}

inline IndexState& Fresh() {
  IndexState& s = State();
  if (!s.HookInstalled || !IsCurrent(s)) MakeFresh(s);
  return s;
}

// The unit's entry in the last build or refresh, else null; what it holds is current only
// when the index is.
Entry* EntryInCurrent(IndexState& s, const UnitAI& unit) {
  const UnitAI::SpatialIndexSlot& slot = unit.IndexSlot();
  if (slot.Build != s.BuildId) return nullptr;
  Entry& e = s.Entries[static_cast<size_t>(slot.Order)];
  return e.Unit == &unit ? &e : nullptr;
}

Entry* EntryOf(IndexState& s, const UnitAI& unit) { return IsCurrent(s) ? EntryInCurrent(s, unit) : nullptr; }

// The first of the slots (sorted by X) whose X is not below v, as std::lower_bound finds it.
// Every unit asks this of each side every frame. Most ask it of the other army, which stands
// wholly to one side of them, so the ends are looked at first; in a crowd, where the search
// lands is a coin toss to the branch predictor, so the halving picks its half without a branch.
const Slot* FirstNotBelow(const Slot* first, size_t count, float v) {
  if (count == 0 || !(first->X < v)) return first;
  if (first[count - 1].X < v) return first + count;
  while (count > 1) {
    const size_t half = count / 2;
    first += half * static_cast<size_t>(first[half - 1].X < v);
    count -= half;
  }
  return first + (first->X < v ? 1 : 0);
}

// Calls `visit` for each slot of `side` whose x lies within `reach` of x, in x order.
template <typename Visit>
void ForEachSlotInReach(const Side& side, float x, float reach, Visit&& visit) {
  const Slot* end = side.Slots.data() + side.Slots.size();
  const Slot* sl = FirstNotBelow(side.Slots.data(), side.Slots.size(), x - reach);
  for (; sl != end && sl->X <= x + reach; ++sl) visit(*sl);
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
  float& drift = s.Drifts[static_cast<size_t>(e->Order)];
  drift += std::fabs(dx);
  s.Drift = std::max(s.Drift, drift);
}

void UnitSpatialIndex::NoteState(UnitAI& unit, UnitState state) {
  IndexState& s = State();
  // Kept between frames too, so that a refresh need not read every unit's state again. An
  // entry of a registry that changed since is rebuilt, state and all, before it is read.
  if (Entry* e = EntryInCurrent(s, unit)) {
    e->State = state;
    SlotFor(s, *e).State = state;
  }
}

namespace {

// A side's slots lie in x order. Calls `visit(slot, gap)` for them outward from x, always the
// nearer of the two next ones first (gap: |slot.X - x|), until `beyond(gap)` says the next one
// and everything past it are too far. Empty stretches of the field cost nothing.
template <typename Beyond, typename Visit>
void WalkOutward(const std::vector<Slot>& slots, float x, Beyond&& beyond, Visit&& visit) {
  const Slot* const first = slots.data();
  const Slot* const last = first + slots.size();
  const Slot* right = FirstNotBelow(first, slots.size(), x);
  const Slot* left = right;
  while (true) {
    const float rightGap = right != last ? right->X - x : INFINITY;
    const float leftGap = left != first ? x - left[-1].X : INFINITY;
    const bool toRight = rightGap <= leftGap;
    const float gap = toRight ? rightGap : leftGap;
    if (beyond(gap)) return;
    visit(toRight ? *right++ : *--left, gap);
  }
}

// The living unit of `side` other than `self` with the smallest distance(slot) strictly below
// `range`, ties to the earlier registration. Every distance is at least the gap in x.
template <typename Distance>
UnitAI* Nearest(const IndexState& s, const Side& side, const UnitAI* self, float x, float range, Distance distance) {
  const std::vector<Slot>& slots = side.Slots;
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
    if (e.Unit == self) return;
    if (const UnitHealth* health = e.Unit->Health(); !health || health->IsDead()) return;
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
  // Candidates come out in x order, side by side; a bit per registry position puts them back
  // into registration order without sorting.
  bool any = false;
  for (int side = 0; side < SIDES; ++side) {
    if (!(side == 0 ? playerSide : enemySide)) continue;
    const float reach = radius + s.Sides[side].MaxRadius + slack;
    ForEachSlotInReach(s.Sides[side], x, reach, [&](const Slot& sl) {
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
  const Entry* own = EntryInCurrent(s, self);
  const int selfOrder = own ? own->Order : -1;
  const float slack = s.Drift + ROUNDING_SLACK;
  const bool withComrades = q.Attacking && q.FriendlyStrength > 0;
  const size_t most = static_cast<size_t>(q.MaxNeighbours);
  // The nearest pushers so far, nearest first, ties to the earlier registration. Nearness is
  // measured to where the others stood when the index was built, the order the slots lie in,
  // so that the walk below can stop exactly; the push itself uses where they stand now.
  std::vector<Pusher>& best = s.Pushers;
  best.clear();
  // Once `most` are kept, only a pusher nearer than the farthest kept gets in.
  bool full = false;
  float farthest = 0;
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
    // Kept nearest first: the newcomer goes in at the back and moves forward past the farther.
    if (full) {
      if (!nearer(p, best.back())) return;
      best.back() = p;
    } else {
      best.push_back(p);
    }
    for (size_t j = best.size() - 1; j > 0 && nearer(best[j], best[j - 1]); --j) std::swap(best[j], best[j - 1]);
    full = best.size() == most;
    farthest = best.back().Distance;
  };
  // Walk outward from x until nothing farther can overlap or be nearer than the farthest
  // pusher kept: a crowd costs about the number kept, however dense it packs.
  for (int side = 0; side < SIDES; ++side) {
    const bool enemies = side != SideIndex(q.Owner);
    if (!enemies && !withComrades) continue;
    // No body of this side overlaps one farther away in x than this.
    const float reach = radius + s.Sides[side].MaxRadius;
    auto beyond = [&](float gap) { return !(gap - slack < reach) || (full && gap > farthest); };
    WalkOutward(s.Sides[side].Slots, x, beyond, [&](const Slot& sl, float gap) { consider(sl, gap, enemies); });
  }
  // Added in registration order: with no more overlapping bodies than are kept, exactly the
  // sum a walk of the registry gives.
  float sum = 0;
  if (best.size() > FEW_PUSHERS) {
    std::sort(best.begin(), best.end(), [](const Pusher& a, const Pusher& b) { return a.Order < b.Order; });
    for (const Pusher& p : best) sum += p.Term;
    return sum;
  }
  // The few kept go straight to their place in that order: each one's place is how many
  // come before it (registry positions are distinct), counted without a branch to mispredict.
  const size_t count = best.size();
  int orders[FEW_PUSHERS];
  for (size_t i = 0; i < count; ++i) orders[i] = best[i].Order;
  float inOrder[FEW_PUSHERS];
  for (size_t i = 0; i < count; ++i) {
    size_t before = 0;
    for (size_t j = 0; j < count; ++j) before += orders[j] < orders[i] ? 1 : 0;
    inOrder[before] = best[i].Term;
  }
  for (size_t i = 0; i < count; ++i) sum += inOrder[i];
  return sum;
}

long long UnitSpatialIndex::BuildCount() { return State().BuildId; }

}  // namespace Project::Combat
