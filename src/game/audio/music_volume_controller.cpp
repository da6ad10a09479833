/*
 * Connects the music slider to the manager, previewing during a drag and saving on commit. Without
 * a manager the slider shows the default volume of 1 and moving it changes nothing.
 */
#include "game/audio/music_volume_controller.h"

#include "game/audio/music_manager.h"

namespace Project {

float MusicVolumeController::ManagerVolume() const {
  MusicManager* manager = MusicManager::Instance();
  return manager ? manager->VolumeMultiplier() : MusicManager::DEFAULT_VOLUME;
}

void MusicVolumeController::Preview(float value) {
  if (MusicManager* manager = MusicManager::Instance()) manager->SetVolumePreview(value);
}

void MusicVolumeController::Commit() {
  if (MusicManager* manager = MusicManager::Instance()) manager->CommitVolume();
}

}  // namespace Project
