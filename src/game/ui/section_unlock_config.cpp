/*
 * Chooses the section unlock settings through a chain of fallbacks, so callers get a usable record
 * even when none was loaded.
 */
#include "game/ui/section_unlock_config.h"

namespace Project {

const SectionUnlockConfig& SectionUnlockConfig::Get() {
  if (const auto* config = Engine::Config::Find<SectionUnlockConfig>("Default")) return *config;
  auto all = Engine::Config::All<SectionUnlockConfig>();
  if (!all.empty()) return *all.front();
  // Static, so the returned reference stays valid after the call.
  static const SectionUnlockConfig builtIn;
  return builtIn;
}

}  // namespace Project
