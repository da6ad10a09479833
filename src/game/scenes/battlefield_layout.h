#pragma once
// Where everything stands on a battlefield: castles, Kings, grids, cannons, gates, hazards,
// castle doors and the camera's framing. The player's side is toward negative x; the enemy's side is
// its mirror image. Designers tune these in data/battlefield.json.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/store/config_database.h"
#include "game/combat/gate_movement.h"

namespace Project::Scenes {

struct GateLayout {
  float _x = 0;
  float _y = 3;
  float _height = 3;        ///< World units of the trigger band.
  std::string _operation = "Multiply";  ///< "Multiply" or "Sum".
  int _value = 2;
  bool _moves = false;                         ///< Travels back and forth as Movement says.
  Combat::GateMovementSettings _movement;
  ENGINE_JSON_RECORD(GateLayout, (_x), (_y), (_height), (_operation), (_value), (_moves), (_movement));
};

/// A death gate (kills units flying through it) or a death zone (kills anything with hit
/// points that enters it), placed at x on the player's side and mirrored when Mirrored is set.
struct HazardLayout {
  std::string _kind = "DeathGate";  ///< "DeathGate" or "DeathZone".
  float _x = 0;
  float _y = 8;                     ///< Centre of the band.
  float _width = 0.6f;
  float _height = 2;
  bool _mirrored = false;           ///< A second one at -x.
  bool _moves = false;
  Combat::GateMovementSettings _movement;
  ENGINE_JSON_RECORD(HazardLayout, (_kind), (_x), (_y), (_width), (_height), (_mirrored), (_moves), (_movement));
};

/// Each castle's door, which lifts enemy walkers that reach it onto the castle roof.
struct CastleDoorLayout {
  bool _enabled = false;
  float _doorX = 10.2f;      ///< Distance of the door's centre from the middle of the field.
  float _doorWidth = 0.3f;
  float _doorHeight = 1.2f;
  float _roofWidth = 1.6f;   ///< The roof walkers land on, centred on the castle.
  float _roofHeight = 2.5f;  ///< Height of its top above the ground.
  float _cooldown = 1;       ///< Seconds before the same walker is lifted again.
  ENGINE_JSON_RECORD(CastleDoorLayout, (_enabled), (_doorX), (_doorWidth), (_doorHeight), (_roofWidth), (_roofHeight),
                     (_cooldown));
};

class BattlefieldLayout {
 public:
  float _castleX = 12;       ///< Centre of the player's castle is at -castleX.
  float _kingX = 10.5f;      ///< The player's King stands at -kingX.
  float _gridStartX = 9.5f;  ///< The player's grid runs from -gridStartX toward the middle.
  int _gridWidth = 5;
  int _gridHeight = 2;
  float _cellSize = 1;
  float _cannonX = 3.8f;     ///< The player's cannon stands at -cannonX.
  std::vector<GateLayout> _gates;
  std::vector<HazardLayout> _hazards;
  CastleDoorLayout _castleDoor;
  float _groundWidth = 80;
  float _cameraSize = 8.5f;
  float _cameraY = 5;
  float _cameraMinX = -8;
  float _cameraMaxX = 8;
  float _cameraMinZoom = 5;
  float _cameraMaxZoom = 13;
  std::string _background = "Sky";
  ENGINE_CONFIG_RECORD(BattlefieldLayout, "BattlefieldLayout", (_castleX), (_kingX), (_gridStartX), (_gridWidth),
                       (_gridHeight), (_cellSize), (_cannonX), (_gates), (_groundWidth), (_cameraSize), (_cameraY),
                       (_cameraMinX), (_cameraMaxX), (_cameraMinZoom), (_cameraMaxZoom), ENGINE_OPTIONAL(_background),
                       ENGINE_OPTIONAL(_hazards), ENGINE_OPTIONAL(_castleDoor));

  /// The layout of that name, else the first loaded one, else the built-in defaults.
  static const BattlefieldLayout& Get(const std::string& name);
};

}  // namespace Project::Scenes
