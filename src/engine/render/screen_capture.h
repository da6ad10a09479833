#pragma once
// Saving drawn frames: PNG through SDL_image when the build has it, else BMP.
#include <string>

#include "engine/render/image.h"

namespace Engine {

class ScreenCapture {
 public:
  /// Writes the next frame the pipeline draws (read before it is presented) to `path`.
  /// A later request before that frame replaces the path. The outcome is logged.
  static void Request(std::string path);
  static bool Pending();
  /// The last requested frame could not be read or written (cleared by the next Request).
  static bool Failed();
  /// Writes an image file; PNG when SDL_image is present, else BMP (the path is kept as given,
  /// a warning says so). False, with an error logged, when the file cannot be written.
  static bool SaveImage(const Image& image, const std::string& path);
  /// True when SaveImage writes PNG.
  static bool WritesPng();
};

}  // namespace Engine
