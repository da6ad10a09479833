#pragma once
// The physics layers of a battle and which of them collide. Scenes call Setup once
// before they build their objects; it is cheap and idempotent.
namespace Project::Combat {

class GameLayers {
 public:
  // The engine's default names put these layers at these indices already.
  static constexpr int DEFAULT = 0;
  static constexpr int GROUND = 1;
  static constexpr int UNIT = 2;
  static constexpr int OBSTACLE = 3;
  static constexpr int COIN = 4;
  // 5 to 7 stay free for the engine's own names (5 is "UI").
  static constexpr int PROJECTILE = 8;
  static constexpr int MAGIC_BALL = 9;

  static constexpr const char* DEFAULT_NAME = "Default";
  static constexpr const char* GROUND_NAME = "Ground";
  static constexpr const char* UNIT_NAME = "Unit";
  static constexpr const char* OBSTACLE_NAME = "Obstacle";
  static constexpr const char* COIN_NAME = "Coin";
  static constexpr const char* PROJECTILE_NAME = "Projectile";
  static constexpr const char* MAGIC_BALL_NAME = "MagicBall";

  /// Names the layers and sets the matrix: walking units pass through each other, coins
  /// touch only the ground, projectiles never meet each other nor walkers (they look for the
  /// walkers in their way themselves) and a magic ball's bouncing body
  /// never meets units (its trigger finds them); every other pair collides.
  static void Setup();

  /// Layer masks the unit templates, cannons and gates hand out.
  static int GroundMask() { return 1 << GROUND; }
  static int ObstacleMask() { return 1 << OBSTACLE; }
};

}  // namespace Project::Combat
