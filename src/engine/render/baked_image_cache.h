#pragma once
// Images kept on disk between runs, so that pixels that are costly to make (generated
// art) are made once and read back afterwards. Each image is one file named after it,
// stamped with the key it was made under: an image made under another key, a file that
// is missing, cut short or damaged is a miss, and the caller makes the pixels again.
// Writing is best effort: a folder that cannot be written only means nothing is kept.
// Nothing here is precious: the whole folder may be deleted at any time.
// Safe to call from several threads at once.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/image.h"

namespace Engine {

/// What a stored image says of itself without its pixels being read.
struct BakedImageInfo {
  int Width = 0;
  int Height = 0;
  /// Whatever the saver kept beside the pixels (how the image is to be used).
  std::string Note;
};

class BakedImageCache {
 public:
  /// The folder the images go to; an empty path (the default) switches the cache off.
  static void SetDirectory(std::filesystem::path directory);
  static std::filesystem::path Directory();
  static bool Enabled();

  /// The image stored as `name` under `key`, when there is one and it is intact.
  static std::optional<Image> Load(std::string_view name, std::string_view key);
  /// The size and note of the image stored as `name` under `key`, from its header alone: the
  /// header is checked, the pixels are not (Load checks them).
  static std::optional<BakedImageInfo> Peek(std::string_view name, std::string_view key);
  /// Keeps the image (and a short note, at most MAX_NOTE bytes) as `name` under `key`, replacing
  /// what was there. Returns false (logged once a run, at information level) when it cannot be
  /// written or the note is too long; nothing else changes.
  static bool Save(std::string_view name, std::string_view key, const Image& image, std::string_view note = {});
  static constexpr size_t MAX_NOTE = 1024;

  /// The per-user cache folder for `application`: $XDG_CACHE_HOME/<application>, else
  /// ~/.cache/<application>; empty when neither is known.
  static std::filesystem::path UserCacheDirectory(std::string_view application);
};

}  // namespace Engine
