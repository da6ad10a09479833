#pragma once
// A canvas the generated art is painted on: shapes filled with brushes, in a design
// space mapped onto the output pixels. Edges are anti-aliased by supersampling the
// pixels an outline crosses; pixels wholly inside or outside are taken at once.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image.h"
#include "game/content/art/brush.h"
#include "game/content/art/shape.h"

namespace Project::Content {

class Painter {
 public:
  /// While one lives on a thread, painters made there keep only their size and paint
  /// nothing: a paint function run under it tells the size and settings of its art cheaply.
  class SizeOnly {
   public:
    SizeOnly() : _outer(_active) { _active = true; }
    ~SizeOnly() { _active = _outer; }
    SizeOnly(const SizeOnly&) = delete;
    SizeOnly& operator=(const SizeOnly&) = delete;
    /// True on a thread with one alive.
    static bool Active() { return _active; }

   private:
    friend class Painter;
    bool _outer;
    static thread_local inline bool _active = false;
  };

  /// A clear canvas of width x height output pixels; edge pixels take samples x samples points.
  Painter(int width, int height, int samples = 4);

  int Width() const { return _width; }
  int Height() const { return _height; }
  /// Design space: an output pixel position is origin + design * scale (y up, as in the world).
  void SetView(Engine::Vector2 origin, float scale);
  Engine::Vector2 Origin() const { return _origin; }
  float Scale() const { return _scale; }

  /// Fills the shape. With `softness` (design units) the edge fades over that width (shadows, glows).
  void Fill(const Shape& shape, const Brush& brush, float softness = 0);
  /// Paints the band of `width` centred on the outline.
  void Stroke(const Shape& shape, float width, const Brush& brush);
  /// Fills the shape and paints an `ink` band of `outlineWidth` just inside its outline.
  void FillOutlined(const Shape& shape, const Brush& brush, const Engine::Color& ink, float outlineWidth);
  /// Fills copies shifted by -period, 0 and +period in x, so art that tiles sideways has no seam.
  void FillWrapped(const Shape& shape, const Brush& brush, float period, float softness = 0);
  /// Paints every pixel with the brush (backgrounds), within the current clip.
  void FillAll(const Brush& brush);

  /// Limits painting to inside `clip` (intersected with any clip already pushed) until PopClip.
  void PushClip(const Shape& clip);
  void PopClip();

  /// The painting as straight-alpha pixels (clear ones from a size-only painter).
  Engine::Image ToImage() const;

 private:
  struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
  };
  /// Coverage of the pixel whose centre is `d` pixels from the outline.
  float Coverage(const Shape& shape, Engine::Vector2 pixelCentre, float d, float softPixels) const;
  Engine::Vector2 ToDesign(Engine::Vector2 pixel) const { return (pixel - _origin) / _scale; }
  void Blend(int x, int y, const Engine::Color& c, float coverage);

  int _width = 0;
  int _height = 0;
  int _samples = 4;
  Engine::Vector2 _origin{};
  float _scale = 1.f;
  std::vector<Premultiplied> _pixels;
  std::vector<Shape> _clips;
};

}  // namespace Project::Content
