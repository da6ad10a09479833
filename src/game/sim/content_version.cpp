/*
 * Folds the name and bytes of each JSON file directly inside a folder into one 64-bit FNV-1a hash,
 * returned as hex text. The files are sorted first, because a directory is listed in no fixed
 * order and the hash depends on the order.
 */
#include "game/sim/content_version.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace Project::Sim {

namespace {
constexpr uint64_t FNV_OFFSET = 0xcbf29ce484222325ull;
constexpr uint64_t FNV_PRIME = 0x100000001b3ull;

void Mix(uint64_t& h, const char* data, size_t size) {
  for (size_t i = 0; i < size; ++i) {
    // Without the cast, a byte above 127 would be sign-extended where char is signed, and the hash
    // would differ between platforms.
    h ^= static_cast<unsigned char>(data[i]);
    h *= FNV_PRIME;
  }
}
}  // namespace

std::string ContentVersion(const std::string& dataDir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> files;
  for (fs::directory_iterator it(dataDir, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
  // Set by a failed open or a failed step, so a partial list is not hashed. A readable folder
  // without JSON files gives cbf29ce484222325, the untouched start value, and not an empty text.
  if (ec) return {};
  std::sort(files.begin(), files.end());
  uint64_t h = FNV_OFFSET;
  for (const fs::path& file : files) {
    // The name is part of the content too: a record moved to another file loads in another order.
    std::string name = file.filename().string();
    // The + 1 takes in the terminating zero, which marks where the name ends and the contents
    // begin.
    Mix(h, name.c_str(), name.size() + 1);
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Mix(h, bytes.data(), bytes.size());
    Mix(h, "", 1);
  }
  // 16 digits and the terminator.
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

}  // namespace Project::Sim
