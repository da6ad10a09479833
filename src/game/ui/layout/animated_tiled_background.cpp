#include "game/ui/layout/animated_tiled_background.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/raw_image.h"

namespace Project {

namespace {
// The texture repeats every whole unit, so only the fraction matters; keeping the offset in
// [0, 1) keeps single precision exact however long the menu stays open.
float Wrap01(float v) {
  float w = v - std::floor(v);
  return w >= 1.f ? 0.f : w;
}
}  // namespace

void AnimatedTiledBackground::Start() {
  _uvRect = {0, 0, _s.Tiling.x, _s.Tiling.y};
  if (auto* image = GetGameObject().GetComponent<Engine::RawImage>()) image->SetUvRect(_uvRect);
}

void AnimatedTiledBackground::Update() {
  float dt = Engine::Time::DeltaTime();
  _uvRect.x = Wrap01(_uvRect.x + _s.ScrollSpeed.x * dt);
  _uvRect.y = Wrap01(_uvRect.y + _s.ScrollSpeed.y * dt);
  if (auto* image = GetGameObject().GetComponent<Engine::RawImage>()) image->SetUvRect(_uvRect);
}

void WorldSpaceUpright::LateUpdate() { GetGameObject().GetTransform().SetRotation(0); }

}  // namespace Project
