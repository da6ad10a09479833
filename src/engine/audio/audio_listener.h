#pragma once
// The ears of the scene, usually on the camera's object. Positional sources are
// heard by distance from the listener's world position (its z included).
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Engine {

class AudioListener : public Component {
 public:
  /// The first enabled listener, or null (positional sources are then heard at full volume).
  static AudioListener* Current();
  /// World position with the transform's depth as z.
  Vector3 Position() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
