#pragma once
// What the death gate and the death zone do to what they catch: the effect where it is,
// then a blow far beyond its hit points so that it dies the ordinary way (effects, coins,
// removal), or, for a thing without hit points, removal after a short delay.
#include <string>
#include <unordered_set>

#include "engine/core/object.h"
#include "engine/core/prefab.h"

namespace Engine {
class GameObject;
}

namespace Project::Combat {

class UnitHealth;

/// Designer values of a hazard.
struct HazardSettings {
  float DestroyDelay = 0.3f;        ///< Seconds before a thing without hit points is removed, at least 0.
  std::string DeathSFX;             ///< Clip record; empty for none.
  Engine::PrefabRef DeathVFXPrefab; ///< Made where the thing dies; none for no effect.
  float MinDistance = 3;            ///< Positional sound: full volume within this distance.
  float MaxDistance = 15;           ///< Silent from this distance on.
};

/// The objects a hazard has handled, each once per battle scene.
class HazardMemory {
 public:
  /// True the first time an object is seen.
  bool Remember(const Engine::GameObject& object);
  void Forget() { _processed.clear(); }

 private:
  std::unordered_set<int> _processed;
};

/// The effect at the object, then MaxHP x 999 damage with hit points, else removal after the delay.
void KillWithHazard(Engine::GameObject& object, UnitHealth* health, const HazardSettings& settings);

}  // namespace Project::Combat
