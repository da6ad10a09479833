// Image files through SDL surfaces (no video device needed).
#include <SDL.h>
#ifdef CANNONKEEP_HAVE_SDL_IMAGE
#include <SDL_image.h>
#endif

#include <vector>

#include "engine/core/log.h"
#include "engine/render/screen_capture.h"

namespace Engine {

bool ScreenCapture::WritesPng() {
#ifdef CANNONKEEP_HAVE_SDL_IMAGE
  return true;
#else
  return false;
#endif
}

// Both writers want an SDL surface, so the image is first copied into a flipped pixel buffer that
// the surface then wraps.
bool ScreenCapture::SaveImage(const Image& image, const std::string& path) {
  if (image.Empty()) {
    Log::Error("ScreenCapture", "Nothing to write to " + path + ": the image is empty");
    return false;
  }
  // Files store the top row first; images keep the bottom row first.
  int w = image.Width(), h = image.Height();
  std::vector<Rgba8> rows(static_cast<size_t>(w) * h);
  // With a height of 3, image row 0 lands in file row 2 and row 2 in file row 0.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) rows[static_cast<size_t>(h - 1 - y) * w + x] = image.GetPixel(x, y);
  // The surface borrows the memory of rows instead of copying it, so rows must outlive it. The
  // pitch is four bytes per pixel with no padding.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    Log::Error("ScreenCapture", std::string("Cannot make a surface: ") + SDL_GetError());
    return false;
  }
#ifdef CANNONKEEP_HAVE_SDL_IMAGE
  int rc = IMG_SavePNG(s, path.c_str());
#else
  Log::Warning("ScreenCapture", "Built without SDL_image: writing BMP data to " + path);
  int rc = SDL_SaveBMP(s, path.c_str());
#endif
  // Freed before the result is checked, so success and failure both release it.
  SDL_FreeSurface(s);
  if (rc != 0) {
    Log::Error("ScreenCapture", "Cannot write " + path + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace Engine
