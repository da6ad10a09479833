/*
 * Supplies cannon tuning from the config database or from a built-in record, and compares a
 * record's gravity with that of the physics world.
 */
#include "game/combat/cannon_config.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/physics/physics2d.h"

namespace Project::Combat {

namespace {
constexpr float GRAVITY_TOLERANCE = 1e-3f;
}

const CannonConfig* CannonConfig::Default() { return Engine::Config::Require<CannonConfig>(DEFAULT_NAME); }

const CannonConfig& CannonConfig::Fallback() {
  static const CannonConfig fallback;
  return fallback;
}

bool CannonConfig::CheckGravityMatchesPhysics() const {
  float physics = Engine::Physics2D::Gravity().y;
  // The tolerance is absolute: -9.81 against -9.8105 differs by 0.0005 and passes, while -9.81
  // against -9.8 differs by 0.01 and warns.
  if (std::fabs(physics - _gravity) <= GRAVITY_TOLERANCE) return true;
  Engine::Log::Warning("CannonConfig",
                       Engine::StrFormat("Gravity {0} differs from the physics gravity {1}: the trajectory preview "
                                         "will not match the flight.",
                                         _gravity, physics));
  return false;
}

}  // namespace Project::Combat
