#pragma once
// Turns pointers into UI events. Each frame it reads the touches (by finger id) and
// the mouse (pointer -1) from Input, raycasts the canvases topmost first and sends
// enter, exit, down, up, click, begin drag, drag, end drag and drop to the handlers.
// A press that moves past the drag threshold begins a drag and cancels its click.
// One per scene; while one is enabled it answers Input::IsPointerOverUI. It also hands the
// frame's typed text to the input field that has the keyboard.
#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/pointer_event_data.h"

namespace Engine {

/// What happened to a pointer, for fed-in samples.
enum class PointerAction { Down, Move, Up, Cancel };

class EventSystem : public Component {
 public:
  /// Pixels at REFERENCE_DPI a press must move before it becomes a drag.
  static constexpr int DEFAULT_DRAG_THRESHOLD = 10;
  static constexpr float REFERENCE_DPI = 96.f;

  /// The enabled event system, or null when the scene has none.
  static EventSystem* Current();

  int PixelDragThreshold() const { return _dragThreshold; }
  void SetPixelDragThreshold(int px) { _dragThreshold = px < 0 ? 0 : px; }
  /// The threshold in screen pixels, scaled by the display's dots per inch.
  float DragThresholdPixels() const;
  /// When true (default), Update reads the pointers and typed text from Input every frame.
  bool ReadsInput() const { return _readsInput; }
  void SetReadsInput(bool v) { _readsInput = v; }

  /// Processes one pointer sample now (tests, or a platform feeding events itself).
  /// A Move of the mouse without a press is a hover.
  void ProcessPointer(int pointerId, Vector2 screenPosition, PointerAction action);
  /// Mouse wheel over the UI: sends a scroll event to the handler under the position.
  void ProcessScroll(Vector2 screenPosition, Vector2 wheelDelta);

  /// True when the pointer's last position lies on a UI raycast target.
  bool IsPointerOverGameObject(int pointerId = Input::MOUSE_POINTER_ID) const;
  /// The pointer's event data, or null when the pointer is unknown.
  const PointerEventData* GetPointerData(int pointerId) const;
  /// Every UI hit at a screen point, topmost first.
  static std::vector<RaycastResult> RaycastAll(Vector2 screenPosition);
  /// True when some UI raycast target lies under the screen point.
  static bool IsScreenPointOverUI(Vector2 screenPosition);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct PointerState {
    PointerEventData Data;
    bool Pressed = false;
    bool OverUI = false;
    bool FromInput = false;  ///< Read from Input (rather than fed in), so Input decides when it ends.
  };
  void ReadInput();
  void Process(int pointerId, Vector2 screenPosition, PointerAction action);
  void Press(PointerState& p);
  void Move(PointerState& p);
  void Release(PointerState& p, bool cancelled);
  void UpdateHover(PointerState& p, GameObject* newTarget);
  void ClearAll();

  int _dragThreshold = DEFAULT_DRAG_THRESHOLD;
  bool _readsInput = true;
  std::map<int, PointerState> _pointers;
  bool _mouseSeen = false;
  Vector2 _lastMouse;
};

}  // namespace Engine
