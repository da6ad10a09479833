#pragma once
// What the death gate and the death zone do to what they catch: the effect where it is,
// then a blow far beyond its hit points so that it dies the ordinary way (effects, coins,
// removal), or, for a thing without hit points, removal after a short delay.
#include <string>
#include <unordered_set>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"

namespace Engine {
class Collider2D;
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

/// A trigger area that kills what it catches, each object once per battle scene. The kinds
/// differ only in what they catch and in how the death is heard.
class HazardArea : public Engine::Component {
 protected:
  /// What a collider entering the area brings to be killed: the object, and its hit points if any.
  struct Catch {
    Engine::GameObject* Object = nullptr;  ///< Null: this kind lets the collider pass.
    UnitHealth* Health = nullptr;
  };

  explicit HazardArea(HazardSettings settings) : _s(std::move(settings)) {}
  HazardArea(const HazardArea& other) : Component(other), _s(other._s) {}

  void OnTriggerEnter2D(Engine::Collider2D& other) final;
  virtual Catch CatchOf(Engine::Collider2D& other) const = 0;
  /// Called once for each object caught, just before it is killed.
  virtual void PlayDeathSound(const Engine::GameObject& object) const = 0;
  /// Called with it too, for a kind that shows on itself that it acted.
  virtual void ShowCatch() {}
  /// Forgets every object handled (for scene tools; never during a match).
  void ForgetHandled() { _processed.Forget(); }
  const HazardSettings& Settings() const { return _s; }

 private:
  HazardSettings _s;
  HazardMemory _processed;
};

}  // namespace Project::Combat
