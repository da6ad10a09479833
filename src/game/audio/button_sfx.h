#pragma once
// Plays a click sound through the sound-effect manager whenever the Engine::Button on
// its object is clicked.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/audio/sfx_clip.h"

namespace Project {

class ButtonSFX : public Engine::Component {
 public:
  explicit ButtonSFX(const SFXClip* clickSound = nullptr) : _clickSound(clickSound) {}

  const SFXClip* ClickSound() const { return _clickSound; }
  void SetClickSound(const SFXClip* clip) { _clickSound = clip; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HandleClick();

  const SFXClip* _clickSound = nullptr;
  Engine::Subscription _click;
};

}  // namespace Project
