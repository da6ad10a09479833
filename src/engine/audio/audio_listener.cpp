#include "engine/audio/audio_listener.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace Engine {

AudioListener* AudioListener::Current() {
  // Usually one listener exists; finding it once per frame per source is cheap next to mixing.
  static Handle<AudioListener> cached;
  if (AudioListener* l = cached.Get(); l && l->IsActiveAndEnabled()) return l;
  cached = Handle<AudioListener>(World::Current().FindFirstObjectByType<AudioListener>());
  return cached.Get();
}

Vector3 AudioListener::Position() const {
  const Transform& t = GetTransform();
  return Vector3(t.Position(), t.Z());
}

}  // namespace Engine
