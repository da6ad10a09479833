/*
 * Draws a list of sprites into one picture for viewing. For each name it paints a checkered cell,
 * cuts the sprite's pixels out of its texture, scales them to fit, blends them in the middle of
 * the cell and puts a cross on the pivot. The order matters, since each step paints over the one
 * before. A name that yields no pixels leaves just the checkerboard.
 */
#include "game/content/art/contact_sheet.h"

#include <algorithm>
#include <cmath>

#include "game/content/art/art.h"
#include "game/content/art/image_effects.h"

namespace Project::Content {

namespace {
// The sprite's region cut out of its texture.
Engine::Image RegionPixels(const Engine::Sprite& sprite) {
  const Engine::Image& source = sprite.GetTexture()->Pixels();
  const Engine::Rect& r = sprite.Region();
  int x0 = static_cast<int>(r.x), y0 = static_cast<int>(r.y);
  Engine::Image out(static_cast<int>(r.width), static_cast<int>(r.height));
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x) out.SetPixel(x, y, source.GetPixel(x0 + x, y0 + y));
  return out;
}

void Checker(Engine::Image& sheet, int x0, int y0, int size) {
  const Engine::Rgba8 light{236, 236, 240, 255}, dark{208, 208, 216, 255};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) sheet.SetPixel(x0 + x, y0 + y, ((x / 10 + y / 10) % 2 == 0) ? light : dark);
  const Engine::Rgba8 line{150, 150, 160, 255};
  for (int i = 0; i < size; ++i) {
    sheet.SetPixel(x0 + i, y0, line);
    sheet.SetPixel(x0, y0 + i, line);
  }
}

void MarkPivot(Engine::Image& sheet, int x, int y) {
  const Engine::Rgba8 mark{255, 0, 200, 255};
  for (int i = -4; i <= 4; ++i) {
    sheet.SetPixel(x + i, y, mark);
    sheet.SetPixel(x, y + i, mark);
  }
}
}  // namespace

Engine::Image MakeContactSheet(const std::vector<std::string>& names, const ContactSheetDef& def) {
  int columns = std::max(def.Columns, 1);
  // Rounds up: 11 names in 10 columns take (11 + 9) / 10 = 2 rows. An empty list still gets one
  // row, left white.
  int rows = std::max(1, static_cast<int>((names.size() + columns - 1) / columns));
  int cell = std::max(def.CellSize, 16);
  Engine::Image sheet(columns * cell, rows * cell, {255, 255, 255, 255});
  for (size_t i = 0; i < names.size(); ++i) {
    // Row 0 at the top of the picture: images grow upwards, so count rows from the top.
    int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    int x0 = col * cell, y0 = (rows - 1 - row) * cell;
    Checker(sheet, x0, y0, cell);
    // Asking first keeps an unknown name away from Sprite, which would log a warning for it.
    if (!Art::Has(names[i])) continue;
    Engine::SpriteRef sprite = Art::Sprite(names[i]);
    if (!sprite) continue;
    Engine::Image pixels = RegionPixels(*sprite);
    if (pixels.Empty()) continue;
    float room = static_cast<float>(cell - 2 * def.Padding);
    // One factor for both sides keeps the proportions. By default a cell has 160 - 2 * 6 = 148
    // pixels of room, so a 296 x 100 sprite is halved to 148 x 50, while a 20 x 20 one stops at
    // the limit of 2 and becomes 40 x 40.
    float scale = std::min({room / static_cast<float>(pixels.Width()), room / static_cast<float>(pixels.Height()), def.MaxEnlargement});
    int w = std::max(1, static_cast<int>(std::lround(pixels.Width() * scale)));
    int h = std::max(1, static_cast<int>(std::lround(pixels.Height() * scale)));
    int px = x0 + (cell - w) / 2, py = y0 + (cell - h) / 2;
    ImageEffects::DrawOver(sheet, ImageEffects::Resized(pixels, w, h), px, py);
    Engine::Vector2 pivot = sprite->Pivot();
    // The pivot is a fraction of the sprite, so it is multiplied by the drawn size, not the source
    // size.
    MarkPivot(sheet, px + static_cast<int>(pivot.x * w), py + static_cast<int>(pivot.y * h));
  }
  return sheet;
}

}  // namespace Project::Content
