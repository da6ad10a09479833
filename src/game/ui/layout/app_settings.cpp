/*
 * Awake applies the frame rate and sleep timeout only when this instance wins the single-instance
 * claim.
 */
#include "game/ui/layout/app_settings.h"

#include "engine/platform/application.h"

namespace Project {

void AppSettings::Awake() {
  if (!ClaimInstance()) return;
  Engine::Application::SetTargetFrameRate(_targetFrameRate);
  Engine::Application::SetSleepTimeout(Engine::Application::NEVER_SLEEP);
}

}  // namespace Project
