#pragma once
// A decorative soldier that paces left and right around where it was put, pausing now
// and then and turning at the ends of its beat.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Project::Combat {

struct SoldierWanderSettings {
  float MoveSpeed = 1;
  float MinWalkTime = 1, MaxWalkTime = 3;
  float MinPauseTime = 0.5f, MaxPauseTime = 1.5f;
  float LeftBound = -3, RightBound = 3;  ///< Local x relative to the start.
};

class SoldierWander2D : public Engine::Component {
 public:
  explicit SoldierWander2D(const SoldierWanderSettings& settings = {}) : _s(settings) {}

  int Direction() const { return _direction; }
  bool IsPaused() const { return _isPaused; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Face(int direction);
  void Pause();
  void Walk(int direction);

  SoldierWanderSettings _s;
  Engine::Vector2 _startPosition;
  int _direction = 1;
  float _timer = 0;
  bool _isPaused = false;
  float _originalScaleX = 1;
};

}  // namespace Project::Combat
