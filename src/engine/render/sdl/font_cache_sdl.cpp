// FontCache over SDL_ttf. TTF_Init needs no video device, so headless runs measure
// text with the same metrics as windowed ones whenever the font file is present.
#include <SDL_ttf.h>

#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "engine/render/font_cache.h"

namespace Engine {

namespace {
std::string& Override(FontStyle style) {
  static std::string paths[2];
  return paths[style == FontStyle::Bold ? 1 : 0];
}
// Fallback metrics as fractions of the pixel size: three characters at 20 pixels measure 33 wide
// and 23.4 high.
constexpr float APPROX_ADVANCE = 0.55f;
constexpr float APPROX_LINE = 1.17f;

// Counts code points, not bytes, so that the approximate width of "é" is one character.
int CodePoints(std::string_view text) {
  int n = 0;
  // UTF-8 continuation bytes have the top bits 10 and are skipped: "é" is C3 A9, where C3 counts
  // and A9 does not.
  for (unsigned char c : text) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}
}  // namespace

// The environment variable wins over SetPath, which wins over the built-in default. An empty
// variable counts as unset.
std::string FontSettings::Path(FontStyle style) {
  const char* env = std::getenv(style == FontStyle::Bold ? "CANNONKEEP_FONT_BOLD" : "CANNONKEEP_FONT");
  if (env && *env) return env;
  if (!Override(style).empty()) return Override(style);
  return style == FontStyle::Bold ? DEFAULT_BOLD : DEFAULT_REGULAR;
}

// Affects only sizes opened later, because Open returns a cached font without looking at the path
// again.
void FontSettings::SetPath(FontStyle style, std::string path) { Override(style) = std::move(path); }

FontCache::~FontCache() {
  // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit. Null
  // entries are remembered failures.
  for (auto& [key, font] : _fonts)
    if (font) TTF_CloseFont(static_cast<TTF_Font*>(font));
  _fonts.clear();
  if (_ttfStarted) TTF_Quit();
}

void* FontCache::Open(FontStyle style, int pixelSize) {
  if (pixelSize < 1) pixelSize = 1;
  auto key = std::make_pair(static_cast<int>(style), pixelSize);
  if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
  if (!_ttfStarted && !_ttfFailed) {
    if (TTF_Init() == 0) {
      _ttfStarted = true;
    } else {
      _ttfFailed = true;
      Log::Warning("FontCache", std::string("SDL_ttf could not start (") + TTF_GetError() + "), using approximate text metrics");
    }
  }
  TTF_Font* font = nullptr;
  if (_ttfStarted) {
    std::string path = FontSettings::Path(style);
    font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font && !_warned) {
      _warned = true;
      Log::Warning("FontCache", "Cannot open font '" + path + "', using approximate text metrics");
    }
  }
  // A failure is stored as null too, so a missing file is not tried again for this style and size.
  _fonts[key] = font;
  return font;
}

void* FontCache::NativeFont(FontStyle style, int pixelSize) { return Open(style, pixelSize); }

bool FontCache::HasRealFonts() { return Open(FontStyle::Regular, 16) != nullptr; }

Vector2 FontCache::Measure(std::string_view text, FontStyle style, int pixelSize) {
  if (pixelSize < 1) pixelSize = 1;
  auto* font = static_cast<TTF_Font*>(Open(style, pixelSize));
  if (!font) return {APPROX_ADVANCE * pixelSize * CodePoints(text), APPROX_LINE * pixelSize};
  int w = 0, h = 0;
  // Empty text keeps zero width but still gets the font's height.
  if (!text.empty()) {
    // A string_view need not end in a zero byte, which SDL_ttf relies on, hence the copy.
    std::string s(text);
    TTF_SizeUTF8(font, s.c_str(), &w, &h);
  }
  return {static_cast<float>(w), static_cast<float>(TTF_FontHeight(font))};
}

int FontCache::LineSkip(FontStyle style, int pixelSize) {
  if (pixelSize < 1) pixelSize = 1;
  auto* font = static_cast<TTF_Font*>(Open(style, pixelSize));
  // Rounded to whole pixels: size 16 gives 18.72, so 19.
  if (!font) return static_cast<int>(std::lround(APPROX_LINE * pixelSize));
  return TTF_FontLineSkip(font);
}

}  // namespace Engine
