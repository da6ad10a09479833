#pragma once
// Base of the controls the pointer operates: an interactable flag (also gated by
// canvas groups) and a colour-tint transition on a target graphic for the normal,
// highlighted (hovered), pressed and disabled states.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// Tints of the transition; the target graphic's colour is multiplied by them.
struct ColorBlock {
  Color NormalColor = Color::White();
  Color HighlightedColor{0.96f, 0.96f, 0.96f, 1.f};
  Color PressedColor{0.78f, 0.78f, 0.78f, 1.f};
  Color DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float ColorMultiplier = 1.f;
  /// Seconds (unscaled) of the cross-fade between tints; 0 switches at once.
  float FadeDuration = 0.1f;
};

enum class Transition { None, ColorTint };
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
 public:
  /// The control's own flag (default true).
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool v);
  /// Own flag, active and enabled, and every canvas group above allows interaction.
  bool IsInteractable() const;

  Transition GetTransition() const { return _transition; }
  void SetTransition(Transition t) { _transition = t; }
  const ColorBlock& Colors() const { return _colors; }
  /// Takes effect at once (the normal tint is the idle colour).
  void SetColors(const ColorBlock& c);
  /// Graphic the tint goes to; the graphic on the same object when unset.
  Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
  void SetTargetGraphic(Graphic* g);
  SelectionState CurrentState() const;

  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnCloned(const CloneMap& map) override;
  /// Moves the target's tint to the state's colour; instant skips the fade.
  void ApplyTransition(bool instant);

 private:
  bool _interactable = true;
  Transition _transition = Transition::ColorTint;
  ColorBlock _colors;
  Handle<Graphic> _targetGraphic;
  bool _hovered = false;
  bool _pressed = false;
  SelectionState _shownState = SelectionState::Normal;
  Color _fadeFrom = Color::White();
  float _fadeElapsed = 0;
};

}  // namespace Engine
