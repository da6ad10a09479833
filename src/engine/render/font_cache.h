#pragma once
// Fonts by style and pixel size, through SDL_ttf when it can start (it needs no window),
// else an approximate metric (0.55 em per character, 1.17 em line height) with one warning.
// Both back ends measure through this, so layout is the same headless and windowed.
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/math.h"

namespace Engine {

enum class FontStyle { Regular, Bold };

/// Where the fonts live; a setting so that other systems can point elsewhere.
struct FontSettings {
  static constexpr const char* DEFAULT_REGULAR = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* DEFAULT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  /// The file for a style; the CANNONKEEP_FONT / CANNONKEEP_FONT_BOLD environment variables win.
  static std::string Path(FontStyle style);
  /// Overrides the file for a style (empty restores the default). Takes effect for fonts opened later.
  static void SetPath(FontStyle style, std::string path);
};

class FontCache {
 public:
  FontCache() = default;
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;
  ~FontCache();

  /// Pixel width and height of one line at an integer pixel size (sizes below 1 are taken as 1).
  Vector2 Measure(std::string_view text, FontStyle style, int pixelSize);
  /// Baseline-to-baseline distance in pixels.
  int LineSkip(FontStyle style, int pixelSize);
  /// True when real font metrics are in use (SDL_ttf started and the file opened).
  bool HasRealFonts();
  /// The back end's font handle (a TTF_Font*), or null when only approximate metrics exist.
  void* NativeFont(FontStyle style, int pixelSize);

 private:
  void* Open(FontStyle style, int pixelSize);
  std::map<std::pair<int, int>, void*> _fonts;
  bool _ttfStarted = false;
  bool _ttfFailed = false;
  bool _warned = false;
};

}  // namespace Engine
