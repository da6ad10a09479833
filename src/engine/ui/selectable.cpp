/*
 * Keeps a control's look in step with hover, press and interactability by tinting a graphic.
 * Pointer handlers only set flags; CurrentState ranks them into one state, and Update compares it
 * with _shownState each frame and starts a transition when they differ. A cross-fade lives in
 * _fadeFrom and _fadeElapsed, which ApplyTransition sets and Update advances. Enabling, new
 * colours and a new target graphic skip the fade.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace Engine {

void Selectable::Awake() {
  // A copy of a live control starts neither hovered nor pressed.
  _hovered = false;
  _pressed = false;
  if (!_targetGraphic) _targetGraphic = Handle<Graphic>(GetGameObject().GetComponent<Graphic>());
}

void Selectable::OnEnable() { ApplyTransition(true); }

// Clears both flags so that enabling again does not begin hovered or pressed, and puts the tint
// back to white so the graphic is left with its own colour.
void Selectable::OnDisable() {
  _hovered = false;
  _pressed = false;
  if (Graphic* g = _targetGraphic.Get(); g && _transition == Transition::ColorTint) g->SetTintColor(Color::White());
}

void Selectable::OnCloned(const CloneMap& map) { _targetGraphic = map.Remap(_targetGraphic); }

void Selectable::SetInteractable(bool v) {
  if (_interactable == v) return;
  _interactable = v;
  // Ends the press here, so turning the flag back on before the pointer is released does not bring
  // back the pressed look.
  if (!v) _pressed = false;
  if (IsActiveAndEnabled()) ApplyTransition(false);
}

void Selectable::SetColors(const ColorBlock& c) {
  _colors = c;
  if (IsActiveAndEnabled()) ApplyTransition(true);
}

void Selectable::SetTargetGraphic(Graphic* g) {
  _targetGraphic = Handle<Graphic>(g);
  if (IsActiveAndEnabled()) ApplyTransition(true);
}

bool Selectable::IsInteractable() const {
  return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

SelectionState Selectable::CurrentState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (_pressed) return SelectionState::Pressed;
  if (_hovered) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

// Hover is recorded even while not interactable, so a control enabled under the pointer goes
// straight to highlighted.
void Selectable::OnPointerEnter(PointerEventData&) { _hovered = true; }
void Selectable::OnPointerExit(PointerEventData&) { _hovered = false; }
void Selectable::OnPointerDown(PointerEventData&) {
  if (IsInteractable()) _pressed = true;
}
void Selectable::OnPointerUp(PointerEventData&) { _pressed = false; }

namespace {
Color StateColor(const ColorBlock& b, SelectionState s) {
  Color c = b.NormalColor;
  switch (s) {
    case SelectionState::Normal: c = b.NormalColor; break;
    case SelectionState::Highlighted: c = b.HighlightedColor; break;
    case SelectionState::Pressed: c = b.PressedColor; break;
    case SelectionState::Disabled: c = b.DisabledColor; break;
  }
  return {c.r * b.ColorMultiplier, c.g * b.ColorMultiplier, c.b * b.ColorMultiplier, c.a * b.ColorMultiplier};
}
}  // namespace

void Selectable::ApplyTransition(bool instant) {
  SelectionState state = CurrentState();
  Graphic* g = _targetGraphic.Get();
  if (!g || _transition != Transition::ColorTint) {
    // Recorded even with nothing to tint; otherwise Update would see a difference and call this
    // every frame.
    _shownState = state;
    return;
  }
  if (instant || _colors.FadeDuration <= 0) {
    g->SetTintColor(StateColor(_colors, state));
    // Marks the fade as finished, so Update does not blend over the tint just set.
    _fadeElapsed = _colors.FadeDuration;
  } else if (state != _shownState) {
    // Starts from the tint now showing, so a state change in mid-fade does not jump.
    _fadeFrom = g->TintColor();
    _fadeElapsed = 0;
  }
  _shownState = state;
}

void Selectable::Update() {
  // States change from pointer events and from canvas groups above, which have no
  // notification: compare every frame.
  if (CurrentState() != _shownState) ApplyTransition(false);
  Graphic* g = _targetGraphic.Get();
  if (!g || _transition != Transition::ColorTint || _fadeElapsed >= _colors.FadeDuration) return;
  _fadeElapsed += Time::UnscaledDeltaTime();
  float t = _colors.FadeDuration > 0 ? _fadeElapsed / _colors.FadeDuration : 1.f;
  g->SetTintColor(Color::Lerp(_fadeFrom, StateColor(_colors, _shownState), t));
}

}  // namespace Engine
