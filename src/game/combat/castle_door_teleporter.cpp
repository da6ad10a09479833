#include "game/combat/castle_door_teleporter.h"

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/combat/unit_ai.h"
#include "game/combat/unit_movement.h"

namespace Project::Combat {

CastleDoorTeleporter::CastleDoorTeleporter(Engine::GameObject* target, int unitLayerMask, float cooldown)
    : _teleportTarget(target), _unitLayer(unitLayerMask), _cooldown(cooldown) {}

CastleDoorTeleporter::CastleDoorTeleporter(const CastleDoorTeleporter& other)
    : Component(other), _teleportTarget(other._teleportTarget), _unitLayer(other._unitLayer), _cooldown(other._cooldown) {}

void CastleDoorTeleporter::OnCloned(const Engine::CloneMap& map) { _teleportTarget = map.Remap(_teleportTarget); }

void CastleDoorTeleporter::TryTeleport(Engine::Collider2D& other) {
  Engine::GameObject& object = other.GetGameObject();
  const Engine::GameObject* targetObject = _teleportTarget.Get();
  const Engine::Transform* target = targetObject ? &targetObject->GetTransform() : nullptr;
  if (!target || !Engine::Physics2D::MaskContains(_unitLayer, object.Layer())) return;
  UnitAI* unit = object.GetComponent<UnitAI>();
  if (!unit || (unit->CurrentState() != UnitState::Moving && unit->CurrentState() != UnitState::Attacking)) return;
  // Only walkers heading for the castle: one walking away from it (landed behind its own
  // castle) would be lifted onto the roof, walk off it and through the door again for ever.
  const UnitMovement* movement = unit->Movement();
  const float ahead = target->Position().x - object.GetTransform().Position().x;
  if (movement && ahead * static_cast<float>(movement->GetDirectionToEnemyKing()) <= 0) return;
  const float now = Engine::Time::GameTime();
  auto [it, fresh] = _cooldowns.try_emplace(other.GetInstanceID(), 0.f);
  if (!fresh && it->second > now) return;
  it->second = now + _cooldown;
  Engine::Rigidbody2D* body = object.GetComponent<Engine::Rigidbody2D>();
  if (body) {
    const Engine::Vector2 v = body->Velocity();
    body->SetVelocity({0, v.y});
  }
  // Along x through the unit, so that target scans see it where it now stands.
  const Engine::Vector2 to = target->Position();
  unit->MoveBy(to.x - object.GetTransform().Position().x);
  object.GetTransform().SetPosition(to);
  if (body) body->SetPosition(to);
}

}  // namespace Project::Combat
