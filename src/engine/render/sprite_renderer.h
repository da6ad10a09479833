#pragma once
// Draws a sprite at its object's transform: tint, flips, simple or tiled drawing,
// sorting, a shared material and a per-renderer property block ("_FlashAmount").
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/renderable.h"
#include "engine/render/sprite.h"

namespace Engine {

enum class SpriteDrawMode { Simple, Tiled };

class SpriteRenderer : public Renderable {
 public:
  /// The sprite drawn, or null.
  const SpriteRef& GetSprite() const { return _sprite; }
  /// Null hides the sprite (bounds shrink to the position).
  void SetSprite(SpriteRef sprite) { _sprite = std::move(sprite); }
  /// Tint multiplied into the sprite's pixels (alpha included).
  const Color& GetColor() const { return _color; }
  void SetColor(const Color& c) { _color = c; }
  /// Mirrors the drawing about the object's origin (the sprite's pivot).
  bool FlipX() const { return _flipX; }
  void SetFlipX(bool f) { _flipX = f; }
  bool FlipY() const { return _flipY; }
  void SetFlipY(bool f) { _flipY = f; }

  /// Simple (default) or tiled.
  SpriteDrawMode DrawMode() const { return _drawMode; }
  /// Tiled: the sprite repeats continuously over Size(), one copy per sprite size, from the bottom-left.
  void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }
  /// Drawn size in local units for tiled drawing; the sprite's own size when simple.
  Vector2 Size() const;
  void SetSize(Vector2 size) { _size = size; }

  /// The material shared with other renderers, or null for the plain sprite look.
  const MaterialRef& SharedMaterial() const { return _material; }
  void SetSharedMaterial(MaterialRef m) { _material = std::move(m); }
  /// Copies this renderer's own values into `out`.
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = _block; }
  /// Replaces this renderer's own values (they win over the material's).
  void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }
  /// The effective "_FlashAmount", clamped to [0, 1].
  float FlashAmount() const;

  /// Rectangle drawn, in local units (pivot at the origin, flips applied).
  Rect LocalBounds() const;
  /// World axis-aligned bounds of LocalBounds through the transform.
  Rect Bounds() const override;
  void Draw(Renderer& renderer) override;

 private:
  void DrawTiled(Renderer& renderer, const Rect& local, const Affine2& m, float flash);
  SpriteRef _sprite;
  Color _color = Color::White();
  bool _flipX = false;
  bool _flipY = false;
  SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
  Vector2 _size{1, 1};
  MaterialRef _material;
  MaterialPropertyBlock _block;
};

/// World bounds of a local rectangle through a matrix (the box around its four corners).
Rect TransformBounds(const Rect& local, const Affine2& m);

}  // namespace Engine
