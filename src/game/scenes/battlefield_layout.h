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
  ENGINE_JSON_RECORD(GateLayout, ENGINE_RANGE(_x, -500, 500), ENGINE_RANGE(_y, -50, 100),
                     ENGINE_RANGE(_height, 0.1, 100), (_operation), ENGINE_RANGE(_value, 0, 20), (_moves), (_movement));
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
  ENGINE_JSON_RECORD(HazardLayout, (_kind), ENGINE_RANGE(_x, -500, 500), ENGINE_RANGE(_y, -50, 100),
                     ENGINE_RANGE(_width, 0.05, 100), ENGINE_RANGE(_height, 0.05, 100), (_mirrored), (_moves),
                     (_movement));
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
  ENGINE_JSON_RECORD(CastleDoorLayout, (_enabled), ENGINE_RANGE(_doorX, 0, 500), ENGINE_RANGE(_doorWidth, 0.05, 10),
                     ENGINE_RANGE(_doorHeight, 0.05, 20), ENGINE_RANGE(_roofWidth, 0.1, 20),
                     ENGINE_RANGE(_roofHeight, 0.1, 50), ENGINE_RANGE(_cooldown, 0, 60));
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
  ENGINE_CONFIG_RECORD(BattlefieldLayout, "BattlefieldLayout", ENGINE_RANGE(_castleX, 0, 500),
                       ENGINE_RANGE(_kingX, 0, 500), ENGINE_RANGE(_gridStartX, 0, 500), ENGINE_RANGE(_gridWidth, 1, 20),
                       ENGINE_RANGE(_gridHeight, 1, 10), ENGINE_RANGE(_cellSize, 0.1, 10), ENGINE_RANGE(_cannonX, 0, 500),
                       (_gates), ENGINE_RANGE(_groundWidth, 10, 1000), ENGINE_RANGE(_cameraSize, 1, 100),
                       ENGINE_RANGE(_cameraY, -50, 100), ENGINE_RANGE(_cameraMinX, -500, 500),
                       ENGINE_RANGE(_cameraMaxX, -500, 500), ENGINE_RANGE(_cameraMinZoom, 0.5, 100),
                       ENGINE_RANGE(_cameraMaxZoom, 0.5, 100), ENGINE_OPTIONAL(_background),
                       ENGINE_OPTIONAL(_hazards), ENGINE_OPTIONAL(_castleDoor));
  void CheckRelations(Engine::Json::ReadContext& ctx) const {
    Engine::Json::CheckNotBelow(ctx, "_cameraMaxX", _cameraMaxX, "_cameraMinX", _cameraMinX);
    Engine::Json::CheckNotBelow(ctx, "_cameraMaxZoom", _cameraMaxZoom, "_cameraMinZoom", _cameraMinZoom);
  }

  /// The layout of that name, else the first loaded one, else the built-in defaults.
  static const BattlefieldLayout& Get(const std::string& name);
};

}  // namespace Project::Scenes
