/*
 * Restores the static settings and flags except _hasWindow, so IsHeadless() keeps its answer.
 */
#include "engine/platform/application.h"

namespace Engine {

void Application::ResetSettings() {
  _targetFrameRate = DEFAULT_FRAME_RATE;
  _sleepTimeout = SYSTEM_SETTING;
  _quitRequested = false;
  _paused = false;
}

}  // namespace Engine
