/*
 * Links the shared volume slider to SFXManager; without a manager the slider shows the default
 * volume, and previews and commits do nothing.
 */
#include "game/audio/sfx_volume_controller.h"

#include "game/audio/sfx_manager.h"

namespace Project {

float SFXVolumeController::ManagerVolume() const {
  SFXManager* manager = SFXManager::Instance();
  return manager ? manager->VolumeMultiplier() : SFXManager::DEFAULT_VOLUME;
}

void SFXVolumeController::Preview(float value) {
  if (SFXManager* manager = SFXManager::Instance()) manager->SetVolumePreview(value);
}

void SFXVolumeController::Commit() {
  SFXManager* manager = SFXManager::Instance();
  if (!manager) return;
  // The last Preview already put the slider's value in the manager, so no value is passed here.
  manager->CommitVolume();
  if (_previewSound) manager->PlayOneShot(_previewSound);
}

}  // namespace Project
