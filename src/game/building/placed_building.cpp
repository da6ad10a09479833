/*
 * Runs a placed defense from set-up to removal. InitInternal stores its values, hooks the hit
 * points' death event and informs the template's parts; afterwards an attacking building picks a
 * target in each Update and then advances its attack timer against it. Death comes in through
 * OnDied to HandleDeath, other removals end in OnDestroy, and both may reach FreeCells, whose flag
 * lets the cells go back only once. Grid, hit points and targets are held as handles and looked up
 * at each use, since their objects may go first.
 */
#include "game/building/placed_building.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/canvas.h"
#include "game/building/building_data.h"
#include "game/building/building_part.h"
#include "game/building/building_registry.h"
#include "game/building/grid_manager.h"
#include "game/combat/unit_ai.h"
#include "game/combat/unit_health.h"
#include "game/combat/unit_spatial_index.h"

namespace Project::Building {

namespace {
float PlanarDistance(Engine::Vector2 a, Engine::Vector2 b) { return Engine::Vector2::Distance(a, b); }

// A unit without a hit point component counts as not alive, so callers may use Health() after a
// true result.
bool IsAlive(const Combat::UnitAI& unit) {
  const Combat::UnitHealth* health = unit.Health();
  return health && !health->IsDead();
}
}  // namespace

// One event shared by all buildings and made on the first call, so a listener can subscribe before
// any building exists.
Engine::Event<Engine::Vector2, int>& PlacedBuilding::OnCoinDropRequested() {
  static Engine::Event<Engine::Vector2, int> event;
  return event;
}

Combat::UnitHealth* PlacedBuilding::Health() const { return _health.Get(); }
Combat::UnitAI* PlacedBuilding::CurrentTarget() const { return _currentTarget.Get(); }
PlacedBuilding* PlacedBuilding::CurrentBuildingTarget() const { return _currentBuildingTarget.Get(); }
bool PlacedBuilding::IsDestructible() const { return _data && _data->MaxHP() > 0; }

void PlacedBuilding::Init(const BuildingData* data, GridCell originCell, Combat::UnitOwner owner, GridManager* grid) {
  InitInternal(data, originCell, owner, grid, data ? data->MaxHP() : 0, data ? data->Damage() : 0);
}

void PlacedBuilding::InitWithCardOverrides(const BuildingData* data, GridCell originCell, Combat::UnitOwner owner,
                                           GridManager* grid, float hpOverride, float damageOverride) {
  // Only a value above 0 overrides: with 120 in the definition, a card value of 80 gives 80, while
  // 0 or -1 gives 120.
  float hp = hpOverride > 0 ? hpOverride : (data ? data->MaxHP() : 0);
  float damage = damageOverride > 0 ? damageOverride : (data ? data->Damage() : 0);
  InitInternal(data, originCell, owner, grid, hp, damage);
}

std::vector<BuildingPart*> PlacedBuilding::Parts() const {
  return GetGameObject().GetComponentsInChildren<BuildingPart>(false);
}

void PlacedBuilding::InitInternal(const BuildingData* data, GridCell originCell, Combat::UnitOwner owner,
                                  GridManager* grid, float hp, float damage) {
  // A second run would flip an enemy building back to its unmirrored facing and hook the death
  // handler twice.
  if (_initialized) {
    Engine::Log::Warning("PlacedBuilding", "Init called twice on '" + GetGameObject().Name() + "'; ignored");
    return;
  }
  _initialized = true;
  _data = data;
  _grid = Engine::Handle<GridManager>(grid);
  _originCell = originCell;
  _owner = owner;
  _resolvedDamage = damage;
  // Decided once from the resolved damage, so a card value can arm a building whose definition has
  // 0 damage, provided the definition attacks by default.
  _canAttack = damage > 0 && data && data->AttacksByDefault();

  if (owner == Combat::UnitOwner::Enemy) MirrorForEnemy();

  Combat::UnitHealth* health = nullptr;
  // Without hit points the building is neither given a death handler nor registered, so
  // ScanTargets of other buildings cannot find it.
  if (hp > 0) {
    health = GetGameObject().GetOrAddComponent<Combat::UnitHealth>();
    health->Initialize(hp);
    // The handler captures a bare this; the second argument tags it so that HandleDeath and
    // OnDestroy can take it off before the building is gone.
    health->OnDied().Add([this](Combat::UnitHealth&) { HandleDeath(); }, this);
    _health = Engine::Handle<Combat::UnitHealth>(health);
    BuildingRegistry::Register(this);
  }

  auto parts = Parts();
  // One part asking for contacts is enough: from then on they are forwarded to all parts.
  for (BuildingPart* part : parts) _forwardsContacts = _forwardsContacts || part->WantsBuildingContacts();
  if (_forwardsContacts) {
    // Contacts on the building's own colliders reach it only through a body of its own.
    auto* body = GetGameObject().GetOrAddComponent<Engine::Rigidbody2D>();
    body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    body->SetSimulated(true);
  }
  // Last, so that parts see the final facing, hit points and body. The health pointer is null for
  // a building without hit points.
  for (BuildingPart* part : parts) part->OnBuildingPlaced(*this, health, damage, owner);
}

// The building is mirrored to face the player; its world-space bars and labels are
// mirrored back so that they still read the right way round.
void PlacedBuilding::MirrorForEnemy() {
  Engine::Transform& t = GetTransform();
  Engine::Vector2 s = t.LocalScale();
  t.SetLocalScale({-s.x, s.y});
  for (Engine::Canvas* canvas : GetGameObject().GetComponentsInChildren<Engine::Canvas>(true)) {
    // Nested canvases follow their root: flipping them too would undo the fix.
    if (!canvas->IsRootCanvas() || !canvas->IsWorldSpace()) continue;
    Engine::Transform& ct = canvas->GetTransform();
    Engine::Vector2 cs = ct.LocalScale();
    // The two flips cancel out: a canvas scale of 0.01 becomes -0.01, and under a parent scale of
    // -1 it shows as 0.01 again.
    ct.SetLocalScale({-cs.x, cs.y});
  }
}

void PlacedBuilding::Update() {
  if (_isDead || !_data || !_canAttack) return;
  ScanTargets();
  AttackTick(Engine::Time::DeltaTime());
}

// Chooses afresh on every call and leaves at most one of the two targets set. Any unit in range
// outranks the buildings: with range 5, a unit at 4.9 is taken over a building at 1.
void PlacedBuilding::ScanTargets() {
  const Engine::Vector2 here = GetTransform().Position();
  const float range = _data->DetectionRange();

  // Strictly nearer wins: ties keep the earlier unit.
  if (Combat::UnitAI* bestUnit = Combat::UnitSpatialIndex::FindNearestTo(here, Opposite(_owner), range)) {
    _currentTarget = Engine::Handle<Combat::UnitAI>(bestUnit);
    _currentBuildingTarget.Reset();
    return;
  }

  PlacedBuilding* bestBuilding = nullptr;
  // Starting from the range with a strict comparison leaves out a building exactly at the limit,
  // and of two equally near ones keeps the earlier in the registry.
  float bestDistance = range;
  const auto& buildings = BuildingRegistry::ActiveBuildings();
  for (size_t i = 0; i < buildings.size(); ++i) {
    PlacedBuilding* other = buildings[i].Get();
    if (!other || other == this || other->Owner() == _owner || other->IsDead()) continue;
    float d = PlanarDistance(here, other->GetTransform().Position());
    if (d < bestDistance) {
      bestDistance = d;
      bestBuilding = other;
    }
  }
  _currentTarget.Reset();
  // With nothing found this stores null, which also drops the previous building target.
  _currentBuildingTarget = Engine::Handle<PlacedBuilding>(bestBuilding);
}

// The timer has to fill before the first strike, and it carries over when the target changes; only
// having no target empties it.
void PlacedBuilding::AttackTick(float deltaTime) {
  Combat::UnitHealth* targetHealth = nullptr;
  Engine::Vector2 targetPosition;
  if (Combat::UnitAI* unit = _currentTarget.Get(); unit && IsAlive(*unit)) {
    targetHealth = unit->Health();
    targetPosition = unit->GetTransform().Position();
  } else if (PlacedBuilding* other = _currentBuildingTarget.Get(); other && !other->IsDead() && other->Health()) {
    targetHealth = other->Health();
    targetPosition = other->GetTransform().Position();
  }
  if (!targetHealth) {
    _attackTimer = 0;
    return;
  }
  // A target detected but beyond attack range pauses the timer without resetting it: with 0.6 of 1
  // second gathered, a target coming back into range is struck after another 0.4.
  if (PlanarDistance(GetTransform().Position(), targetPosition) > _data->AttackRange()) return;
  _attackTimer += deltaTime;
  if (_attackTimer >= _data->AttackSpeed()) {
    // Time beyond the interval is dropped, so with frames of 0.3 s and an interval of 1 s the
    // strikes come every 1.2 s.
    _attackTimer = 0;
    {
      Combat::DamageSource source(&GetGameObject());
      // targetPosition was copied before this hit, so the parts can still be told where the strike
      // landed if it kills the target.
      targetHealth->TakeDamage(_resolvedDamage);
    }
    // The strike itself shows nothing: the parts of the template may (an arrow's flight).
    for (BuildingPart* part : Parts()) part->OnBuildingAttacked(*this, targetPosition);
  }
}

// The flag goes up before the grid is called, so a call coming back here ends at once. Passing
// false leaves destroying the object to the caller.
void PlacedBuilding::FreeCells() {
  if (_cellsFreed) return;
  _cellsFreed = true;
  if (GridManager* grid = _grid.Get()) grid->RemoveBuilding(this, false);
}

void PlacedBuilding::HandleDeath() {
  if (_isDead) return;
  _isDead = true;
  if (Combat::UnitHealth* health = _health.Get()) health->OnDied().RemoveAllOwner(this);
  BuildingRegistry::Unregister(this);
  // Cells and registry entry are given up before parts and OnDestroyed listeners hear of the
  // death, so they find the place already free.
  FreeCells();
  if (_owner == Combat::UnitOwner::Enemy && _data && _data->CoinDropMax() > 0 && !OnCoinDropRequested().Empty())
    OnCoinDropRequested().Raise(GetTransform().Position(), _data->GetCoinDropAmount());
  for (BuildingPart* part : Parts()) part->OnBuildingDied(*this);
  Engine::Destroy(&GetGameObject());
  OnDestroyed.Raise(*this);
}

// Skips HandleDeath: no coins, no OnBuildingDied for the parts and no OnDestroyed. The flag must
// be set before Destroy because OnDestroy reads it.
void PlacedBuilding::DestroyAtMatchEnd() {
  _keepCellsOnDestroy = true;
  Engine::Destroy(&GetGameObject());
}

// Also runs after HandleDeath, so its steps must bear repeating: Unregister can be called for a
// building already taken off the registry or, lacking hit points, never on it.
void PlacedBuilding::OnDestroy() {
  if (Combat::UnitHealth* health = _health.Get()) health->OnDied().RemoveAllOwner(this);
  BuildingRegistry::Unregister(this);
  // Whatever removes a building (a sprung trap destroying itself included) gives its cells
  // back, except the end-of-match clean-up, after which nothing is placed any more.
  if (_initialized && !_keepCellsOnDestroy) FreeCells();
}

// Walkers are told of the contact whether or not parts asked for forwarding; only the second half
// depends on that flag.
void PlacedBuilding::OnCollisionStay2D(const Engine::Collision2D& collision) {
  // A walker hears the going-on of its contact with a building here: heard on the walker's
  // side, every walker's ground contact would be gathered and delivered every step.
  if (collision.Collider && collision.OwnCollider)
    if (auto* unit = collision.Collider->GetGameObject().GetComponentInParent<Combat::UnitAI>())
      unit->HandleBlockingBuildingCollision(*collision.OwnCollider);
  if (!_forwardsContacts) return;
  for (BuildingPart* part : Parts()) part->HandleCollisionFromParent(collision);
}

void PlacedBuilding::OnCollisionExit2D(const Engine::Collision2D& collision) {
  if (!_forwardsContacts) return;
  for (BuildingPart* part : Parts()) part->HandleCollisionExitFromParent(collision);
}

}  // namespace Project::Building
