/*
 * Looks interface sounds up by name and plays them; a failed lookup yields null, which playback
 * accepts and ignores, so callers need no check.
 */
#include "game/ui/ui_sfx.h"

#include <string>

#include "engine/store/config_database.h"
#include "game/audio/sfx_clip.h"
#include "game/audio/sfx_manager.h"

namespace Project::UI {

const SFXClip* FindUiSound(std::string_view name) {
  return name.empty() ? nullptr : Engine::Config::Find<SFXClip>(std::string(name));
}

void PlayUiSound(const SFXClip* clip) {
  if (!clip || !SFXManager::HasInstance()) return;
  SFXManager::Instance()->PlayOneShot(clip);
}

}  // namespace Project::UI
