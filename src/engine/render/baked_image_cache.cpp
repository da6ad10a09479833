#include "engine/render/baked_image_cache.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {
constexpr const char* LOG_SOURCE = "BakedImageCache";
constexpr char MAGIC[8] = {'C', 'K', 'B', 'A', 'K', 'E', 'D', '2'};
constexpr const char* EXTENSION = ".baked";
// A control word with this bit repeats the one pixel after it; without it, that many pixels follow as they are.
constexpr uint32_t REPEAT_BIT = 0x80000000u;
constexpr uint32_t MAX_RUN = REPEAT_BIT - 1;
// Larger images than this are not art: a header claiming more is damage.
constexpr uint32_t MAX_SIDE = 16384;

// The header, then the note, then the run-length payload.
struct Header {
  char Magic[8];
  uint64_t Stamp;     // the name and key it was made under
  uint32_t Width;
  uint32_t Height;
  uint64_t Checksum;  // of the decoded pixels
  uint32_t Words;     // of the payload
  uint32_t NoteBytes;
  uint64_t HeaderCheck;  // of the fields above and the note
};

std::mutex g_mutex;
fs::path g_directory;
std::atomic<bool> g_warned{false};

uint64_t HashBytes(const void* data, size_t size, uint64_t h = 1469598103934665603ull) {
  constexpr uint64_t PRIME = 1099511628211ull;
  const auto* bytes = static_cast<const unsigned char*>(data);
  size_t i = 0;
  // Eight bytes a step: this runs over every pixel of every image read.
  for (; i + 8 <= size; i += 8) {
    uint64_t word;
    std::memcpy(&word, bytes + i, 8);
    h = (h ^ word) * PRIME;
    h ^= h >> 29;
  }
  for (; i < size; ++i) h = (h ^ bytes[i]) * PRIME;
  return h;
}

uint64_t Stamp(std::string_view name, std::string_view key) {
  uint64_t h = HashBytes(name.data(), name.size());
  h = HashBytes("\0", 1, h);
  return HashBytes(key.data(), key.size(), h);
}

uint64_t HeaderCheck(const Header& h, std::string_view note) {
  uint64_t c = HashBytes(&h, offsetof(Header, HeaderCheck));
  return HashBytes(note.data(), note.size(), c);
}

uint32_t Word(Rgba8 p) {
  uint32_t w;
  std::memcpy(&w, &p, 4);
  return w;
}

static_assert(sizeof(Rgba8) == 4, "pixels are stored as one 32-bit word each");

std::vector<uint32_t> Encode(const std::vector<Rgba8>& pixels) {
  std::vector<uint32_t> out;
  size_t n = pixels.size();
  size_t i = 0;
  while (i < n) {
    size_t run = 1;
    while (i + run < n && run < MAX_RUN && pixels[i + run] == pixels[i]) ++run;
    if (run >= 3) {
      out.push_back(REPEAT_BIT | static_cast<uint32_t>(run));
      out.push_back(Word(pixels[i]));
      i += run;
      continue;
    }
    // Literal pixels up to the next run of three alike.
    size_t start = i;
    while (i < n && i - start < MAX_RUN) {
      if (i + 2 < n && pixels[i] == pixels[i + 1] && pixels[i] == pixels[i + 2]) break;
      ++i;
    }
    out.push_back(static_cast<uint32_t>(i - start));
    for (size_t k = start; k < i; ++k) out.push_back(Word(pixels[k]));
  }
  return out;
}

bool Decode(const std::vector<uint32_t>& words, std::vector<Rgba8>& pixels) {
  size_t at = 0, w = 0;
  while (w < words.size()) {
    uint32_t control = words[w++];
    size_t count = control & MAX_RUN;
    if (count == 0 || count > pixels.size() - at) return false;
    if (control & REPEAT_BIT) {
      if (w >= words.size()) return false;
      Rgba8 p;
      std::memcpy(static_cast<void*>(&p), &words[w++], 4);
      std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(at), count, p);
    } else {
      if (count > words.size() - w) return false;
      std::memcpy(static_cast<void*>(pixels.data() + at), words.data() + w, count * 4);
      w += count;
    }
    at += count;
  }
  return at == pixels.size();
}

// Names are the images' own ("Castle_Player"); anything that is not a plain file name character
// is replaced, and the stamp inside tells apart two names that come out alike.
std::string FileName(std::string_view name) {
  std::string out;
  for (char c : name) out.push_back((std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-') ? c : '_');
  if (out.empty()) out.push_back('_');
  out.append(EXTENSION);
  return out;
}

struct File {
  std::FILE* F = nullptr;
  explicit File(std::FILE* f) : F(f) {}
  ~File() {
    if (F) std::fclose(F);
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
};

void WarnOnce(const std::string& message) {
  if (!g_warned.exchange(true)) Log::Info(LOG_SOURCE, message + "; generated images will be made again next time");
}
}  // namespace

void BakedImageCache::SetDirectory(fs::path directory) {
  std::lock_guard lock(g_mutex);
  g_directory = std::move(directory);
  g_warned = false;
}

fs::path BakedImageCache::Directory() {
  std::lock_guard lock(g_mutex);
  return g_directory;
}

bool BakedImageCache::Enabled() { return !Directory().empty(); }

namespace {
// Opens the file of `name` and reads and checks its header and note, leaving the file at the payload.
bool ReadHeader(std::string_view name, std::string_view key, std::unique_ptr<File>& file, Header& h, std::string& note) {
  fs::path dir = BakedImageCache::Directory();
  if (dir.empty()) return false;
  file = std::make_unique<File>(std::fopen((dir / FileName(name)).c_str(), "rb"));
  if (!file->F) return false;
  if (std::fread(&h, sizeof h, 1, file->F) != 1) return false;
  if (std::memcmp(h.Magic, MAGIC, sizeof MAGIC) != 0 || h.Stamp != Stamp(name, key)) return false;
  if (h.Width == 0 || h.Height == 0 || h.Width > MAX_SIDE || h.Height > MAX_SIDE) return false;
  // At worst every pixel is a literal run of one: two words a pixel.
  if (h.Words == 0 || h.Words > 2 * static_cast<size_t>(h.Width) * h.Height) return false;
  if (h.NoteBytes > BakedImageCache::MAX_NOTE) return false;
  note.resize(h.NoteBytes);
  if (h.NoteBytes > 0 && std::fread(note.data(), 1, note.size(), file->F) != note.size()) return false;
  return HeaderCheck(h, note) == h.HeaderCheck;
}
}  // namespace

std::optional<BakedImageInfo> BakedImageCache::Peek(std::string_view name, std::string_view key) {
  std::unique_ptr<File> file;
  Header h{};
  BakedImageInfo info;
  if (!ReadHeader(name, key, file, h, info.Note)) return std::nullopt;
  info.Width = static_cast<int>(h.Width);
  info.Height = static_cast<int>(h.Height);
  return info;
}

std::optional<Image> BakedImageCache::Load(std::string_view name, std::string_view key) {
  std::unique_ptr<File> file;
  Header h{};
  std::string note;
  if (!ReadHeader(name, key, file, h, note)) return std::nullopt;
  size_t pixelCount = static_cast<size_t>(h.Width) * h.Height;
  std::vector<uint32_t> words(h.Words);
  if (std::fread(words.data(), 4, words.size(), file->F) != words.size()) return std::nullopt;
  Image image(static_cast<int>(h.Width), static_cast<int>(h.Height));
  if (!Decode(words, image.Pixels())) return std::nullopt;
  if (HashBytes(image.Pixels().data(), pixelCount * 4) != h.Checksum) return std::nullopt;
  return image;
}

bool BakedImageCache::Save(std::string_view name, std::string_view key, const Image& image, std::string_view note) {
  fs::path dir = Directory();
  if (dir.empty() || image.Empty() || note.size() > MAX_NOTE) return false;
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    WarnOnce("Cannot make the folder \"" + dir.string() + "\" (" + ec.message() + ")");
    return false;
  }
  std::vector<uint32_t> words = Encode(image.Pixels());
  Header h{};
  std::memcpy(h.Magic, MAGIC, sizeof MAGIC);
  h.Stamp = Stamp(name, key);
  h.Width = static_cast<uint32_t>(image.Width());
  h.Height = static_cast<uint32_t>(image.Height());
  h.Checksum = HashBytes(image.Pixels().data(), image.Pixels().size() * 4);
  h.Words = static_cast<uint32_t>(words.size());
  h.NoteBytes = static_cast<uint32_t>(note.size());
  h.HeaderCheck = HeaderCheck(h, note);
  // Written aside and renamed over: a reader never sees half a file, and two writers of one
  // image (two runs at once) leave one whole file.
  static std::atomic<unsigned> serial{0};
  fs::path final = dir / FileName(name);
  fs::path temporary = final;
  temporary += ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(serial++);
  bool ok = false;
  {
    File file(std::fopen(temporary.c_str(), "wb"));
    ok = file.F && std::fwrite(&h, sizeof h, 1, file.F) == 1 &&
         (note.empty() || std::fwrite(note.data(), 1, note.size(), file.F) == note.size()) &&
         std::fwrite(words.data(), 4, words.size(), file.F) == words.size();
    if (file.F) ok = std::fclose(std::exchange(file.F, nullptr)) == 0 && ok;
  }
  if (ok) {
    fs::rename(temporary, final, ec);
    ok = !ec;
  }
  if (!ok) {
    fs::remove(temporary, ec);
    WarnOnce("Cannot write \"" + final.string() + "\"");
  }
  return ok;
}

fs::path BakedImageCache::UserCacheDirectory(std::string_view application) {
  // Relative XDG paths are invalid by the XDG rules and are ignored.
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / application;
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".cache" / application;
  return {};
}

}  // namespace Engine
