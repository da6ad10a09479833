// Interface frames: card frames per tier, buttons, panels and the hit-point bar.
#include <algorithm>
#include <cmath>

#include "game/content/art/paintings.h"

namespace Project::Content {

using Engine::Color;
using Engine::Rect;
using Engine::Vector2;

namespace {
// Builds interface pictures by laying shapes over one another on a Painter, back to front, and
// hands the finished canvas to UiArtwork. Coordinates start at the bottom left and y grows upward,
// so the name plate at y 18 lies below the portrait at y 92. The card and bar rectangles are
// shared: the painters draw with them, and the two Art methods report the same card rectangles as
// fractions, so text and portraits placed by those fractions follow when a rectangle changes.
// Later layers cover earlier ones, which makes the order of the calls part of the picture.
constexpr int CARD_WIDTH = 240;
constexpr int CARD_HEIGHT = 320;
// Ends at x 222 and y 278, which leaves 18 units at both sides and 14 below the frame's top edge
// at 292.
constexpr Rect CARD_PORTRAIT{18, 92, 204, 186};
// The frame's top edge; the tier crest stands above it.
constexpr float CARD_TOP = 292;
constexpr Rect CARD_NAME{16, 18, 208, 62};
constexpr int BAR_WIDTH = 256;
constexpr int BAR_HEIGHT = 40;
// The well keeps 6 units from each side of the 256 by 40 canvas. Frame and fill both use it, so
// the two pictures line up when laid over each other at the same size.
constexpr Rect BAR_WELL{6, 6, 244, 28};

Color TierColor(CardTierLook tier) {
  switch (tier) {
    case CardTierLook::Common: return Color::Hex(0x9AA3AD);
    case CardTierLook::Rare: return Color::Hex(0x3A8FE0);
    case CardTierLook::Epic: return Color::Hex(0x9B4FD8);
    case CardTierLook::Legendary: return Color::Hex(0xF2B632);
  }
  // Reached only by a value outside the enumerators; it gets the Common grey. Leaving out a
  // default case lets compilers warn when a new tier has no colour.
  return Color::Hex(0x9AA3AD);
}

Color ButtonBase(ButtonColor color) {
  switch (color) {
    case ButtonColor::Green: return Color::Hex(0x4CC94C);
    case ButtonColor::Blue: return Color::Hex(0x3C8CE8);
    case ButtonColor::Red: return Color::Hex(0xE5483F);
    case ButtonColor::Yellow: return Color::Hex(0xF7B731);
    case ButtonColor::Purple: return Color::Hex(0x9D55E0);
    case ButtonColor::Grey: return Color::Hex(0x9AA0A8);
  }
  return Color::Hex(0x9AA0A8);
}

// A small cut gem: a diamond with a lit upper-left facet.
void Jewel(Painter& p, Vector2 c, float r, const Color& color) {
  // The gem is 2r tall and 1.6r wide: with r = 14 it measures 28 by 22.4.
  Shape gem = Shape::Polygon({{c.x, c.y + r}, {c.x + r * 0.8f, c.y}, {c.x, c.y - r}, {c.x - r * 0.8f, c.y}});
  PaintPart(p, gem, color, 2.5f);
  p.Fill(Shape::Polygon({{c.x, c.y + r * 0.7f}, {c.x, c.y}, {c.x - r * 0.55f, c.y}}), Color(1, 1, 1, 0.45f));
}
}  // namespace

Artwork PaintCardFrame(CardTierLook tier) {
  Color main = TierColor(tier);
  Color dark = Tone::Darker(main, 0.45f);
  Painter p(CARD_WIDTH, CARD_HEIGHT, 4);
  Shape outer = Shape::RoundedRect({5, 6, 230, CARD_TOP - 6}, 22);
  // The shadow has to come first: the frame painted next covers it except where the shift of 3
  // units down lets it show.
  p.Fill(outer.Translated({0, -3}), Color(0, 0, 0, 0.35f), 8);
  PaintPart(p, outer, Brush::Linear({5, CARD_TOP}, Tone::Lighter(main, 0.25f), {235, 6}, Tone::Darker(main, 0.2f)), 4);
  p.Stroke(outer.Grow(-9), 2.5f, Tone::Lighter(main, 0.45f).WithAlpha(0.8f));
  Shape window = Shape::RoundedRect(CARD_PORTRAIT, 14);
  // Ink on a window grown by 3, then the real window on top, leaves a 3-unit dark ring around the
  // portrait.
  p.Fill(window.Grow(3), Palette::INK);
  p.Fill(window, Brush::Radial(CARD_PORTRAIT.Center() + Vector2{0, 20}, 150, Tone::Lighter(main, 0.35f), dark));
  p.PushClip(window);
  // The strip runs from y 268 to 308 while the window ends at 278, so the clip keeps its upper
  // part off the frame. Without the matching PopClip the name plate and crest would be clipped to
  // the window too.
  p.Fill(Shape::Box({0, CARD_PORTRAIT.y + CARD_PORTRAIT.height - 10, 240, 40}), Color(0, 0, 0, 0.35f), 24);
  p.PopClip();
  Shape name = Shape::RoundedRect(CARD_NAME, 12);
  PaintPart(p, name, Brush::Vertical(CARD_NAME.y, Color::Hex(0x1E1828), CARD_NAME.y + CARD_NAME.height, Tone::Mix(Color::Hex(0x2B2233), dark, 0.5f)), 3);
  p.Fill(Shape::Capsule({CARD_NAME.x + 14, CARD_NAME.y + CARD_NAME.height - 7}, {CARD_NAME.x + CARD_NAME.width - 14, CARD_NAME.y + CARD_NAME.height - 7}, 2),
         Color(1, 1, 1, 0.18f));
  Color stud = tier == CardTierLook::Legendary ? Palette::GOLD : Tone::Lighter(main, 0.5f);
  for (Vector2 c : {Vector2{CARD_PORTRAIT.x + 6, CARD_PORTRAIT.y + 6}, Vector2{CARD_PORTRAIT.x + CARD_PORTRAIT.width - 6, CARD_PORTRAIT.y + 6},
                    Vector2{CARD_PORTRAIT.x + 6, CARD_PORTRAIT.y + CARD_PORTRAIT.height - 6},
                    Vector2{CARD_PORTRAIT.x + CARD_PORTRAIT.width - 6, CARD_PORTRAIT.y + CARD_PORTRAIT.height - 6}})
    PaintPart(p, Shape::Circle(c, 5), stud, 2);
  // The rarer the card, the richer the crest on its top edge.
  Vector2 crest{120, CARD_TOP};
  // The crown replaces the row of jewels; every other tier goes through the else branch.
  if (tier == CardTierLook::Legendary) {
    Shape crown = Shape::Polygon({{crest.x - 40, crest.y - 10}, {crest.x + 40, crest.y - 10}, {crest.x + 46, crest.y + 20},
                                  {crest.x + 22, crest.y + 6}, {crest.x, crest.y + 26}, {crest.x - 22, crest.y + 6},
                                  {crest.x - 46, crest.y + 20}});
    PaintPart(p, crown, Brush::Vertical(crest.y - 10, Palette::GOLD_DARK, crest.y + 24, Tone::Lighter(Palette::GOLD, 0.35f)), 3);
    Jewel(p, crest + Vector2{0, 2}, 10, Color::Hex(0xE0314B));
    for (float dx : {-26.f, 26.f}) PaintPart(p, Shape::Circle(crest + Vector2{dx, 0}, 4), Color::Hex(0x4FB6FF), 1.5f);
  } else {
    // Common, and any value not named here, gets one jewel.
    int jewels = tier == CardTierLook::Epic ? 3 : (tier == CardTierLook::Rare ? 2 : 1);
    for (int i = 0; i < jewels; ++i) {
      // Centres the row on the crest with 28 units between jewels: three sit at -28, 0 and 28, two
      // at -14 and 14, one at 0. A jewel of radius 14 is 22.4 wide, so neighbours stay 5.6 apart.
      float x = crest.x + (static_cast<float>(i) - (static_cast<float>(jewels) - 1) * 0.5f) * 28;
      Jewel(p, {x, crest.y}, 14, Tone::Lighter(main, 0.25f));
    }
  }
  return UiArtwork(p);
}

// Proportions follow the height, within limits, so small buttons keep a visible edge and tall ones
// do not grow overly round. A height of 100 gives a lip of 8, a radius of 32 and an ink line of
// 3.5.
Artwork PaintButton(ButtonColor color, int width, int height) {
  Color base = ButtonBase(color);
  float w = static_cast<float>(width), h = static_cast<float>(height);
  float lip = std::max(3.f, h * 0.08f);
  float radius = std::min(h * 0.32f, 36.f);
  float ink = std::clamp(h * 0.035f, 2.f, 4.f);
  Painter p(width, height, 4);
  Shape face = Shape::RoundedRect({2, 2 + lip, w - 4, h - 4 - lip}, radius);
  // Same size as the face but lower by the lip. At height 100 the face spans y 10 to 98 and this
  // one 2 to 90, so the strip left uncovered below the face looks like the button's thickness.
  Shape under = Shape::RoundedRect({2, 2, w - 4, h - 4 - lip}, radius);
  // One ink fill behind both shapes outlines them together; the two coloured layers are shrunk by
  // the ink width so that it stays visible.
  p.Fill(face.Union(under), Palette::INK);
  p.Fill(under.Grow(-ink), Tone::Darker(base, 0.4f));
  Shape inner = face.Grow(-ink);
  p.Fill(inner, Brush::Vertical(2 + lip, Tone::Darker(base, 0.08f), h - 2, Tone::Lighter(base, 0.22f)));
  // Gloss on the upper half and a bright rim at the top edge.
  Shape gloss = Shape::RoundedRect({2 + ink * 2.5f, h * 0.52f, w - 4 - ink * 5, h * 0.5f - ink * 2.5f - 2}, radius * 0.7f);
  p.Fill(gloss, Brush::Vertical(h * 0.52f, Color(1, 1, 1, 0.05f), h - 2, Color(1, 1, 1, 0.32f)));
  // The box starts at 60% of the height, which keeps the rim light off the lower part of the face.
  p.Stroke(inner.Grow(-ink * 0.6f).Intersect(Shape::Box({0, h * 0.6f, w, h})), ink * 0.6f, Color(1, 1, 1, 0.35f));
  return UiArtwork(p);
}

Artwork PaintPanel(int width, int height) {
  float w = static_cast<float>(width), h = static_cast<float>(height);
  // Limits the corners to a fifth of the shorter side: a 100 by 60 panel gets 12, and 28 is
  // reached once both sides are at least 140.
  float radius = std::min({28.f, w * 0.2f, h * 0.2f});
  Painter p(width, height, 4);
  Shape panel = Shape::RoundedRect({2, 2, w - 4, h - 4}, radius);
  p.Fill(panel, Color(0.04f, 0.03f, 0.08f, 0.7f));
  p.Fill(panel.Grow(-2), Brush::Vertical(0, Color(0.09f, 0.1f, 0.18f, 0.86f), h, Color(0.16f, 0.18f, 0.3f, 0.86f)));
  p.Stroke(panel.Grow(-5), 2.5f, Color(1, 1, 1, 0.16f));
  return UiArtwork(p);
}

Artwork PaintHpBarFrame() {
  Painter p(BAR_WIDTH, BAR_HEIGHT, 4);
  Shape frame = Shape::RoundedRect({1.5f, 1.5f, BAR_WIDTH - 3.f, BAR_HEIGHT - 3.f}, 18);
  PaintPart(p, frame, Brush::Vertical(0, Color::Hex(0x3A3048), BAR_HEIGHT, Color::Hex(0x5A4D6E)), 2.5f);
  p.Fill(Shape::RoundedRect(BAR_WELL, 14), Color::Hex(0x15101D));
  // Shades the top 8 units of the well, y 26 to 34, so it looks sunk into the frame.
  p.Fill(Shape::RoundedRect({BAR_WELL.x, BAR_WELL.y + BAR_WELL.height - 8, BAR_WELL.width, 8}, 4), Color(0, 0, 0, 0.35f), 4);
  return UiArtwork(p);
}

// Runs from grey to white without a hue of its own, and keeps the full canvas size although only
// the well is painted, so it needs no offset over the frame.
Artwork PaintHpBarFill() {
  Painter p(BAR_WIDTH, BAR_HEIGHT, 4);
  Shape fill = Shape::RoundedRect(BAR_WELL, 14);
  p.Fill(fill, Brush::Vertical(BAR_WELL.y, Color::Hex(0xC8C8C8), BAR_WELL.y + BAR_WELL.height, Color::Hex(0xFFFFFF)));
  p.Fill(Shape::RoundedRect({BAR_WELL.x + 8, BAR_WELL.y + BAR_WELL.height - 10, BAR_WELL.width - 16, 6}, 3), Color(1, 1, 1, 0.6f));
  return UiArtwork(p);
}

// Fractions of the whole picture, measured from the bottom left, so they hold at any display size:
// x 0.075, y 0.2875, width 0.85, height 0.58125.
Rect Art::CardPortraitArea() {
  return {CARD_PORTRAIT.x / CARD_WIDTH, CARD_PORTRAIT.y / CARD_HEIGHT, CARD_PORTRAIT.width / CARD_WIDTH, CARD_PORTRAIT.height / CARD_HEIGHT};
}

Rect Art::CardNameArea() {
  return {CARD_NAME.x / CARD_WIDTH, CARD_NAME.y / CARD_HEIGHT, CARD_NAME.width / CARD_WIDTH, CARD_NAME.height / CARD_HEIGHT};
}

}  // namespace Project::Content
