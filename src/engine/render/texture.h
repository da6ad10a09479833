#pragma once
// A texture: pixels kept on the CPU side plus how they are sampled. Back ends
// upload lazily and re-upload after Apply(). Textures are shared assets, not scene objects.
// A deferred texture knows its size at once and makes its pixels when they are first
// read, so generated art that is never drawn (headless runs) is never painted.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/render/image.h"

namespace Engine {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

class Texture;
using TextureRef = std::shared_ptr<Texture>;

/// Creation parameters of a texture.
struct TextureDef {
  std::string Name{};
  FilterMode Filter = FilterMode::Bilinear;
  WrapMode Wrap = WrapMode::Clamp;
};

class Texture {
 public:
  /// Makes a texture from an image (copied in). An empty image logs a warning and gives a 1x1 white texture.
  static TextureRef Create(Image image, TextureDef def = {});
  /// A width x height texture whose pixels `paint` makes at their first read. An image of
  /// another size is logged and cropped or padded (clear) to the size given here.
  static TextureRef CreateDeferred(int width, int height, std::function<Image()> paint, TextureDef def = {});

  const std::string& Name() const { return _def.Name; }
  /// Size in pixels.
  int Width() const { return _width; }
  int Height() const { return _height; }
  /// True until a deferred texture's pixels are made.
  bool IsDeferred() const { return _pending.load(std::memory_order_acquire); }
  /// Sampling: point or bilinear; clamped or repeated past the edges.
  FilterMode Filter() const { return _def.Filter; }
  WrapMode Wrap() const { return _def.Wrap; }
  void SetFilter(FilterMode f) { _def.Filter = f; ++_version; }

  /// The pixels; change them through MutablePixels() and then call Apply().
  /// Several threads may ask at once (paintings made from other paintings): one makes the
  /// pixels, the others wait for them.
  const Image& Pixels() const {
    if (IsDeferred()) MakePixels();
    return _image;
  }
  Image& MutablePixels() {
    if (IsDeferred()) MakePixels();
    return _image;
  }
  /// Marks the pixels changed so back ends upload them again before the next draw.
  void Apply() { ++_version; }
  /// Replaces the pixels (any size) and applies.
  void SetPixels(Image image);

  /// Unique per run, never reused: back ends key their uploads with it.
  uint64_t Uid() const { return _uid; }
  /// Bumped by Apply, SetPixels and SetFilter.
  unsigned Version() const { return _version; }

  Texture(Image image, TextureDef def);

 private:
  void MakePixels() const;

  mutable Image _image;
  mutable std::function<Image()> _paint;
  mutable std::atomic<bool> _pending{false};
  mutable std::mutex _painting;
  int _width = 0;
  int _height = 0;
  TextureDef _def;
  uint64_t _uid = 0;
  unsigned _version = 1;
};

}  // namespace Engine
