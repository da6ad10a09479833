// Any text as a data file, with every record type of the game registered: the loader never
// crashes or hangs, and either takes the whole file or nothing of it, with an error that
// names the file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "engine/store/config_database.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Engine::Log::SetEcho(false);
  // The game's own data must load: otherwise a record type is missing here and every input
  // would only reach the "unknown type" error.
  const Engine::ConfigLoadResult data = Engine::Config::LoadDirectory(CANNONKEEP_DATA_DIR);
  if (!data.Ok) {
    std::fprintf(stderr, "fuzz_data_loader: the game's data does not load here: %s\n", data.Error.c_str());
    std::abort();
  }
  Engine::Config::Clear();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Engine::Config::Clear();
  Engine::ConfigLoadResult result = Engine::Config::LoadText(text, "fuzz.json");
  if (result.Ok != result.Error.empty()) __builtin_trap();
  if (!result.Ok && (result.RecordCount != 0 || result.Error.rfind("fuzz.json: ", 0) != 0)) __builtin_trap();
  Engine::Config::Clear();
  return 0;
}
