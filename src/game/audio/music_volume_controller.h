#pragma once
// The music slider of the settings screen: dragging changes the playing music at once,
// the stored "MusicVolume" changes when the finger lifts.
#include "game/audio/volume_slider_controller.h"

namespace Project {

class MusicVolumeController : public VolumeSliderController {
 protected:
  float ManagerVolume() const override;
  void Preview(float value) override;
  void Commit() override;
};

}  // namespace Project
