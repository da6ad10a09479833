#pragma once
// The designer record behind one unit template (type "UnitTemplate" in
// data/unit_templates.json): which stats it fights with, its side and King role when it
// stands in the scene, its ground-behaviour settings, the kind that changes its ground
// rules (with that kind's values) and its placeholder look.
#include <cstdint>

#include "engine/core/math.h"
#include "engine/store/config_ref.h"
#include "game/combat/archer_unit.h"
#include "game/combat/bomber_unit.h"
#include "game/combat/goblin_unit.h"
#include "game/combat/machine_gunner_unit.h"
#include "game/combat/rocket_launcher_unit.h"
#include "game/combat/wizard_unit.h"
#include "game/combat/unit_stats.h"
#include "game/core/unit_owner.h"

namespace Project::Combat {

/// Outline of the generated placeholder sprite.
enum class UnitShape : int32_t { Round = 0, Block = 1, Slim = 2, Crowned = 3 };
ENGINE_JSON_ENUM(UnitShape, Round, Block, Slim, Crowned);

/// The kind component a template carries beside its ground behaviour, if any.
enum class UnitKindName : int32_t { None = 0, Bomber, Goblin, Assassin, Archer, MachineGunner, RocketLauncher, Wizard };
ENGINE_JSON_ENUM(UnitKindName, None, Bomber, Goblin, Assassin, Archer, MachineGunner, RocketLauncher, Wizard);

class UnitTemplateData {
 public:
  const UnitStats* Stats() const { return _stats.Get(); }
  const std::string& StatsName() const { return _stats.Name(); }
  UnitOwner Owner() const { return _owner; }
  /// The template is a side's King: it carries KingTarget and activates where it stands.
  bool IsKing() const { return _king; }
  bool ActivateOnStart() const { return _activateOnStart || _king; }
  float GetUpDelay() const { return _getUpDelay; }
  float SeparationStrength() const { return _separationStrength; }
  float FriendlySeparationStrength() const { return _friendlySeparationStrength; }
  int SeparationNeighbours() const { return _separationNeighbours; }
  float WalkColliderHeight() const { return _walkColliderHeight; }
  float DeathDelay() const { return _deathDelay; }
  /// Width and height of the flight collider and the sprite, world units; the feet at the origin.
  Engine::Vector2 BodySize() const { return _bodySize; }
  UnitShape Shape() const { return _shape; }
  const Engine::Color& Color() const { return _color; }
  UnitKindName Kind() const { return _kind; }
  const BomberSettings& Bomber() const { return _bomber; }
  const GoblinSettings& Goblin() const { return _goblin; }
  const ArcherSettings& Archer() const { return _archer; }
  const MachineGunnerSettings& MachineGunner() const { return _machineGunner; }
  const RocketLauncherSettings& RocketLauncher() const { return _rocketLauncher; }
  const WizardSettings& Wizard() const { return _wizard; }

 private:
  Engine::ConfigRef<UnitStats> _stats;
  UnitOwner _owner = UnitOwner::Player;
  bool _king = false;
  bool _activateOnStart = false;
  float _getUpDelay = 0;
  float _separationStrength = 8;
  float _friendlySeparationStrength = 3;
  int _separationNeighbours = 8;
  float _walkColliderHeight = 0.1f;
  float _deathDelay = 0.5f;
  Engine::Vector2 _bodySize{0.3f, 0.36f};
  UnitShape _shape = UnitShape::Round;
  Engine::Color _color = Engine::Color::White();
  UnitKindName _kind = UnitKindName::None;
  BomberSettings _bomber;
  GoblinSettings _goblin;
  ArcherSettings _archer;
  MachineGunnerSettings _machineGunner;
  RocketLauncherSettings _rocketLauncher;
  WizardSettings _wizard;

 public:
  // The body size is both the flight collider and the painted figure: bounded by what the
  // physics engine simulates well and what the art can paint in a moment.
  ENGINE_CONFIG_RECORD(UnitTemplateData, "UnitTemplate", _stats, ENGINE_OPTIONAL(_owner), ENGINE_OPTIONAL(_king),
                       ENGINE_OPTIONAL(_activateOnStart), ENGINE_RANGE(_getUpDelay, 0, 10),
                       ENGINE_RANGE(_separationStrength, 0, 100), ENGINE_RANGE(_friendlySeparationStrength, 0, 100),
                       ENGINE_RANGE(_separationNeighbours, 0, 64),
                       ENGINE_RANGE(_walkColliderHeight, 0.01, 5), ENGINE_RANGE(_deathDelay, 0, 10),
                       ENGINE_RANGE(_bodySize, 0.05, 5), ENGINE_OPTIONAL(_shape), ENGINE_RANGE(_color, 0, 1),
                       ENGINE_OPTIONAL(_kind), ENGINE_OPTIONAL(_bomber), ENGINE_OPTIONAL(_goblin),
                       ENGINE_OPTIONAL(_archer), ENGINE_OPTIONAL(_machineGunner), ENGINE_OPTIONAL(_rocketLauncher),
                       ENGINE_OPTIONAL(_wizard));
};

}  // namespace Project::Combat
