/*
 * Breaks a string into lines for a rectangle and issues one draw per non-empty line. ComputeLayout
 * works in a fixed order: cut to the visible characters, split at newlines, wrap, drop or shorten
 * lines as the overflow mode asks, then measure. Its result is cached under a key of its inputs,
 * so the queries and Draw share one layout. Widths are measured at the drawn pixel size and
 * divided back into local units.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/utf8.h"

namespace Engine {

namespace {
constexpr const char* ELLIPSIS = "...";

// Splits at '\n'.
std::vector<std::string_view> Paragraphs(std::string_view s) {
  std::vector<std::string_view> out;
  size_t start = 0;
  // Runs one step past the end to emit the last piece: "a\n" gives "a" and an empty line, and
  // empty text gives one empty line.
  for (size_t i = 0; i <= s.size(); ++i) {
    if (i == s.size() || s[i] == '\n') {
      out.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  }
  return out;
}
}  // namespace

float Text::PixelScale() const {
  float k = std::fabs(GetTransform().LossyScale().y);
  if (Canvas* canvas = GetCanvas(); canvas && canvas->IsWorldSpace())
    if (Camera* cam = canvas->WorldCamera()) k *= cam->PixelsPerUnit();
  // Near-zero scales become 1 because Measure divides by the result. It also means no key equals
  // the default one, whose scale is 0, so the first layout is always computed.
  return k > 1e-4f ? k : 1.f;
}

float Text::Measure(std::string_view s, float pixelScale) const {
  if (s.empty()) return 0;
  return RenderPipeline::Current().MeasureText(s, Style(), _fontSize * pixelScale).x / pixelScale;
}

Vector2 Text::PreferredSize() const {
  float k = PixelScale();
  float width = 0;
  auto paragraphs = Paragraphs(_maxVisible < 0 ? std::string_view(_text) : std::string_view(_text).substr(0, Utf8::PrefixBytes(_text, _maxVisible)));
  for (std::string_view p : paragraphs) width = std::max(width, Measure(p, k));
  float lineHeight = RenderPipeline::Current().LineHeight(Style(), _fontSize * k) / k;
  return {width, lineHeight * static_cast<float>(paragraphs.size())};
}

const Text::Layout& Text::ComputeLayout() const {
  RectTransform* rt = GetRectTransform();
  Rect rect = rt ? rt->GetRect() : Rect{};
  float k = PixelScale();
  LayoutKey key{_text, rect.width, rect.height, k, _fontSize, _maxVisible, static_cast<int>(_overflow), _bold, _wordWrapping};
  // The returned reference is to the member cache, so its contents change once a later call finds
  // a different key.
  if (key == _layoutKey) return _layout;
  _layoutKey = std::move(key);

  Layout out;
  out.LineHeight = RenderPipeline::Current().LineHeight(Style(), _fontSize * k) / k;
  std::string_view visible(_text);
  if (_maxVisible >= 0) visible = visible.substr(0, Utf8::PrefixBytes(visible, _maxVisible));

  // Greedy wrapping at spaces; a word wider than the box is broken between characters.
  for (std::string_view para : Paragraphs(visible)) {
    if (!_wordWrapping || Measure(para, k) <= rect.width) {
      out.Lines.emplace_back(para);
      continue;
    }
    std::string line;
    size_t i = 0;
    while (i <= para.size()) {
      size_t end = para.find(' ', i);
      if (end == std::string_view::npos) end = para.size();
      std::string_view word = para.substr(i, end - i);
      std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
      // In a box five equal characters wide, "ab cd ef" grows to "ab cd"; adding "ef" is too wide,
      // so "ab cd" is stored and "ef" starts the next line.
      if (Measure(candidate, k) <= rect.width || candidate.empty()) {
        line = std::move(candidate);
      } else {
        if (!line.empty()) out.Lines.push_back(line);
        line.clear();
        std::string rest(word);
        while (!rest.empty() && Measure(rest, k) > rect.width) {
          int n = Utf8::Length(rest);
          // Takes at least one character even if it is too wide, since taking none would loop for
          // ever.
          int fit = 1;
          while (fit < n && Measure(Utf8::Prefix(rest, fit + 1), k) <= rect.width) ++fit;
          size_t bytes = Utf8::PrefixBytes(rest, fit);
          out.Lines.push_back(rest.substr(0, bytes));
          rest.erase(0, bytes);
        }
        // The tail of a broken word stays open, so the next word may join it.
        line = rest;
      }
      i = end + 1;
    }
    out.Lines.push_back(line);
  }

  // Lines that do not fit the height are dropped; the last kept one gets the ellipsis.
  int maxLines = out.LineHeight > 0 ? std::max(1, static_cast<int>(std::floor(rect.height / out.LineHeight + 1e-3f))) : 1;
  bool cutLines = false;
  // A height of 100 with lines of 40 keeps 2. At least one line stays however low the box, and the
  // small tolerance stops rounding from losing a line that fits exactly.
  if (_overflow != TextOverflowMode::Overflow && static_cast<int>(out.Lines.size()) > maxLines) {
    out.Lines.resize(static_cast<size_t>(maxLines));
    cutLines = true;
    out.Overflowing = true;
  }
  for (size_t li = 0; li < out.Lines.size(); ++li) {
    std::string& line = out.Lines[li];
    bool wantsEllipsis = _overflow == TextOverflowMode::Ellipsis && cutLines && li + 1 == out.Lines.size();
    float width = Measure(line, k);
    if (width > rect.width + 1e-3f) out.Overflowing = true;
    if (_overflow == TextOverflowMode::Overflow || (width <= rect.width + 1e-3f && !wantsEllipsis)) continue;
    std::string suffix = _overflow == TextOverflowMode::Ellipsis ? ELLIPSIS : "";
    // Longest prefix that fits with the suffix (binary search on code points).
    int lo = 0, hi = Utf8::Length(line);
    if (Measure(line + suffix, k) <= rect.width) lo = hi;
    while (lo < hi) {
      // Rounds up so that lo = mid always advances: with lo 1 and hi 2, rounding down would give 1
      // for ever.
      int mid = (lo + hi + 1) / 2;
      if (Measure(Utf8::Prefix(line, mid) + suffix, k) <= rect.width) lo = mid; else hi = mid - 1;
    }
    std::string cut = Utf8::Prefix(line, lo);
    while (!cut.empty() && cut.back() == ' ') cut.pop_back();
    line = cut + suffix;
  }
  // Measured after all cuts. Draw aligns line i by Widths[i], so both lists must keep the same
  // length and order.
  for (const std::string& line : out.Lines) out.Widths.push_back(Measure(line, k));
  _layout = std::move(out);
  return _layout;
}

std::vector<std::string> Text::LayoutLines() const { return ComputeLayout().Lines; }

bool Text::IsOverflowing() const { return ComputeLayout().Overflowing; }

void Text::Draw(Renderer& renderer, const GraphicState& state) const {
  RectTransform* rt = GetRectTransform();
  if (!rt) return;
  const Layout& layout = ComputeLayout();
  if (layout.Lines.empty()) return;
  Rect rect = rt->GetRect();
  Vector2 align = AlignmentFraction(_alignment);
  float blockHeight = layout.LineHeight * static_cast<float>(layout.Lines.size());
  // With y 0, height 100, a block 40 high and align.y 0.5, top is 100 - 60 * 0.5 = 70, which
  // centres the block.
  float top = rect.y + rect.height - (rect.height - blockHeight) * align.y;
  Affine2 m = state.LocalToWorld;
  // Square root of the area scale, so rotation has no effect and fabs allows for mirroring. Axis
  // scales of 4 and 1 give 2.
  float worldScale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
  Color tint = DrawColor(state.GroupAlpha);
  for (size_t i = 0; i < layout.Lines.size(); ++i) {
    if (layout.Lines[i].empty()) continue;
    float x = rect.x + (rect.width - layout.Widths[i]) * align.x;
    TextDraw draw;
    draw.Text = layout.Lines[i];
    draw.Style = Style();
    draw.Size = _fontSize * worldScale;
    draw.TopLeft = m.Apply({x, top - layout.LineHeight * static_cast<float>(i)});
    draw.Tint = tint;
    renderer.DrawText(draw);
  }
}

}  // namespace Engine
