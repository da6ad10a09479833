#pragma once
// Scenes registered by name with a function that assembles them. Loads are
// deferred to the end of the frame; objects kept across loads survive them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace Engine {

class SceneManager {
 public:
  using Builder = std::function<void()>;

  /// Registers (or replaces) a scene's assembly function.
  static void Register(const std::string& name, Builder builder);
  static bool HasScene(std::string_view name);
  static std::vector<std::string> SceneNames();

  /// Requests a load at the end of this frame. Unknown names log an error and do nothing.
  /// Returns whether the request was accepted.
  static bool LoadScene(const std::string& name);
  /// Requests a reload of the active scene.
  static bool ReloadScene();
  /// Loads now: destroys the scene's objects, assembles the new one, raises OnSceneLoaded.
  /// For start-up and tests; game code uses LoadScene.
  static bool LoadSceneImmediate(const std::string& name);
  static const std::string& ActiveSceneName();
  static bool IsLoadPending();

  /// Raised after every load, with the scene's name.
  static Event<const std::string&>& OnSceneLoaded();

  /// Frame loop plumbing: runs a pending load.
  static void ProcessPendingLoad();
  /// Forgets the active scene and any pending load (World::Reset does this).
  static void ResetState();
};

}  // namespace Engine
