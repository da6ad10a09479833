#pragma once
// The look of a defense's strike: an arrow lobbed from the top of the building onto what it
// hit. The strike itself is instant, so the arrow is only its picture: without it a
// tower's hits show only on the victim, and a player cannot tell whether a tower shoots.
#include <string>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "game/building/building_part.h"

namespace Project::Building {

struct TowerShotLookSettings {
  Engine::SpriteRef ArrowSprite;   ///< Nothing is shown without one.
  Engine::Vector2 LaunchOffset{0, 0.4f};  ///< From the building's centre, in world units.
  float FlightTime = 0.22f;       ///< Seconds from the tower to the target.
  /// Height of the lob above the straight line: a walker beside the tower is shot at over its
  /// wall, not through it, and a shot at point-blank range still shows.
  float ArcHeight = 0.5f;
  float ArrowScale = 1;
  std::string SortingLayer;        ///< Empty: the default layer.
  int SortingOrder = 0;
};

class TowerShotLook : public BuildingPart {
 public:
  explicit TowerShotLook(TowerShotLookSettings settings = {}) : _s(std::move(settings)) {}
  TowerShotLook(const TowerShotLook& other) : BuildingPart(other), _s(other._s) {}

  void OnBuildingAttacked(PlacedBuilding& building, Engine::Vector2 targetPosition) override;

  /// The name of each arrow object, for tests and the scene view.
  static constexpr const char* ARROW_NAME = "TowerShot";

 private:
  TowerShotLookSettings _s;
};

}  // namespace Project::Building
