#pragma once
// A value between a minimum and a maximum (0..1 by default) shown by a fill
// rectangle, whose anchors the slider drives, and an optional handle. When
// interactable, pressing or dragging inside the fill area sets the value.
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"

namespace Engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
 public:
  float MinValue() const { return _min; }
  void SetMinValue(float v);
  float MaxValue() const { return _max; }
  void SetMaxValue(float v);
  bool WholeNumbers() const { return _wholeNumbers; }
  void SetWholeNumbers(bool v);
  /// Current value, clamped to [min, max] (and rounded with whole numbers).
  float Value() const { return _value; }
  /// Sets the value; raises OnValueChanged when it changed.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  /// The value mapped to [0, 1].
  float NormalizedValue() const;
  void SetNormalizedValue(float t);
  SliderDirection Direction() const { return _direction; }
  void SetDirection(SliderDirection d);

  /// Rectangle stretched from the start to the value (its anchors are driven).
  RectTransform* FillRect() const { return _fillRect.Get(); }
  void SetFillRect(RectTransform* r);
  /// Rectangle placed at the value (its anchors are driven).
  RectTransform* HandleRect() const { return _handleRect.Get(); }
  void SetHandleRect(RectTransform* r);

  Event<float>& OnValueChanged() { return _onValueChanged; }

  void OnPointerDown(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

 protected:
  void OnEnable() override;
  void OnCloned(const CloneMap& map) override;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  void SetFromPointer(const PointerEventData& e);
  RectTransform* TrackRect() const;

  float _min = 0, _max = 1, _value = 0;
  bool _wholeNumbers = false;
  SliderDirection _direction = SliderDirection::LeftToRight;
  Handle<RectTransform> _fillRect;
  Handle<RectTransform> _handleRect;
  Event<float> _onValueChanged;
};

}  // namespace Engine
