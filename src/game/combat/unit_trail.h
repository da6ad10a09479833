#pragma once
// A fading streak behind a flying unit or projectile, made on first use and switched on
// at launch and off at landing; what was drawn fades over the trail's time.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Engine {
class TrailRenderer;
}

namespace Project::Combat {

struct UnitTrailSettings {
  Engine::Color StartColor{1, 1, 1, 0.6f};
  Engine::Color EndColor{1, 1, 1, 0};
  float WidthMultiplier = 0.5f;
  float TrailTime = 0.25f;
  float MinVertexDistance = 0.1f;
  std::string SortingLayerName = "Default";
  int SortingOrderOffset = -1;  ///< Relative to the unit's sprite.
};

class UnitTrail : public Engine::Component {
 public:
  explicit UnitTrail(const UnitTrailSettings& settings = {}) : _s(settings) {}
  UnitTrail(const UnitTrail& other) : Engine::Component(other), _s(other._s) {}

  void EnableTrail();
  void DisableTrail();
  Engine::TrailRenderer* Trail() const;

 private:
  void SetUp();

  UnitTrailSettings _s;
  Engine::Handle<Engine::TrailRenderer> _trail;
  bool _isSetUp = false;
};

}  // namespace Project::Combat
