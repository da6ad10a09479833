#pragma once
// A castle door: a walking unit that reaches it (walking or fighting) on its way to the
// castle is lifted to a point on top of the castle and carries on from there; the same
// collider is not lifted again until its cooldown has passed.
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Engine {
class GameObject;
}

namespace Project::Combat {

class CastleDoorTeleporter : public Engine::Component {
 public:
  static constexpr float DEFAULT_COOLDOWN = 1;

  CastleDoorTeleporter() = default;
  /// target: the object on top of the castle whose position walkers are moved to.
  CastleDoorTeleporter(Engine::GameObject* target, int unitLayerMask, float cooldown = DEFAULT_COOLDOWN);
  CastleDoorTeleporter(const CastleDoorTeleporter& other);

 protected:
  void OnCloned(const Engine::CloneMap& map) override;
  void OnTriggerEnter2D(Engine::Collider2D& other) override { TryTeleport(other); }
  void OnTriggerStay2D(Engine::Collider2D& other) override { TryTeleport(other); }

 private:
  void TryTeleport(Engine::Collider2D& other);

  Engine::Handle<Engine::GameObject> _teleportTarget;
  int _unitLayer = 0;
  float _cooldown = DEFAULT_COOLDOWN;
  /// Collider identity -> game time before which it is not lifted again.
  std::unordered_map<int, float> _cooldowns;
};

}  // namespace Project::Combat
