#pragma once
// What the music and sound-effect sliders of the settings screen share: on an object
// with an Engine::Slider, the range is 0 to 1, the value starts at the manager's
// volume, moving it previews the volume, and lifting the finger commits it (saved and
// announced). The pointer handlers run because they sit on the slider's own object.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/event_interfaces.h"

namespace Engine {
class Slider;
}

namespace Project {

class VolumeSliderController : public Engine::Component, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
 public:
  /// True between pointer down and pointer up on the slider.
  bool IsDragging() const { return _isDragging; }
  Engine::Slider* GetSlider() const;

  void OnPointerDown(Engine::PointerEventData& e) override;
  void OnPointerUp(Engine::PointerEventData& e) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  virtual float ManagerVolume() const = 0;
  /// The slider moved: clamp the value into the manager without saving.
  virtual void Preview(float value) = 0;
  /// The finger lifted: the manager saves and announces the volume.
  virtual void Commit() = 0;

 private:
  Engine::Handle<Engine::Slider> _slider;
  Engine::Subscription _valueChanged;
  bool _isDragging = false;
};

}  // namespace Project
