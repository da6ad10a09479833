#pragma once
// Headless back end: every draw is mapped, clipped and counted, nothing is rasterised.
#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace Engine {

class NullRenderer : public Renderer {
 public:
  bool DrawsPixels() const override { return false; }
  /// Follows Screen.
  Vector2 OutputSize() const override { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }
  /// Nothing was drawn: always false.
  bool ReadPixels(Image&) override { return false; }
  void Present() override {}

 protected:
  void OnBeginFrame(const Color&) override {}
  void SubmitQuad(const QuadDraw&) override {}
  void SubmitGeometry(const Texture*, std::span<const Vertex>, std::span<const int>) override {}
  void SubmitText(const TextDraw&) override {}
  void ApplyClip(const Rect*) override {}
};

}  // namespace Engine
