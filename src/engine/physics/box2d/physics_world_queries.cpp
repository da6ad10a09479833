// Ray, line, disc and point queries over the world's fixtures.
#include "engine/physics/box2d/b2_convert.h"
#include "engine/physics/box2d/physics_world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_settings.h"

namespace Engine {

// Used for stepped and crowd fixtures alike. The layer comes from the copy on the collider, so the
// game object is not visited here.
bool PhysicsWorld::Accepts(const b2Fixture& f, int layerMask) const {
  if (f.IsSensor() && !PhysicsSettings::Get().QueriesHitTriggers) return false;
  const Collider2D* c = ColliderOf(&f);
  // ColliderOf can come back null; turning such a fixture away here lets the callers use its
  // result unchecked.
  return c && Physics2D::MaskContains(layerMask, c->_layer);
}

RaycastHit2D PhysicsWorld::Cast(Vector2 from, Vector2 to, int layerMask) {
  struct Closest : b2RayCastCallback {
    const PhysicsWorld* World;
    int Mask;
    const b2Fixture* Hit = nullptr;
    b2Vec2 Point, Normal;
    float Fraction = 1;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
      if (!World->Accepts(*f, Mask)) return -1;  // skip it, keep the ray as it is
      Hit = f;
      Point = p;
      Normal = n;
      Fraction = fraction;
      return fraction;  // clip the ray here: only closer hits follow
    }
  } cast;
  cast.World = this;
  cast.Mask = layerMask;
  _world->RayCast(&cast, ToB2(from), ToB2(to));
  // Crowd bodies are not in Box2D's tree.
  ForEachCrowdFixture(layerMask, [&](b2Fixture& f) {
    if (!Accepts(f, layerMask)) return;
    // The best fraction so far limits this ray, so one nearest hit comes out of both worlds. From
    // (0, 0) to (10, 0) with a hit at 0.4, a crowd shape entered at x = 6 is turned down, and one
    // at x = 3 takes over with 0.3. On a tie the earlier hit stays.
    b2RayCastInput in{ToB2(from), ToB2(to), cast.Fraction};
    b2RayCastOutput o;
    if (!f.RayCast(&o, in, 0) || o.fraction >= cast.Fraction) return;
    cast.Hit = &f;
    cast.Point = in.p1 + o.fraction * (in.p2 - in.p1);
    cast.Normal = o.normal;
    cast.Fraction = o.fraction;
  });
  RaycastHit2D hit;
  if (!cast.Hit) return hit;
  hit.Collider = ColliderOf(cast.Hit);
  hit.Point = FromB2(cast.Point);
  hit.Normal = FromB2(cast.Normal);
  hit.Fraction = cast.Fraction;
  hit.Distance = cast.Fraction * Vector2::Distance(from, to);
  return hit;
}

namespace {
struct CollectBox : b2QueryCallback {
  std::vector<b2Fixture*>* Out;
  bool ReportFixture(b2Fixture* f) override {
    Out->push_back(f);
    // Returning false would end the query at the first padded box, which may not touch at all.
    return true;
  }
};
}  // namespace

// The broad phase answers with padded boxes; each candidate is tested exactly.
void PhysicsWorld::OverlapCircle(Vector2 center, float radius, int layerMask, bool firstOnly, std::vector<Collider2D*>& out) {
  b2CircleShape disc;
  disc.m_p = ToB2(center);
  disc.m_radius = radius;
  b2AABB box;
  box.lowerBound = disc.m_p - b2Vec2(radius, radius);
  box.upperBound = disc.m_p + b2Vec2(radius, radius);
  CollectBox query;
  query.Out = &_scratchFixtures;
  // OverlapPoint shares this scratch list, so leftovers must go first. The caller's list is only
  // appended to.
  _scratchFixtures.clear();
  _world->QueryAABB(&query, box);
  b2Transform identity;
  identity.SetIdentity();
  for (b2Fixture* f : _scratchFixtures) {
    if (!Accepts(*f, layerMask)) continue;
    if (!b2TestOverlap(&disc, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform())) continue;
    out.push_back(ColliderOf(f));
    if (firstOnly) return;
  }
  bool done = false;
  ForEachCrowdFixture(layerMask, [&](b2Fixture& f) {
    if (done || !Accepts(f, layerMask)) return;
    // No tree has narrowed these fixtures down, so a box comparison spares distant ones the
    // costlier exact test.
    b2AABB own;
    f.GetShape()->ComputeAABB(&own, f.GetBody()->GetTransform(), 0);
    if (!b2TestOverlap(box, own) || !b2TestOverlap(&disc, 0, f.GetShape(), 0, identity, f.GetBody()->GetTransform())) return;
    out.push_back(ColliderOf(&f));
    // ForEachCrowdFixture cannot be stopped from inside; the flag makes the remaining visits
    // return at once.
    done = firstOnly;
  });
}

Collider2D* PhysicsWorld::OverlapPoint(Vector2 point, int layerMask) {
  b2Vec2 p = ToB2(point);
  b2AABB box;
  // The margin only gathers candidates; TestPoint then decides on the exact point, so a shape
  // 0.0005 away is not reported.
  box.lowerBound = p - b2Vec2(0.001f, 0.001f);
  box.upperBound = p + b2Vec2(0.001f, 0.001f);
  CollectBox query;
  query.Out = &_scratchFixtures;
  _scratchFixtures.clear();
  _world->QueryAABB(&query, box);
  for (b2Fixture* f : _scratchFixtures)
    if (Accepts(*f, layerMask) && f->TestPoint(p)) return ColliderOf(f);
  // Reached only when no fixture of the stepped world holds the point.
  const b2Fixture* crowd = nullptr;
  ForEachCrowdFixture(layerMask, [&](b2Fixture& f) {
    if (!crowd && Accepts(f, layerMask) && f.TestPoint(p)) crowd = &f;
  });
  return crowd ? ColliderOf(crowd) : nullptr;
}

}  // namespace Engine
