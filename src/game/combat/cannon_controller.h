#pragma once
// One side's cannon: holds at most one loaded unit kind and passes through Empty,
// Loaded, Aiming and Fired. The player's cannon is loaded from an attack card and
// aimed by dragging; the bot's is loaded with a unit template and fired with a
// computed velocity. A shot creates a fan of units at the muzzle, one every spawn
// interval, and the cannon empties itself a fixed delay after firing.
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/sequence.h"
#include "game/core/cannon_state.h"
#include "game/core/unit_owner.h"
#include "game/match/match_collaborators.h"
#include "game/meta/card_instance.h"

namespace Project::Meta {
class CardData;
}

namespace Project::Combat {

class CannonAimController;
class CannonBodyAnimator;
class CannonConfig;
class CannonRotator;
class TrajectoryRenderer;

struct CannonControllerSettings {
  const CannonConfig* Config = nullptr;               ///< Default tuning (with a warning) when unset.
  Engine::Handle<CannonAimController> AimController;  ///< Drag input; the bot's cannon may have one too.
  Engine::Handle<TrajectoryRenderer> Trajectory;      ///< Dotted arc preview.
  Engine::Handle<CannonRotator> Rotator;              ///< Barrel that turns toward the aim.
  Engine::Handle<CannonBodyAnimator> BodyAnimator;    ///< Shoot animation and the three sounds.
  Engine::Handle<Engine::GameObject> BarrelPivot;     ///< Where the preview starts; the cannon itself when unset.
  Engine::Handle<Engine::GameObject> Muzzle;          ///< Where units appear; the cannon itself when unset.
  int GroundLayer = 0;                                ///< Mask of what counts as ground for landing.
  int DefaultUnitCount = 1;                           ///< Units per shot when neither card nor template says.
  UnitOwner Owner = UnitOwner::Player;                ///< Side of every unit fired.
  Engine::PrefabRef DebugUnitPrefab;                  ///< Development aid: loaded at start and after each shot.
  int DebugUnitCount = 3;                             ///< Units per shot of that template (at least 1).
};

class CannonController : public Gameplay::ICannon {
 public:
  explicit CannonController(const CannonControllerSettings& settings = {});
  /// Scene assembly: replaces the references and values (listening follows the aim controller).
  void SetSettings(const CannonControllerSettings& settings);

  /// Loads a card's unit kind; ignored unless Empty and a card is given. The instance gives the
  /// level (level 1 without one) and is copied.
  void LoadUnit(const Meta::CardData* cardData, const Meta::CardInstance* cardInstance);
  /// The bot's load of a template: ignored unless Empty. unitCount <= 0 takes the template's
  /// UnitCount, else the default. Switches this cannon's aim input off.
  void LoadPrefab(const Engine::PrefabRef& unitPrefab, int unitCount);
  /// Bonuses added to the stats of cardless units when at least one is above 0.
  void SetBotStatBonuses(float hpPlus, float attackPlus);

  /// The bot's visible aim: behaves exactly like an aim update.
  void SimulateAim(Engine::Vector2 launchVelocity);
  /// The bot's shot: Loaded goes to Aiming first, Aiming fires; Empty and Fired ignore it.
  void FireDirectly(Engine::Vector2 launchVelocity);
  /// Cancels units not yet created and the pending reset, clears the load and sets Empty.
  void ForceReset() override;

  Combat::CannonState CurrentState() const override { return _state; }
  /// The loaded card, or null (bot and development loads have none).
  const Meta::CardData* LoadedCard() const { return _loadedCard; }
  const Engine::PrefabRef& LoadedPrefabOverride() const { return _loadedPrefabOverride; }
  /// Units the next shot fires; 0 while nothing is loaded.
  int UnitCount() const { return _unitCount; }
  UnitOwner Owner() const { return _unitOwner; }
  float BotHPPlus() const { return _botHPPlus; }
  float BotAttackPlus() const { return _botAttackPlus; }

  /// Raised after every state change with the new state, also when it did not change.
  Engine::Event<CannonState>& OnStateChanged() { return _onStateChanged; }
  /// Raised once per shot after unit 0 exists: (loaded card or null, units in the shot).
  Engine::Event<const Meta::CardData*, int>& OnUnitsFired() { return _onUnitsFired; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// What one unit of a shot needs, fixed at the moment of firing.
  struct ShotUnit {
    float Delay = 0;
    Engine::Vector2 Velocity;
    Engine::Vector2 Offset;
    Engine::PrefabRef Prefab;
    const Meta::CardData* Card = nullptr;
    std::optional<Meta::CardInstance> CardInstance;
    UnitOwner Owner = UnitOwner::Player;
    float HPPlus = 0;
    float AttackPlus = 0;
  };

  void SetState(CannonState state);
  void Fire(Engine::Vector2 launchVelocity);
  void HandleAimUpdated(Engine::Vector2 launchVelocity);
  void HandleFireRequested(Engine::Vector2 launchVelocity);
  void HandleAimCancelled();
  void Subscribe();
  void Unsubscribe();
  void ClearLoadedUnit();
  void LoadDebugPrefab();
  bool UsePrefabStatsForPlayer() const;
  void SpawnUnit(const ShotUnit& unit);
  Engine::Sequence SpawnUnitAfterDelay(ShotUnit unit);
  Engine::Sequence ResetAfterDelay();
  Engine::Vector2 PointOf(const Engine::Handle<Engine::GameObject>& marker) const;
  const CannonConfig& Config() const;

  const CannonConfig* _config = nullptr;
  Engine::Handle<CannonAimController> _aimController;
  Engine::Handle<TrajectoryRenderer> _trajectoryRenderer;
  Engine::Handle<CannonRotator> _cannonRotator;
  Engine::Handle<CannonBodyAnimator> _bodyAnimator;
  Engine::Handle<Engine::GameObject> _barrelPivot;
  Engine::Handle<Engine::GameObject> _muzzle;
  int _groundLayer = 0;
  int _defaultUnitCount = 1;
  UnitOwner _unitOwner = UnitOwner::Player;
  Engine::PrefabRef _debugUnitPrefab;
  int _debugUnitCount = 3;

  CannonState _state = CannonState::Empty;
  const Meta::CardData* _loadedCard = nullptr;
  std::optional<Meta::CardInstance> _loadedCardInstance;
  Engine::PrefabRef _loadedPrefabOverride;
  int _unitCount = 0;
  float _botHPPlus = 0;
  float _botAttackPlus = 0;
  Engine::Handle<CannonAimController> _subscribedTo;

  Engine::Event<CannonState> _onStateChanged;
  Engine::Event<const Meta::CardData*, int> _onUnitsFired;
};

}  // namespace Project::Combat
