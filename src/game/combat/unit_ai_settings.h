#pragma once
// What designers set on each unit template's ground behaviour; defaults in place.
namespace Project::Combat {

/// Designer settings of a unit template.
struct UnitAISettings {
  bool ActivateOnStart = false;         ///< Activate at start (units placed in the scene, Kings).
  float GetUpDelay = 0;                 ///< Seconds between activation and walking.
  float SeparationStrength = 8;         ///< Push between overlapping units of opposite sides.
  float FriendlySeparationStrength = 3; ///< Push between attacking units of one side; 0 disables it.
  int SeparationNeighbours = 8;         ///< How many of the nearest overlapping bodies push; 0: none.
  float WalkColliderHeight = 0.1f;      ///< Height of the box collider while walking.
  int GroundLayer = 0;                  ///< Mask of what counts as ground for the landing-on-a-building test.
  int ObstacleLayer = 0;                ///< Mask of what counts as a building for that test.
  float DeathDelay = 0.5f;              ///< Seconds between death and removal of a walking unit.
};

}  // namespace Project::Combat
