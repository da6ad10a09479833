#pragma once
// The settings applied once when the game starts: the frame rate the window loop paces
// itself to and a screen that never dims during play. Survives scene loads; a second
// instance removes its own object and leaves the first one's settings in place.
#include "engine/core/component.h"
#include "engine/core/single_instance.h"

namespace Project {

class AppSettings : public Engine::Component, public Engine::SingleInstance<AppSettings> {
 public:
  static constexpr const char* INSTANCE_OBJECT_NAME = "[AppSettings]";
  static constexpr bool PERSISTENT = true;

  explicit AppSettings(int targetFrameRate = 60) : _targetFrameRate(targetFrameRate) {}

  /// "Target frame rate. 60 = smooth without draining battery."
  int TargetFrameRate() const { return _targetFrameRate; }

 protected:
  void Awake() override;
  void OnDestroy() override { ReleaseInstance(); }

 private:
  int _targetFrameRate;
};

}  // namespace Project
