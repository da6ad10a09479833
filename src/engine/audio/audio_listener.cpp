#include "engine/audio/audio_listener.h"

#include <vector>

#include "engine/core/game_object.h"

namespace Engine {

namespace {
// Enabled listeners in the order they were enabled; every source asks for the first each frame.
std::vector<Handle<AudioListener>>& EnabledListeners() {
  static std::vector<Handle<AudioListener>> listeners;
  return listeners;
}
}  // namespace

AudioListener* AudioListener::Current() {
  auto& listeners = EnabledListeners();
  for (const auto& h : listeners)
    if (AudioListener* l = h.Get()) return l;
  return nullptr;
}

Vector3 AudioListener::Position() const {
  const Transform& t = GetTransform();
  return Vector3(t.Position(), t.Z());
}

void AudioListener::OnEnable() { EnabledListeners().push_back(Handle<AudioListener>(this)); }

void AudioListener::OnDisable() { std::erase(EnabledListeners(), Handle<AudioListener>(this)); }

}  // namespace Engine
