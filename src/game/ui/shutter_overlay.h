#pragma once
// The shutters' own canvas above everything else in a scene: an upper and a lower
// frame of iron-bound planks, the emblem riding on the lower one, and the
// ShutterController that moves them. Starts open (frames hidden).
#include "engine/core/object.h"

namespace Project::UI {

class ShutterController;

/// Builds the overlay into the current scene and returns its controller.
Engine::Handle<ShutterController> BuildShutterOverlay(bool enableDebugLogs = false);

}  // namespace Project::UI
