#pragma once
// Opens a battle scene's shutters when the battle was entered through matchmaking: the
// screen starts covered, holds a moment on the closed frames, then they part. A battle
// loaded any other way (directly, or reloaded) leaves its shutters as they are.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/tween/easing.h"

namespace Project::UI {

class ShutterController;

struct ShutterOpenerSettings {
  Engine::Handle<ShutterController> Shutters;
  float OpenDuration = 0.5f;  ///< Seconds for the shutters to open.
  float OpenDelay = 0.3f;     ///< Seconds held on the closed shutters first.
  Engine::Ease OpenEase = Engine::Ease::OutQuad;
  bool EnableDebugLogs = false;
};

class MatchmakingShutterOpener : public Engine::Component {
 public:
  explicit MatchmakingShutterOpener(const ShutterOpenerSettings& settings = {}) : _settings(settings) {}

 protected:
  void Start() override;

 private:
  Engine::Sequence Run();

  ShutterOpenerSettings _settings;
};

/// The main menu's side of the way back from a battle: when the battle left behind closed
/// shutters (ShutterController::NextSceneStartsClosed), the menu starts covered and opens them.
class ReturnShutterOpener : public Engine::Component {
 public:
  explicit ReturnShutterOpener(const ShutterOpenerSettings& settings = {}) : _settings(settings) {}

 protected:
  void Start() override;

 private:
  ShutterOpenerSettings _settings;
};

}  // namespace Project::UI
