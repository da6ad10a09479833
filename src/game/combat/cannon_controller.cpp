/*
 * Drives a shot from load to reset through SetState, which stores the new state, adjusts aim
 * input, preview and barrel, then raises the state event. Drag events and the direct aim and fire
 * calls meet in HandleAimUpdated and Fire. Fire turns the load into one snapshot per unit, spawned
 * at once or by a timed sequence, and starts the sequence that later clears the load. Load data
 * must be written or cleared before SetState, because listeners run inside it.
 */
#include "game/combat/cannon_controller.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/combat/cannon_aim_controller.h"
#include "game/combat/cannon_body_animator.h"
#include "game/combat/cannon_config.h"
#include "game/combat/cannon_rotator.h"
#include "game/combat/launched_unit.h"
#include "game/combat/stat_resolution.h"
#include "game/combat/trajectory_renderer.h"
#include "game/combat/unit_ai.h"
#include "game/combat/unit_spread_calculator.h"
#include "game/meta/card_data.h"

namespace Project::Combat {

namespace {
constexpr const char* CANNON_CONTROLLER_LOG = "CannonController";
constexpr const char* STAT_HEALTH = "Health";
constexpr const char* STAT_ATTACK = "Attack";
constexpr const char* STAT_UNIT_COUNT = "UnitCount";

// Reads the stats from the template itself, without creating a unit. Null when the prefab is unset
// or its root has no UnitAI.
const UnitStats* StatsOf(const Engine::PrefabRef& prefab) {
  if (!prefab) return nullptr;
  const UnitAI* ai = prefab->Root().GetComponent<UnitAI>();
  return ai ? ai->Stats() : nullptr;
}
}  // namespace

CannonController::CannonController(const CannonControllerSettings& settings) { SetSettings(settings); }

void CannonController::SetSettings(const CannonControllerSettings& s) {
  Unsubscribe();
  _config = s.Config;
  _aimController = s.AimController;
  _trajectoryRenderer = s.Trajectory;
  _cannonRotator = s.Rotator;
  _bodyAnimator = s.BodyAnimator;
  _barrelPivot = s.BarrelPivot;
  _muzzle = s.Muzzle;
  _groundLayer = s.GroundLayer;
  _defaultUnitCount = s.DefaultUnitCount;
  _unitOwner = s.Owner;
  _debugUnitPrefab = s.DebugUnitPrefab;
  _debugUnitCount = s.DebugUnitCount;
  // While the cannon is inactive or disabled, listening waits for OnEnable.
  if (IsActiveAndEnabled()) Subscribe();
}

void CannonController::Awake() {
  if (!_config) Engine::Log::Warning(CANNON_CONTROLLER_LOG, "No CannonConfig assigned on " + GetGameObject().Name() + "; using the built-in tuning.");
  else _config->CheckGravityMatchesPhysics();
}

void CannonController::Start() {
  // A load that came before the first frame stands.
  if (_state != CannonState::Empty) return;
  // Setting Empty again is not redundant: it switches the aim input off, hides the preview, sends
  // the barrel to rest and raises the first state event.
  if (_debugUnitPrefab) LoadDebugPrefab();
  else SetState(CannonState::Empty);
}

void CannonController::OnEnable() { Subscribe(); }

void CannonController::OnDisable() { Unsubscribe(); }

void CannonController::Subscribe() {
  // OnEnable and SetSettings can both lead here, so old listeners go first; otherwise one drag
  // would be handled twice.
  Unsubscribe();
  CannonAimController* aim = _aimController.Get();
  if (!aim) return;
  aim->OnAimUpdated().Add([this](Engine::Vector2 v) { HandleAimUpdated(v); }, this);
  aim->OnFireRequested().Add([this](Engine::Vector2 v) { HandleFireRequested(v); }, this);
  aim->OnAimCancelled().Add([this] { HandleAimCancelled(); }, this);
  _subscribedTo = aim;
}

void CannonController::Unsubscribe() {
  // Works on the controller that was really subscribed to, since _aimController may meanwhile
  // point to another one.
  if (CannonAimController* aim = _subscribedTo.Get()) {
    aim->OnAimUpdated().RemoveAllOwner(this);
    aim->OnFireRequested().RemoveAllOwner(this);
    aim->OnAimCancelled().RemoveAllOwner(this);
  }
  _subscribedTo.Reset();
}

void CannonController::LoadUnit(const Meta::CardData* cardData, const Meta::CardInstance* cardInstance) {
  if (_state != CannonState::Empty || !cardData) return;
  _loadedCard = cardData;
  _loadedPrefabOverride.reset();
  if (cardInstance) _loadedCardInstance = *cardInstance;
  else _loadedCardInstance.reset();
  int level = cardInstance ? cardInstance->Level() : 1;
  bool usePrefabStats = UsePrefabStatsForPlayer();
  // The template is looked up only when its own numbers decide.
  const UnitStats* templateStats = usePrefabStats ? StatsOf(cardData->UnitPrefab()) : nullptr;
  _unitCount = ResolveShotUnitCount(usePrefabStats, templateStats, cardData->GetStatValue(STAT_UNIT_COUNT, level),
                                    _defaultUnitCount);
  if (CannonBodyAnimator* body = _bodyAnimator.Get()) body->PlayLoad();
  SetState(CannonState::Loaded);
}

void CannonController::LoadPrefab(const Engine::PrefabRef& unitPrefab, int unitCount) {
  if (_state != CannonState::Empty || !unitPrefab) return;
  _loadedCard = nullptr;
  _loadedCardInstance.reset();
  _loadedPrefabOverride = unitPrefab;
  // A positive count wins: 4 fires 4 units. With 0, the template's UnitCount is used, or
  // _defaultUnitCount when the template has no stats.
  if (unitCount > 0) {
    _unitCount = unitCount;
  } else {
    const UnitStats* stats = StatsOf(unitPrefab);
    _unitCount = stats ? stats->UnitCount() : _defaultUnitCount;
  }
  if (CannonBodyAnimator* body = _bodyAnimator.Get()) body->PlayLoad();
  // SetState(Loaded) enables the aim input, so switching it off has to come after this call.
  SetState(CannonState::Loaded);
  // The bot aims this cannon itself: no finger may take it over.
  if (CannonAimController* aim = _aimController.Get()) aim->SetEnabled(false);
}

// Fire copies these values into each unit's snapshot, so a change affects the next shot and not
// units still waiting to spawn.
void CannonController::SetBotStatBonuses(float hpPlus, float attackPlus) {
  _botHPPlus = hpPlus;
  _botAttackPlus = attackPlus;
}

void CannonController::SimulateAim(Engine::Vector2 launchVelocity) { HandleAimUpdated(launchVelocity); }

void CannonController::FireDirectly(Engine::Vector2 launchVelocity) {
  // Passing through Aiming plays the aim-start sound and raises its event even when no aim update
  // came before the shot.
  if (_state == CannonState::Loaded) SetState(CannonState::Aiming);
  if (_state == CannonState::Aiming) Fire(launchVelocity);
}

void CannonController::ForceReset() {
  // Sequences stop first: a pending ResetAfterDelay would otherwise wake later and clear whatever
  // had been loaded since. Units already created are left alone.
  StopAllSequences();
  ClearLoadedUnit();
  SetState(CannonState::Empty);
}

void CannonController::HandleAimUpdated(Engine::Vector2 launchVelocity) {
  // The first update of a drag moves Loaded to Aiming; later ones only refresh the preview and
  // barrel. Empty and Fired drop the update.
  if (_state == CannonState::Loaded) SetState(CannonState::Aiming);
  if (_state != CannonState::Aiming) return;
  if (TrajectoryRenderer* preview = _trajectoryRenderer.Get()) preview->Show(PointOf(_barrelPivot), launchVelocity);
  if (CannonRotator* rotator = _cannonRotator.Get()) rotator->UpdateAimDirection(launchVelocity);
}

void CannonController::HandleFireRequested(Engine::Vector2 launchVelocity) {
  if (_state == CannonState::Aiming) Fire(launchVelocity);
}

void CannonController::HandleAimCancelled() {
  // Only the state goes back. Card, template and unit count stay, so the same load can be aimed
  // again.
  if (_state == CannonState::Aiming) SetState(CannonState::Loaded);
}

void CannonController::SetState(CannonState state) {
  // Stored before the side effects and the event, so a listener that asks CurrentState gets the
  // state it was told about.
  _state = state;
  CannonAimController* aim = _aimController.Get();
  TrajectoryRenderer* preview = _trajectoryRenderer.Get();
  CannonRotator* rotator = _cannonRotator.Get();
  switch (state) {
    case CannonState::Empty:
    case CannonState::Loaded:
      // Input is on for Loaded and off for Empty. Aiming does not touch it, so a running drag
      // continues and a bot-loaded cannon stays switched off.
      if (aim) aim->SetEnabled(state == CannonState::Loaded);
      if (preview) preview->Hide();
      if (rotator) rotator->ReturnToRest();
      break;
    case CannonState::Aiming:
      if (CannonBodyAnimator* body = _bodyAnimator.Get()) body->PlayAimStart();
      break;
    case CannonState::Fired:
      // The barrel keeps the angle it fired at until the next load or reset.
      if (aim) aim->SetEnabled(false);
      if (preview) preview->Hide();
      break;
  }
  _onStateChanged.Raise(state);
}

void CannonController::Fire(Engine::Vector2 launchVelocity) {
  // Leaving Aiming before anything spawns blocks a second fire request, and loads are refused
  // until the cannon is Empty again.
  SetState(CannonState::Fired);
  if (CannonBodyAnimator* body = _bodyAnimator.Get()) body->PlayShoot();

  const CannonConfig& config = Config();
  std::vector<Engine::Vector2> offsets = UnitSpreadCalculator::CalculateSpreadOffsets(
      launchVelocity, _unitCount, config.SpreadAngleDegrees(), config.SpreadForceVariance());
  // The template given directly comes first, then the loaded card's, then the debug one.
  Engine::PrefabRef prefab = _loadedPrefabOverride;
  if (!prefab) prefab = _loadedCard ? _loadedCard->UnitPrefab() : _debugUnitPrefab;

  for (size_t i = 0; i < offsets.size(); ++i) {
    // With an interval of 0.05 s, three units get delays of 0, 0.05 and 0.10 s; with an interval
    // of 0 all spawn in this loop. The snapshot carries everything taken from the load, so
    // clearing it does not change units still waiting.
    ShotUnit unit{static_cast<float>(i) * config.SpreadSpawnInterval(), launchVelocity, offsets[i], prefab,
                  _loadedCard, _loadedCardInstance, _unitOwner, _botHPPlus, _botAttackPlus};
    // Unit 0 exists before anyone hears of the shot; the others follow one interval apart.
    if (unit.Delay <= 0) SpawnUnit(unit);
    else StartSequence(SpawnUnitAfterDelay(std::move(unit)));
  }
  _onUnitsFired.Raise(_loadedCard, _unitCount);
  // The delay counts from firing, not from the last spawn. Units still waiting when it ends are
  // created anyway, as the reset clears the load but stops no sequence.
  StartSequence(ResetAfterDelay());
}

// Takes the unit by value so the suspended sequence owns it; the loop variable in Fire is gone by
// the time the wait ends.
Engine::Sequence CannonController::SpawnUnitAfterDelay(ShotUnit unit) {
  co_await Engine::WaitSeconds(unit.Delay);
  SpawnUnit(unit);
}

void CannonController::SpawnUnit(const ShotUnit& unit) {
  if (!unit.Prefab) {
    Engine::Log::Warning(CANNON_CONTROLLER_LOG, "No unit template to spawn.");
    return;
  }
  Engine::GameObject* go = Engine::Instantiate(unit.Prefab, PointOf(_muzzle), 0);
  if (!go) return;

  UnitAI* ai = go->GetComponent<UnitAI>();
  const UnitStats* stats = ai ? ai->Stats() : nullptr;
  if (ai) {
    ai->SetSourcePrefab(unit.Prefab);
    ai->SetOwner(unit.Owner);
    // Three cases: a card with an instance sets health and attack for its level, unless the hand
    // asks for prefab stats; a card without an instance leaves the template's stats; a cardless
    // unit gets the bot bonuses if ResolveBotOverride returns any.
    if (unit.Card && unit.CardInstance && !UsePrefabStatsForPlayer()) {
      int level = unit.CardInstance->Level();
      ai->SetCardOverrides(unit.Card->GetStatValue(STAT_HEALTH, level), unit.Card->GetStatValue(STAT_ATTACK, level));
    } else if (!unit.Card) {
      if (auto bonus = ResolveBotOverride(stats, unit.HPPlus, unit.AttackPlus)) ai->SetCardOverrides(bonus->HP, bonus->Damage);
    }
  }

  const CannonConfig& config = Config();
  LaunchedUnit* flight = go->GetOrAddComponent<LaunchedUnit>();
  flight->Initialize(unit.Velocity, unit.Offset, config.SpreadDuration(), &config, _groundLayer,
                     stats ? stats->MaxBounces() : -1);

  // The unit may outlive this cannon: the listener holds only what it needs.
  auto listener = std::make_shared<Engine::ListenerId>(0);
  UnitOwner owner = _unitOwner;
  *listener = flight->OnLanded().Add([listener, owner](LaunchedUnit& landed) {
    // The id is read through shared storage because Add returns it only after the lambda is built;
    // a plain copy would still hold 0.
    landed.OnLanded().Remove(*listener);
    if (UnitAI* landedAI = landed.GetComponent<UnitAI>()) {
      landedAI->SetOwner(owner);
      landedAI->Activate();
    }
  });
}

Engine::Sequence CannonController::ResetAfterDelay() {
  co_await Engine::WaitSeconds(Config().ResetDelay());
  ClearLoadedUnit();
  // With a debug template the cannon goes from Fired straight to Loaded, and no Empty event is
  // raised in between.
  if (_debugUnitPrefab) LoadDebugPrefab();
  else SetState(CannonState::Empty);
}

void CannonController::ClearLoadedUnit() {
  _loadedCard = nullptr;
  _loadedCardInstance.reset();
  _loadedPrefabOverride.reset();
  _unitCount = 0;
}

// Does not check the state as LoadPrefab does, because the reset calls it while the cannon is
// still Fired. It also leaves the aim input on, so the load can be dragged and fired by hand.
void CannonController::LoadDebugPrefab() {
  _loadedCard = nullptr;
  _loadedCardInstance.reset();
  _loadedPrefabOverride = _debugUnitPrefab;
  _unitCount = _debugUnitCount > 1 ? _debugUnitCount : 1;
  SetState(CannonState::Loaded);
}

bool CannonController::UsePrefabStatsForPlayer() const {
  const auto* hand = Engine::FindFirstObjectByType<Gameplay::IBattleHand>(true);
  // Without a battle hand the answer is false, so card values decide.
  return hand && hand->UsePrefabStatsForPlayer();
}

Engine::Vector2 CannonController::PointOf(const Engine::Handle<Engine::GameObject>& marker) const {
  if (const Engine::GameObject* go = marker.Get()) return go->GetTransform().Position();
  return GetTransform().Position();
}

const CannonConfig& CannonController::Config() const { return _config ? *_config : CannonConfig::Fallback(); }

}  // namespace Project::Combat
