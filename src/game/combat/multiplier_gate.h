#pragma once
// A trigger area between the cannons that multiplies the units flying through it:
// Multiply N turns every unit passing for the first time into N units; Sum N adds N
// units once for the whole gate, to the first unit that passes. Copies fly on from
// the unit's position and are never multiplied by the gate that made them. The gate
// remembers whom it handled for as long as it lives (a whole battle scene).
#include <string>
#include <unordered_set>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/tween/tween_handle.h"
#include "game/combat/gate_operation.h"

namespace Engine {
class AudioSource;
class Text;
}  // namespace Engine

namespace Project::Combat {

class CannonConfig;
class UnitAI;

class MultiplierGate : public Engine::Component {
 public:
  MultiplierGate() = default;
  /// Copies the settings; the copy's memory of units starts empty.
  MultiplierGate(const MultiplierGate& other);

  // Settings.
  /// Flight tuning given to copies; required (the record must outlive the gate).
  void SetCannonConfig(const CannonConfig* config) { _cannonConfig = config; }
  /// Ground layers given to copies.
  void SetGroundLayer(int mask) { _groundLayer = mask; }
  /// Half-width of the random horizontal placement of copies, world units.
  void SetSpawnSpreadX(float spread) { _spawnSpreadX = spread; }
  /// Largest random upward speed added to a copy.
  void SetSpawnPopForce(float force) { _spawnPopForce = force; }
  void SetValueText(Engine::Text* text);
  /// Created at the unit's position on each pass and removed after its effect lifetime; with
  /// one set, the value label also jumps on each pass.
  void SetMultiplyVFXPrefab(Engine::PrefabRef prefab) { _multiplyVFXPrefab = std::move(prefab); }
  /// Sound-effect record played on every pass; empty plays nothing.
  void SetMultiplySFX(std::string clipName) { _multiplySFX = std::move(clipName); }
  /// Full-volume and silent distances of the gate's own sound source; set before the gate goes live.
  void SetSoundDistances(float minDistance, float maxDistance);

  /// Sets the operation and value (at least 1), refreshes the label and resets the sum budget.
  void SetGate(GateOperation operation, int value);
  /// Forgets every unit handled and copy made, and resets the sum budget.
  void ResetGate();
  /// The budget is taken from the value again at the next pass.
  void ResetSumBudget();

  GateOperation Operation() const { return _operation; }
  int Value() const { return _value; }
  int SumBudgetRemaining() const { return _sumBudgetRemaining; }
  bool HasProcessed(int instanceId) const { return _processedUnits.count(instanceId) != 0; }
  bool HasSpawned(int instanceId) const { return _spawnedByThisGate.count(instanceId) != 0; }
  /// "2x" for Multiply 2, "+10" for Sum 10; empty for any other operation.
  static std::string LabelFor(GateOperation operation, int value);

 protected:
  void Awake() override;
  void Start() override;
  void OnTriggerEnter2D(Engine::Collider2D& other) override;

 private:
  void RefreshLabel();
  int CopiesFor();
  void PlayPassEffects(Engine::Vector2 position);
  void SpawnFlyingClones(UnitAI& sourceUnit, Engine::Vector2 flightVelocity, int count);

  GateOperation _operation = GateOperation::Multiply;
  int _value = 2;
  Engine::Handle<Engine::Text> _valueText;
  float _spawnSpreadX = 0.3f;
  float _spawnPopForce = 1;
  const CannonConfig* _cannonConfig = nullptr;
  int _groundLayer = 0;
  std::string _multiplySFX;
  float _minDistance = 3;
  float _maxDistance = 15;
  Engine::Handle<Engine::AudioSource> _audioSource;
  Engine::PrefabRef _multiplyVFXPrefab;
  Engine::TweenHandle _labelPunch;
  std::unordered_set<int> _processedUnits;
  std::unordered_set<int> _spawnedByThisGate;
  int _sumBudgetRemaining = 2;
  bool _sumBudgetInitialized = false;
};

}  // namespace Project::Combat
