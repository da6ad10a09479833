/*
 * Keeps a list of overlapping fixture pairs from one sweep to the next and turns its changes into
 * events. A sweep unmarks the pairs, queries around the bodies and lets Visit mark or add what
 * still overlaps; pairs left unmarked have ended. FixtureGone must run while the fixture still
 * exists, because pairs hold raw pointers and the exit event is recorded from both fixtures.
 */
#include "engine/physics/box2d/kinematic_overlaps.h"

#include <algorithm>

#include "engine/physics/box2d/b2_convert.h"
#include "engine/physics/box2d/contact_listener.h"
#include "engine/physics/box2d/physics_world.h"

namespace Engine {

void KinematicOverlaps::Sweep(b2World& world, const std::vector<b2Body*>& bodies, std::vector<ContactEvent>& out) {
  // With no bodies but pairs left over, the sweep still runs so that those pairs get their exit
  // events.
  if (bodies.empty() && _pairs.empty()) return;
  for (Pair& p : _pairs) p.Seen = false;
  struct Collect : b2QueryCallback {
    std::vector<b2Fixture*>* Out;
    bool ReportFixture(b2Fixture* f) override {
      Out->push_back(f);
      return true;
    }
  } query;
  query.Out = &_candidates;
  for (b2Body* b : bodies) {
    if (!b->IsEnabled()) continue;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      b2AABB box;
      f->GetShape()->ComputeAABB(&box, b->GetTransform(), 0);
      _candidates.clear();
      world.QueryAABB(&query, box);  // padded boxes: tested exactly in Visit
      for (b2Fixture* g : _candidates) Visit(*f, *g, out);
    }
  }
  for (size_t i = 0; i < _pairs.size();) {
    if (_pairs[i].Seen) {
      ++i;
      continue;
    }
    ContactRecorder::RecordPair(out, ContactEvent::Kind::Exit, *_pairs[i].A, *_pairs[i].B);
    // The last pair fills the gap and i stays put, so the moved pair is checked too: of P, Q, R
    // with P ended, R lands at index 0 and is looked at next.
    _pairs[i] = _pairs.back();
    _pairs.pop_back();
  }
}

void KinematicOverlaps::Visit(b2Fixture& f, b2Fixture& g, std::vector<ContactEvent>& out) {
  b2Body* b = f.GetBody();
  b2Body* other = g.GetBody();
  // Box2D itself reports every pair with a dynamic body.
  if (other == b || other->GetType() == b2_dynamicBody || !other->IsEnabled()) return;
  if (!f.IsSensor() && !g.IsSensor()) return;
  if (other->GetType() == b2_kinematicBody && other < b) return;  // found from the other side
  const Collider2D* cf = ColliderOf(&f);
  const Collider2D* cg = ColliderOf(&g);
  if (!cf || !cg || !_filter.ShouldCollide(*cf, *cg)) return;
  if (!b2TestOverlap(f.GetShape(), 0, g.GetShape(), 0, b->GetTransform(), other->GetTransform())) return;
  auto it = std::find_if(_pairs.begin(), _pairs.end(), [&](const Pair& p) { return p.A == &f && p.B == &g; });
  if (it == _pairs.end()) {
    // Starts out seen, so the closing loop of the sweep keeps it and a second hit on the same pair
    // adds no stay event.
    _pairs.push_back({&f, &g, true});
    ContactRecorder::RecordPair(out, ContactEvent::Kind::Enter, f, g);
  } else if (!it->Seen) {
    it->Seen = true;
    ContactRecorder::RecordPair(out, ContactEvent::Kind::Stay, f, g);
  }
}

void KinematicOverlaps::FixtureGone(const b2Fixture* f, std::vector<ContactEvent>& out) {
  for (size_t i = 0; i < _pairs.size();) {
    Pair& p = _pairs[i];
    // The fixture may stand on either side of a pair.
    if (p.A != f && p.B != f) {
      ++i;
      continue;
    }
    ContactRecorder::RecordPair(out, ContactEvent::Kind::Exit, *p.A, *p.B);
    p = _pairs.back();
    _pairs.pop_back();
  }
}

}  // namespace Engine
