/*
 * Turns pointer positions or assigned numbers into a value within a range and shows it by driving
 * the anchors of a fill and a handle. Changes of value go through Set, which limits the number,
 * redraws and only then notifies. Pointer input runs from screen position to track-local point to
 * fraction to value. Direction affects how that fraction is drawn and read, but not the value
 * itself.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace Engine {

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  _fillRect = map.Remap(_fillRect);
  _handleRect = map.Remap(_handleRect);
}

// Passing the old value through Set again fits it to the new limits and redraws. With value 5,
// raising the maximum from 10 to 20 keeps the value and raises no event, but moves the fraction
// from 0.5 to 0.25.
void Slider::SetMinValue(float v) { _min = v; Set(_value, true); }
void Slider::SetMaxValue(float v) { _max = v; Set(_value, true); }
void Slider::SetWholeNumbers(bool v) { _wholeNumbers = v; Set(_value, true); }
void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }
void Slider::SetDirection(SliderDirection d) { _direction = d; UpdateVisuals(); }
void Slider::SetFillRect(RectTransform* r) { _fillRect = Handle<RectTransform>(r); UpdateVisuals(); }
void Slider::SetHandleRect(RectTransform* r) { _handleRect = Handle<RectTransform>(r); UpdateVisuals(); }

float Slider::NormalizedValue() const { return Mathf::InverseLerp(_min, _max, _value); }
void Slider::SetNormalizedValue(float t) { Set(Mathf::LerpUnclamped(_min, _max, Mathf::Clamp01(t)), true); }

void Slider::Set(float v, bool notify) {
  // Sorted, so a minimum above the maximum still gives a usable clamp range.
  float lo = std::min(_min, _max), hi = std::max(_min, _max);
  float clamped = Mathf::Clamp(v, lo, hi);
  if (_wholeNumbers) clamped = std::round(clamped);
  bool changed = clamped != _value;
  _value = clamped;
  UpdateVisuals();
  // Raised last, so listeners find the value stored and the anchors already moved.
  if (changed && notify) _onValueChanged.Raise(_value);
}

void Slider::UpdateVisuals() {
  float t = NormalizedValue();
  bool horizontal = _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft;
  bool reversed = _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
  if (RectTransform* fill = _fillRect.Get()) {
    Vector2 mn{0, 0}, mx{1, 1};
    float& lo = horizontal ? mn.x : mn.y;
    float& hi = horizontal ? mx.x : mx.y;
    // At t = 0.25 a reversed fill spans 0.75 to 1 and a normal one 0 to 0.25; the other axis stays
    // fully stretched.
    if (reversed) lo = 1 - t; else hi = t;
    fill->SetAnchors(mn, mx);
  }
  if (RectTransform* handle = _handleRect.Get()) {
    float at = reversed ? 1 - t : t;
    Vector2 mn = horizontal ? Vector2{at, 0} : Vector2{0, at};
    Vector2 mx = horizontal ? Vector2{at, 1} : Vector2{1, at};
    handle->SetAnchors(mn, mx);
  }
}

// The fill itself cannot serve as the track, since its size changes with the value.
RectTransform* Slider::TrackRect() const {
  // The fill (or handle) moves inside its parent: that parent is the track.
  if (RectTransform* f = _fillRect.Get())
    if (RectTransform* p = f->ParentRect()) return p;
  if (RectTransform* h = _handleRect.Get())
    if (RectTransform* p = h->ParentRect()) return p;
  return GetGameObject().GetComponent<RectTransform>();
}

void Slider::SetFromPointer(const PointerEventData& e) {
  RectTransform* track = TrackRect();
  if (!track) return;
  Canvas* canvas = track->GetCanvas();
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, e.Position, canvas ? canvas->EventCamera() : nullptr, local))
    return;
  Rect r = track->GetRect();
  bool horizontal = _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft;
  bool reversed = _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
  float t = horizontal ? Mathf::InverseLerp(r.x, r.x + r.width, local.x) : Mathf::InverseLerp(r.y, r.y + r.height, local.y);
  // On a track from x = -100 to 100, a hit at 50 gives t = 0.75, or 0.25 when reversed.
  // SetNormalizedValue clamps, so dragging past an end stays at that end.
  SetNormalizedValue(reversed ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
  // Follow the finger from the first pixel rather than after the drag threshold.
  if (IsInteractable()) e.UseDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e);
}

}  // namespace Engine
