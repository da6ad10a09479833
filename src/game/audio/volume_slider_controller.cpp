/*
 * Ties a slider to a volume whose reading, preview and commit the derived class supplies. Awake
 * sets the range before Start loads the value, and each slider move then goes to Preview until
 * pointer up calls Commit.
 */
#include "game/audio/volume_slider_controller.h"

#include "engine/ui/rect_transform.h"  // slider.h needs it complete
#include "engine/ui/slider.h"

namespace Project {

Engine::Slider* VolumeSliderController::GetSlider() const { return _slider.Get(); }

void VolumeSliderController::Awake() {
  Engine::Slider* slider = GetComponent<Engine::Slider>();
  _slider = Engine::Handle<Engine::Slider>(slider);
  if (!slider) return;
  slider->SetMinValue(0);
  slider->SetMaxValue(1);
}

void VolumeSliderController::Start() {
  Engine::Slider* slider = _slider.Get();
  if (!slider) return;
  // Set before subscribing, so loading the current volume does not come back as a Preview.
  slider->SetValue(ManagerVolume());
  _valueChanged = Engine::Subscription(slider->OnValueChanged(), [this](float value) { Preview(value); });
}

void VolumeSliderController::OnDestroy() { _valueChanged.Reset(); }

void VolumeSliderController::OnPointerDown(Engine::PointerEventData&) { _isDragging = true; }

void VolumeSliderController::OnPointerUp(Engine::PointerEventData&) {
  _isDragging = false;
  Commit();
}

}  // namespace Project
