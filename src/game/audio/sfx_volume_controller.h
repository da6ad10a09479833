#pragma once
// The sound-effect slider of the settings screen: dragging sets the sound-effect volume,
// lifting the finger stores "SFXVolume" and plays the optional preview sound at it.
#include "game/audio/sfx_clip.h"
#include "game/audio/volume_slider_controller.h"

namespace Project {

class SFXVolumeController : public VolumeSliderController {
 public:
  explicit SFXVolumeController(const SFXClip* previewSound = nullptr) : _previewSound(previewSound) {}

  const SFXClip* PreviewSound() const { return _previewSound; }
  void SetPreviewSound(const SFXClip* clip) { _previewSound = clip; }

 protected:
  float ManagerVolume() const override;
  void Preview(float value) override;
  void Commit() override;

 private:
  const SFXClip* _previewSound = nullptr;
};

}  // namespace Project
