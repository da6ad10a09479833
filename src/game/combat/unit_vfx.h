#pragma once
// Where a unit's effects appear: a cloud of smoke and the unit toppling over where it
// died, sparks where it is hit, dust where it strikes the ground in flight. Effects draw
// just above the unit and remove themselves when their animation has played.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/prefab.h"
#include "game/content/art/art.h"

namespace Project::Combat {

struct UnitVFXSettings {
  Engine::PrefabRef DeathVFXPrefab;
  Engine::Vector2 DeathVFXOffset{0, 0.3f};
  float DeathVFXLifetime = 1;
  Engine::PrefabRef DamageVFXPrefab;
  Engine::Vector2 DamageVFXOffset{0, 0.3f};
  float DamageVFXLifetime = 0.5f;
  Engine::PrefabRef ImpactVFXPrefab;
  float ImpactVFXLifetime = 0.5f;
  float ImpactVelocityThreshold = 2;  ///< Slowest impact that shows the impact effect.
  float ImpactCooldown = 0.15f;       ///< Shortest time between two impact effects.
  /// The unit kind whose falling frames are left where the unit died; empty for none.
  std::string CorpseKind;
};

class UnitVFX : public Engine::Component {
 public:
  explicit UnitVFX(const UnitVFXSettings& settings = {}) : _s(settings) {}
  UnitVFX(const UnitVFX& other) : Engine::Component(other), _s(other._s) {}

  void PlayDeathVFX();
  void PlayDamageVFX();
  /// Only for impacts of at least the threshold speed, at most one per cooldown; turned so its
  /// up axis follows the contact normal.
  void PlayImpactVFX(Engine::Vector2 contactPoint, Engine::Vector2 contactNormal, float impactVelocity);

  /// The template of a painted effect, built once: a sprite playing the effect's frames once
  /// (a fire loops).
  static Engine::PrefabRef EffectTemplate(Content::EffectLook look);
  /// Gives an object the look of a painted effect: its sprite and the animation of its frames.
  static void AddEffectLook(Engine::GameObject& object, Content::EffectLook look);

 private:
  Engine::GameObject* Spawn(const Engine::PrefabRef& prefab, Engine::Vector2 offset, float lifetime);
  void LeaveCorpse();

  UnitVFXSettings _s;
  float _lastImpactTime = -999;
};

/// Puts every sprite of an effect (inactive ones too) on `layer` at `order`.
void SortEffect(Engine::GameObject& effect, const std::string& layer, int order);

}  // namespace Project::Combat
