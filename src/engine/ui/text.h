#pragma once
// A text label laid out in the element's rectangle: font size in canvas units,
// alignment, bold, wrapping at word boundaries or a single line, and what to do with
// text that does not fit (overflow, cut, or cut with an ellipsis "...").
#include <string>
#include <vector>

#include "engine/render/font_cache.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_types.h"

namespace Engine {

enum class TextOverflowMode { Overflow, Truncate, Ellipsis };

class Text : public Graphic {
 public:
  const std::string& GetText() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  /// Glyph height in canvas units (default 36).
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size) { _fontSize = size > 0 ? size : 1.f; }
  TextAnchor Alignment() const { return _alignment; }
  void SetAlignment(TextAnchor a) { _alignment = a; }
  bool Bold() const { return _bold; }
  void SetBold(bool b) { _bold = b; }
  /// Wraps at spaces to the rectangle's width (default true); false keeps each line whole.
  bool WordWrapping() const { return _wordWrapping; }
  void SetWordWrapping(bool v) { _wordWrapping = v; }
  TextOverflowMode OverflowMode() const { return _overflow; }
  void SetOverflowMode(TextOverflowMode m) { _overflow = m; }
  /// Shows only the first n characters (code points); negative shows all (typewriter effects).
  int MaxVisibleCharacters() const { return _maxVisible; }
  void SetMaxVisibleCharacters(int n) { _maxVisible = n; }

  /// The lines as laid out in the current rectangle (after wrapping and overflow).
  std::vector<std::string> LayoutLines() const;
  /// Width and height of the unwrapped text, in canvas units.
  Vector2 PreferredSize() const override;
  /// True when the text does not fit the rectangle as laid out.
  bool IsOverflowing() const;

  void Draw(Renderer& renderer, const GraphicState& state) const override;

 private:
  struct Layout {
    std::vector<std::string> Lines;
    std::vector<float> Widths;
    float LineHeight = 0;
    bool Overflowing = false;
  };
  FontStyle Style() const { return _bold ? FontStyle::Bold : FontStyle::Regular; }
  /// Screen pixels per local unit, so that measuring happens at the drawn pixel size.
  float PixelScale() const;
  float Measure(std::string_view s, float pixelScale) const;
  const Layout& ComputeLayout() const;

  std::string _text;
  float _fontSize = 36.f;
  TextAnchor _alignment = TextAnchor::UpperLeft;
  bool _bold = false;
  bool _wordWrapping = true;
  TextOverflowMode _overflow = TextOverflowMode::Overflow;
  int _maxVisible = -1;
  /// Everything that shapes the lines; the layout is redone only when it changes.
  struct LayoutKey {
    std::string Text;
    float Width = -1, Height = -1, PixelScale = 0, FontSize = 0;
    int MaxVisible = 0, Overflow = 0;
    bool Bold = false, Wrap = false;
    bool operator==(const LayoutKey&) const = default;
  };
  mutable Layout _layout;
  mutable LayoutKey _layoutKey;
};

}  // namespace Engine
