/*
 * Paces an object to and fro around its starting place. Start picks a random direction, then
 * Update alternates between walking and resting on one shared timer. All positions are local, so
 * the beat moves along with a parent.
 */
#include "game/combat/soldier_wander_2d.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace Project::Combat {

void SoldierWander2D::Start() {
  _startPosition = GetTransform().LocalPosition();
  // The size without its sign, since Face uses the sign of x to turn the sprite.
  _originalScaleX = std::fabs(GetTransform().LocalScale().x);
  Walk(Engine::Random::Cosmetic().Range(0, 2) == 0 ? 1 : -1);
}

void SoldierWander2D::Face(int direction) {
  _direction = direction;
  Engine::Vector2 scale = GetTransform().LocalScale();
  GetTransform().SetLocalScale({_originalScaleX * static_cast<float>(direction), scale.y});
}

void SoldierWander2D::Walk(int direction) {
  _isPaused = false;
  Face(direction);
  _timer = Engine::Random::Cosmetic().Range(_s.MinWalkTime, _s.MaxWalkTime);
}

void SoldierWander2D::Pause() {
  _isPaused = true;
  _timer = Engine::Random::Cosmetic().Range(_s.MinPauseTime, _s.MaxPauseTime);
}

void SoldierWander2D::Update() {
  const float dt = Engine::Time::DeltaTime();
  _timer -= dt;
  Engine::Transform& t = GetTransform();
  if (!_isPaused) {
    Engine::Vector2 p = t.LocalPosition();
    float left = _startPosition.x + _s.LeftBound, right = _startPosition.x + _s.RightBound;
    // The clamp makes a long frame stop exactly on the bound, which the next test relies on.
    float x = Engine::Mathf::Clamp(p.x + static_cast<float>(_direction) * _s.MoveSpeed * dt, left, right);
    t.SetLocalPosition({x, p.y});
    if (x <= left || x >= right) {
      // At the end of the beat: about turn, then a rest.
      Face(x <= left ? 1 : -1);
      Pause();
    } else if (_timer <= 0) {
      Pause();
    }
    return;
  }
  if (_timer > 0) return;
  float span = _s.RightBound - _s.LeftBound;
  // Position as a share of the beat: with bounds -2 and 2, standing 1.5 left of the start gives
  // 0.5 / 4 = 0.125, below 0.2, so the walk goes right.
  float along = span != 0 ? (t.LocalPosition().x - _startPosition.x - _s.LeftBound) / span : 0.f;
  int direction;
  if (span == 0 || along < 0.2f) direction = 1;
  else if (along > 0.8f) direction = -1;
  else direction = Engine::Random::Cosmetic().Range(0, 2) == 0 ? 1 : -1;
  Walk(direction);
}

}  // namespace Project::Combat
