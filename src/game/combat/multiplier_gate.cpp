/*
 * Detects flying units entering the trigger and launches copies of them. OnTriggerEnter2D filters
 * out landed, already handled and self-made units, plays the effects, asks CopiesFor for the
 * number and hands it to SpawnFlyingClones. Each copy gets its own flight and a landing handler
 * that activates it on the ground. Two sets of instance ids keep a unit from being counted twice,
 * and the sum budget is shared by all units that pass.
 */
#include "game/combat/multiplier_gate.h"

#include "engine/audio/audio_source.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "game/combat/effect_lifetime.h"
#include "game/combat/launched_unit.h"
#include "game/combat/unit_ai.h"
#include "game/core/one_shot_sounds.h"

namespace Project::Combat {

namespace {
constexpr const char* MULTIPLIER_GATE_LOG = "MultiplierGate";
// Tags the landing handler given to copies, so that it can remove itself.
constexpr char COPY_LANDING_TAG = 0;
// How much the label grows on a pass, and for how long it shakes (seconds).
constexpr float LABEL_PUNCH = 0.5f;
constexpr float LABEL_PUNCH_TIME = 0.35f;

// The handler takes itself off first, so that a later relaunch and landing of the same unit does
// not activate it through the gate again.
void ActivateLandedCopy(LaunchedUnit& copy) {
  copy.OnLanded().RemoveAllOwner(&COPY_LANDING_TAG);
  if (UnitAI* unit = copy.GetGameObject().GetComponent<UnitAI>()) {
    unit->SetOwner(unit->Owner());
    unit->Activate();
  }
}
}  // namespace

// The sum budget starts from the full value, even if the original has already spent its own.
MultiplierGate::MultiplierGate(const MultiplierGate& other)
    : Component(other),
      _operation(other._operation),
      _value(other._value),
      _valueText(other._valueText),
      _spawnSpreadX(other._spawnSpreadX),
      _spawnPopForce(other._spawnPopForce),
      _cannonConfig(other._cannonConfig),
      _groundLayer(other._groundLayer),
      _multiplySFX(other._multiplySFX),
      _minDistance(other._minDistance),
      _maxDistance(other._maxDistance),
      _multiplyVFXPrefab(other._multiplyVFXPrefab),
      _sumBudgetRemaining(other._value) {}

std::string MultiplierGate::LabelFor(GateOperation operation, int value) {
  switch (operation) {
    case GateOperation::Multiply: return Engine::StrFormat("{0}x", value);
    case GateOperation::Sum: return Engine::StrFormat("+{0}", value);
  }
  return {};
}

void MultiplierGate::SetValueText(Engine::Text* text) {
  _valueText = text;
  RefreshLabel();
}

void MultiplierGate::SetSoundDistances(float minDistance, float maxDistance) {
  _minDistance = minDistance;
  _maxDistance = maxDistance;
}

void MultiplierGate::Awake() {
  // Heard from the gate's place only: full volume near it, fading out linearly, no Doppler.
  Engine::AudioSource* source = GetGameObject().GetOrAddComponent<Engine::AudioSource>();
  Core::OneShotSounds::MakePositional(*source, _minDistance, _maxDistance);
  _audioSource = source;
}

void MultiplierGate::Start() {
  RefreshLabel();
  ResetSumBudget();
}

void MultiplierGate::SetGate(GateOperation operation, int value) {
  _operation = operation;
  // Values of 0 or below become 1, which for Multiply means no copies. The sets of handled units
  // are kept; ResetGate is the call that clears them.
  _value = value < 1 ? 1 : value;
  RefreshLabel();
  ResetSumBudget();
}

void MultiplierGate::ResetGate() {
  _processedUnits.clear();
  _spawnedByThisGate.clear();
  ResetSumBudget();
}

// Clearing the flag makes the next Sum pass read _value afresh; the remaining amount is set as
// well so that SumBudgetRemaining is right before that pass.
void MultiplierGate::ResetSumBudget() {
  _sumBudgetInitialized = false;
  _sumBudgetRemaining = _value;
}

void MultiplierGate::RefreshLabel() {
  Engine::Text* text = _valueText.Get();
  std::string label = LabelFor(_operation, _value);
  // An operation without a label leaves the present text standing.
  if (text && !label.empty()) text->SetText(std::move(label));
}

void MultiplierGate::OnTriggerEnter2D(Engine::Collider2D& other) {
  // The collider may sit on a child of the unit, so the flight is looked for up the hierarchy, and
  // the id is taken from the object that holds it. Several colliders of one unit therefore count
  // as a single pass.
  auto* flight = other.GetGameObject().GetComponentInParent<LaunchedUnit>();
  if (!flight || flight->HasLanded()) return;
  Engine::GameObject& unitObject = flight->GetGameObject();
  UnitAI* unit = unitObject.GetComponent<UnitAI>();
  if (!unit) return;
  int id = unitObject.GetInstanceID();
  if (_spawnedByThisGate.count(id) || _processedUnits.count(id)) return;
  // Recorded even if no copies follow, as when a Sum gate is already spent; such a pass still
  // plays its effects.
  _processedUnits.insert(id);

  PlayPassEffects(unitObject.GetTransform().Position());
  auto* rb = unitObject.GetComponent<Engine::Rigidbody2D>();
  Engine::Vector2 velocity = rb ? rb->Velocity() : Engine::Vector2{};
  SpawnFlyingClones(*unit, velocity, CopiesFor());
}

// The passing unit flies on itself, so Multiply 3 asks for 2 copies. Sum 10 gives 10 to the first
// unit and 0 to later ones until the budget is reset.
int MultiplierGate::CopiesFor() {
  switch (_operation) {
    case GateOperation::Multiply: return _value - 1;
    case GateOperation::Sum: {
      if (!_sumBudgetInitialized) {
        _sumBudgetRemaining = _value;
        _sumBudgetInitialized = true;
      }
      if (_sumBudgetRemaining <= 0) return 0;
      int copies = _sumBudgetRemaining;
      _sumBudgetRemaining = 0;
      return copies;
    }
  }
  return 0;
}

void MultiplierGate::PlayPassEffects(Engine::Vector2 position) {
  // Pitch and volume come from the clip record and the player's sound-effect volume.
  if (Engine::AudioSource* source = _audioSource.Get(); source && !_multiplySFX.empty())
    Core::OneShotSounds::PlayOn(*source, _multiplySFX);
  if (!_multiplyVFXPrefab) return;
  if (Engine::GameObject* effect = Engine::Instantiate(_multiplyVFXPrefab, position))
    Engine::Destroy(effect, EffectLifetime(*effect));
  // The label jumps as well, so a pass reads from afar even when the unit is a speck.
  if (Engine::Text* text = _valueText.Get()) {
    Engine::Transform& label = text->GetTransform();
    // A pass may come while the last jump still runs. Stopping it and restoring scale 1 keeps the
    // new jump from starting at a half-grown size, which would let the label drift with quick
    // passes.
    _labelPunch.Kill();
    label.SetLocalScale({1, 1});
    _labelPunch = Engine::Tweens::PunchScale(label, {LABEL_PUNCH, LABEL_PUNCH}, LABEL_PUNCH_TIME, 6, 0.5f);
    _labelPunch.SetLink(&text->GetGameObject());
  }
}

void MultiplierGate::SpawnFlyingClones(UnitAI& sourceUnit, Engine::Vector2 flightVelocity, int count) {
  if (count <= 0) return;
  Engine::PrefabRef prefab = sourceUnit.SourcePrefab();
  const Engine::GameObject& sourceObject = sourceUnit.GetGameObject();
  Engine::Vector2 origin = sourceObject.GetTransform().Position();
  UnitOwner owner = sourceUnit.Owner();

  for (int i = 0; i < count; ++i) {
    float dx = Engine::Random::Range(-_spawnSpreadX, _spawnSpreadX);
    Engine::Vector2 at{origin.x + dx, origin.y};
    // Without a source prefab the flying unit itself is cloned. LaunchedUnit's copy constructor
    // leaves such a clone idle and without landing listeners, so it needs its own launch and
    // handler below.
    Engine::GameObject* copy = prefab ? Engine::Instantiate(*prefab, at) : Engine::Instantiate(sourceObject, at);
    if (!copy) continue;
    // Recorded before the copy is launched, because it starts where the unit entered and can set
    // off this same trigger. Without the entry, copies would be multiplied in turn.
    _spawnedByThisGate.insert(copy->GetInstanceID());
    UnitAI* copyUnit = copy->GetComponent<UnitAI>();
    if (copyUnit) {
      // Passed on so that a copy multiplied by another gate is made from the same prefab.
      copyUnit->SetSourcePrefab(prefab);
      copyUnit->SetOwner(owner);
    }
    LaunchedUnit* flight = copy->GetOrAddComponent<LaunchedUnit>();
    float pop = Engine::Random::Range(0.f, _spawnPopForce);
    const UnitStats* stats = copyUnit ? copyUnit->Stats() : nullptr;
    // Without stats the copy may touch the ground any number of times; it then lands by low speed
    // or the time limit.
    int maxBounces = stats ? stats->MaxBounces() : -1;
    // Initialize refuses a launch without a config, so the copy would never fly or land; it is
    // removed instead and the loop goes on.
    if (!_cannonConfig) {
      Engine::Log::Error(MULTIPLIER_GATE_LOG, "CannonConfig is not assigned on " + GetGameObject().Name() +
                                         ". Clones won't land properly. Assign a CannonConfig in the Inspector.");
      Engine::Destroy(copy);
      continue;
    }
    // The x spread is scaled by the spread width once more, as the tuned gates expect.
    Engine::Vector2 velocity{flightVelocity.x + 2 * dx * _spawnSpreadX, flightVelocity.y + pop};
    // With a spread width of 0.3 and dx of 0.2, the copy gains 2 * 0.2 * 0.3 = 0.12 in x, drifting
    // away from the unit on the side where it was placed. The zero offset means no fan blending,
    // so the duration of 0 does not matter.
    flight->Initialize(velocity, {}, 0, _cannonConfig, _groundLayer, maxBounces);
    flight->OnLanded().Add(&ActivateLandedCopy, &COPY_LANDING_TAG);
  }
}

}  // namespace Project::Combat
