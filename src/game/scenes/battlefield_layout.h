#pragma once
// Where everything stands on a battlefield: castles, Kings, grids, cannons, gates and
// the camera's framing. The player's side is toward negative x; the enemy's side is
// its mirror image. Designers tune these in data/battlefield.json.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/store/config_database.h"

namespace Project::Scenes {

struct GateLayout {
  float _x = 0;
  float _y = 3;
  float _height = 3;        ///< World units of the trigger band.
  std::string _operation = "Multiply";  ///< "Multiply" or "Sum".
  int _value = 2;
  ENGINE_JSON_RECORD(GateLayout, ENGINE_RANGE(_x, -500, 500), ENGINE_RANGE(_y, -50, 100),
                     ENGINE_RANGE(_height, 0.1, 100), (_operation), ENGINE_RANGE(_value, 0, 20));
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
                       ENGINE_RANGE(_cameraMaxZoom, 0.5, 100), ENGINE_OPTIONAL(_background));
  void CheckRelations(Engine::Json::ReadContext& ctx) const {
    Engine::Json::CheckNotBelow(ctx, "_cameraMaxX", _cameraMaxX, "_cameraMinX", _cameraMinX);
    Engine::Json::CheckNotBelow(ctx, "_cameraMaxZoom", _cameraMaxZoom, "_cameraMinZoom", _cameraMinZoom);
  }

  /// The layout of that name, else the first loaded one, else the built-in defaults.
  static const BattlefieldLayout& Get(const std::string& name);
};

}  // namespace Project::Scenes
