#pragma once
// Scrolls a repeating texture across a raw image: the image shows `Tiling` copies and its
// window moves by `ScrollSpeed` texture units per second.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Project {

struct AnimatedTiledBackgroundSettings {
  Engine::Vector2 ScrollSpeed{10, 10};
  Engine::Vector2 Tiling{5, 5};
};

class AnimatedTiledBackground : public Engine::Component {
 public:
  explicit AnimatedTiledBackground(const AnimatedTiledBackgroundSettings& settings = {}) : _s(settings) {}

  /// The texture window shown now; x and y stay in [0, 1).
  Engine::Rect UvRect() const { return _uvRect; }

 protected:
  void Start() override;
  void Update() override;

 private:
  AnimatedTiledBackgroundSettings _s;
  Engine::Rect _uvRect;
};

/// Keeps its object level in the world after every update, so labels and bars on rotating or
/// tumbling parents stay readable.
class WorldSpaceUpright : public Engine::Component {
 protected:
  void LateUpdate() override;
};

}  // namespace Project
