#pragma once
// The back-end-neutral drawing interface. Coordinates are in the current space:
// World (through the view set by SetView, usually the camera's) or Screen (pixels,
// origin bottom-left, y up). The base class maps everything to screen pixels, keeps
// the clip stack and the statistics; back ends only rasterise. UI draws through this.
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/render/font_cache.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace Engine {

class Sprite;

enum class RenderSpace { World, Screen };

/// A vertex in the current space; UV (0, 0) is the texture's bottom-left corner.
struct Vertex {
  Vector2 Position;
  Color Tint = Color::White();
  Vector2 UV;
};

/// A textured (or, with a null texture, solid) quad with four corners in the current space.
struct QuadDraw {
  const Texture* Tex = nullptr;
  Rect UV{0, 0, 1, 1};         ///< Normalised texture area, origin bottom-left; may pass 1 on Repeat textures.
  Vector2 Corners[4];          ///< Bottom-left, bottom-right, top-right, top-left.
  Color Tint = Color::White();
  bool FlipX = false;
  bool FlipY = false;
  float Flash = 0.f;           ///< 0 normal, 1 fully white (alpha kept).
  /// Corners of `rect` rotated by `degrees` (counter-clockwise) about `pivot` (normalised in rect).
  void SetRect(const Rect& rect, float degrees = 0.f, Vector2 pivot = {0.5f, 0.5f});
  /// Corners of a local rectangle mapped through a matrix.
  void SetTransformed(const Rect& local, const Affine2& m);
};

/// One line of text. Size is the font's pixel height expressed in current-space units.
struct TextDraw {
  std::string_view Text;
  FontStyle Style = FontStyle::Regular;
  float Size = 32.f;
  Vector2 TopLeft;             ///< Top-left corner of the line box.
  Color Tint = Color::White();
};

/// Counters of the last frame, kept by every back end (the null one included).
struct RenderStats {
  int Quads = 0, Triangles = 0, Texts = 0, Clipped = 0;
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  /// False for the null back end: callers may skip work whose only effect is pixels.
  virtual bool DrawsPixels() const = 0;
  /// Output size in pixels (follows Screen for the window).
  virtual Vector2 OutputSize() const = 0;

  /// Starts a frame cleared to `clear`; resets the clip stack, the stats and the space to Screen.
  void BeginFrame(const Color& clear);
  /// Copies the frame drawn so far (before Present) into `out`; false when not possible.
  virtual bool ReadPixels(Image& out) = 0;
  /// Shows the frame.
  virtual void Present() = 0;

  /// Sets the world-to-pixels mapping used in RenderSpace::World.
  void SetView(const Affine2& worldToScreen) { _view = worldToScreen; }
  const Affine2& View() const { return _view; }
  void SetSpace(RenderSpace space) { _space = space; }
  /// The space draw coordinates are read in (Screen after BeginFrame).
  RenderSpace Space() const { return _space; }
  /// Current space -> screen pixels.
  Vector2 ToScreen(Vector2 p) const { return _space == RenderSpace::World ? _view.Apply(p) : p; }

  /// Draws a quad; on a Repeat texture a UV area past [0, 1] is drawn as repeated tiles.
  void DrawQuad(const QuadDraw& quad);
  /// Solid rectangle in the current space.
  void FillRect(const Rect& rect, const Color& color);
  /// Triangles (indices into vertices, three per triangle); null texture = solid colour.
  void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);
  /// Draws one line of text; nothing without a font (measuring still works).
  void DrawText(const TextDraw& text);
  /// Width and height of a line of text, in the units of `size`. Works in every back end.
  Vector2 MeasureText(std::string_view text, FontStyle style, float size);
  /// Distance between baselines for `size`.
  float LineHeight(FontStyle style, float size);
  /// The fonts this back end measures and draws with.
  FontCache& Fonts() { return _fonts; }

  /// Intersects the clip with a screen-pixel rectangle until the matching PopClipRect.
  void PushClipRect(const Rect& screenPixels);
  /// Restores the clip before the matching push; an unmatched pop is logged and ignored.
  void PopClipRect();
  /// The current clip in screen pixels, or the whole output.
  Rect ClipRect() const;
  /// Counts since BeginFrame.
  const RenderStats& Stats() const { return _stats; }

 protected:
  // Back-end hooks. Everything arrives in screen pixels (origin bottom-left, y up).
  virtual void OnBeginFrame(const Color& clear) = 0;
  virtual void SubmitQuad(const QuadDraw& quadInPixels) = 0;
  virtual void SubmitGeometry(const Texture* texture, std::span<const Vertex> pixels, std::span<const int> indices) = 0;
  virtual void SubmitText(const TextDraw& textInPixels) = 0;
  virtual void ApplyClip(const Rect* screenPixels) = 0;

 private:
  bool ClippedOut(const Vector2* points, size_t count);
  void DrawRepeated(const QuadDraw& quadInPixels);
  Affine2 _view;
  RenderSpace _space = RenderSpace::Screen;
  std::vector<Rect> _clips;
  RenderStats _stats;
  FontCache _fonts;
  std::vector<Vertex> _scratch;
};

}  // namespace Engine
