/*
 * Keeps the registered scenes and a single load request in one static state. LoadScene and
 * ReloadScene merely record a name; ProcessPendingLoad later takes it and passes it to
 * LoadSceneImmediate, which clears the old scene's objects, runs the builder and raises the event.
 */
#include "engine/core/scene_manager.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace Engine {
namespace {
struct SceneState {
  // The transparent comparator lets HasScene search with a string_view without building a string.
  // The map's order also makes SceneNames come out sorted.
  std::map<std::string, SceneManager::Builder, std::less<>> Scenes;
  std::string Active;
  std::string Pending;
  bool HasPending = false;
  bool Loading = false;
};
SceneState& SceneGlobals() {
  static SceneState s;
  return s;
}
}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) { SceneGlobals().Scenes[name] = std::move(builder); }

bool SceneManager::HasScene(std::string_view name) { return SceneGlobals().Scenes.find(name) != SceneGlobals().Scenes.end(); }

std::vector<std::string> SceneManager::SceneNames() {
  std::vector<std::string> out;
  for (auto& [n, b] : SceneGlobals().Scenes) out.push_back(n);
  return out;
}

bool SceneManager::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    Log::Error("SceneManager", "No scene named \"" + name + "\" is registered.");
    return false;
  }
  // There is one slot, so the last request wins: asking for A and then B in one frame loads only
  // B.
  SceneGlobals().Pending = name;
  SceneGlobals().HasPending = true;
  return true;
}

bool SceneManager::ReloadScene() {
  if (SceneGlobals().Active.empty()) {
    Log::Error("SceneManager", "No scene is loaded, nothing to reload.");
    return false;
  }
  return LoadScene(SceneGlobals().Active);
}

bool SceneManager::LoadSceneImmediate(const std::string& name) {
  SceneState& s = SceneGlobals();
  auto it = s.Scenes.find(name);
  if (it == s.Scenes.end()) {
    Log::Error("SceneManager", "No scene named \"" + name + "\" is registered.");
    return false;
  }
  // Set while a builder runs. A load requested from inside it is queued, since running it now
  // would destroy the half-built scene.
  if (s.Loading) {
    Log::Warning("SceneManager", "A scene is already loading; \"" + name + "\" is queued.");
    return LoadScene(name);
  }
  s.Loading = true;
  World::Current().DestroySceneObjects();
  // Set before the builder runs, so ActiveSceneName already gives the new name during assembly.
  s.Active = name;
  Builder builder = it->second;  // the builder may register scenes
  builder();
  // Cleared before the event, so a listener that loads immediately is not turned away into the
  // queue.
  s.Loading = false;
  OnSceneLoaded().Raise(name);
  return true;
}

const std::string& SceneManager::ActiveSceneName() { return SceneGlobals().Active; }
bool SceneManager::IsLoadPending() { return SceneGlobals().HasPending; }

Event<const std::string&>& SceneManager::OnSceneLoaded() {
  static Event<const std::string&> e;
  return e;
}

void SceneManager::ProcessPendingLoad() {
  SceneState& s = SceneGlobals();
  if (!s.HasPending) return;
  // Cleared before loading, so a request made by the builder or a listener stays pending for the
  // next call.
  s.HasPending = false;
  // A copy, because such a request overwrites Pending while the name is still in use by reference.
  std::string name = s.Pending;
  LoadSceneImmediate(name);
}

void SceneManager::ResetState() {
  // Registered scenes are kept; only the load state is forgotten.
  SceneGlobals().Active.clear();
  SceneGlobals().Pending.clear();
  SceneGlobals().HasPending = false;
  SceneGlobals().Loading = false;
}

}  // namespace Engine
