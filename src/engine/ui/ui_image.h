#pragma once
// A sprite or a plain colour filling the element's rectangle, simple or partially
// filled (bars). Named UIImage because Engine::Image is the render module's pixel buffer.
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace Engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical };
/// Edge the fill grows from: Left/Bottom (0) or Right/Top (1).
enum class FillOrigin { LeftOrBottom = 0, RightOrTop = 1 };

class UIImage : public Graphic {
 public:
  /// Drawn sprite; without one the rectangle is filled with the colour.
  const SpriteRef& GetSprite() const { return _sprite; }
  void SetSprite(SpriteRef sprite) { _sprite = std::move(sprite); }
  ImageType Type() const { return _type; }
  void SetType(ImageType t) { _type = t; }
  FillMethod GetFillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod m) { _fillMethod = m; }
  FillOrigin GetFillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(FillOrigin o) { _fillOrigin = o; }
  /// Filled part in [0, 1] (clamped); used only when the type is Filled.
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);
  /// Keeps the sprite's aspect ratio inside the rectangle (letterboxed, centred on the pivot's rect).
  bool PreserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool v) { _preserveAspect = v; }
  /// Resizes the element to the sprite's pixel size (no-op without a sprite).
  void SetNativeSize();

  /// The local rectangle actually covered, after aspect and fill.
  Rect DrawnRect() const;
  /// The sprite's region (texture pixels) matching DrawnRect.
  Rect DrawnSource() const;

  bool IsRaycastLocationValid(Vector2 localPoint) const override;
  void Draw(Renderer& renderer, const GraphicState& state) const override;
  Vector2 PreferredSize() const override;

 private:
  Rect AspectRect() const;

  SpriteRef _sprite;
  ImageType _type = ImageType::Simple;
  FillMethod _fillMethod = FillMethod::Horizontal;
  FillOrigin _fillOrigin = FillOrigin::LeftOrBottom;
  float _fillAmount = 1.f;
  bool _preserveAspect = false;
};

}  // namespace Engine
