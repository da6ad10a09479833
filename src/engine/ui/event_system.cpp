/*
 * Turns touches, the mouse and the wheel into handler calls on UI objects. Update reads input for
 * the one current system; Process raycasts at the pointer's position, stores the front hit and
 * passes the pointer's state to Press, Move or Release. ProcessPointer feeds the same path from
 * code. Handlers can destroy objects or redirect a drag, so targets are held as handles and looked
 * up again between calls. Layout is brought up to date before pointers are processed, so that hits
 * are tested against current rectangles.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_graph.h"

namespace Engine {

namespace {
// Two presses on the same object closer than this (real seconds) count as a double click.
constexpr float MULTI_CLICK_SECONDS = 0.3f;

// A static inside the function is built on first use, so it does not depend on the initialisation
// order of other globals.
Handle<EventSystem>& CurrentSystem() {
  static Handle<EventSystem> current;
  return current;
}

bool PointerOverUI(int pointerId) {
  // Touches are searched before the mouse, so a touch reported under the mouse's id is tested at
  // the touch's own position.
  for (int i = 0; i < Input::TouchCount(); ++i) {
    Touch t = Input::GetTouch(i);
    if (t.FingerId == pointerId) return EventSystem::IsScreenPointOverUI(t.Position);
  }
  if (pointerId == Input::MOUSE_POINTER_ID) return EventSystem::IsScreenPointOverUI(Input::MousePosition());
  return false;
}

GameObject* ParentOf(GameObject* go) {
  Transform* p = go ? go->GetTransform().Parent() : nullptr;
  return p ? &p->GetGameObject() : nullptr;
}
}  // namespace

EventSystem* EventSystem::Current() {
  EventSystem* es = CurrentSystem().Get();
  return es && es->IsActiveAndEnabled() ? es : nullptr;
}

void EventSystem::Awake() {}

void EventSystem::OnEnable() {
  EventSystem* other = Current();
  // The later system stays enabled but idle, until OnDisable of the current one hands over to it.
  if (other && other != this) {
    Log::Warning("EventSystem", "Another event system is already active; this one stays idle.");
    return;
  }
  CurrentSystem() = Handle<EventSystem>(this);
  Input::SetPointerOverUIHook(&PointerOverUI, this);
}

void EventSystem::OnDisable() {
  // Runs before the ownership check, so a system that is not the current one also ends the
  // gestures it holds.
  ClearAll();
  if (CurrentSystem().Get() != this) return;
  CurrentSystem().Reset();
  Input::ClearPointerOverUIHook(this);
  // Hand over to another enabled system, if the scene has one.
  for (EventSystem* es : World::Current().FindObjectsByType<EventSystem>()) {
    if (es != this && es->IsActiveAndEnabled()) {
      CurrentSystem() = Handle<EventSystem>(es);
      Input::SetPointerOverUIHook(&PointerOverUI, es);
      break;
    }
  }
}

// The threshold grows with screen density, so a drag needs a similar finger travel on different
// screens: a setting of 10 at twice REFERENCE_DPI is 20 pixels.
float EventSystem::DragThresholdPixels() const { return static_cast<float>(_dragThreshold) * Screen::Dpi() / REFERENCE_DPI; }

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) {
  std::vector<RaycastResult> hits;
  std::vector<UIDrawItem> items;
  auto canvases = Canvas::SortedCanvases();
  // Both loops run against the drawing order, so the first hit is the graphic drawn last, on top.
  // Callers rely on this when they take hits.front().
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Canvas* canvas = *it;
    // The root's setting decides for the whole tree, including nested canvases that sort on their
    // own.
    if (!canvas->RootCanvas()->ReceivesRaycasts()) continue;
    Vector2 world;
    if (!canvas->ScreenToWorld(screenPosition, world)) continue;
    UIGraph::Collect(*canvas, items);
    for (auto gi = items.rbegin(); gi != items.rend(); ++gi) {
      Graphic* g = gi->Item;
      if (!g->RaycastTarget() || !gi->State.BlocksRaycasts) continue;
      // The clip rectangle is in screen pixels, so it is tested with the screen position, while
      // the graphic is tested with the point in canvas space.
      if (gi->Clipped && !gi->ClipScreen.Contains(screenPosition)) continue;
      if (!g->HitTestWorld(world, gi->State)) continue;
      RaycastResult r;
      r.Object = Handle<GameObject>(&g->GetGameObject());
      r.Hit = Handle<Graphic>(g);
      r.SortingOrder = canvas->SortingOrder();
      r.Depth = gi->Depth;
      r.ScreenPosition = screenPosition;
      hits.push_back(r);
    }
  }
  return hits;
}

bool EventSystem::IsScreenPointOverUI(Vector2 screenPosition) { return !RaycastAll(screenPosition).empty(); }

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  auto it = _pointers.find(pointerId);
  return it != _pointers.end() && it->second.OverUI;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
  auto it = _pointers.find(pointerId);
  return it == _pointers.end() ? nullptr : &it->second.Data;
}

void EventSystem::ProcessPointer(int pointerId, Vector2 screenPosition, PointerAction action) {
  if (Current() != this) return;
  Canvas::ForceUpdateCanvases();
  Process(pointerId, screenPosition, action);
}

void EventSystem::Process(int pointerId, Vector2 screenPosition, PointerAction action) {
  auto [it, isNew] = _pointers.try_emplace(pointerId);
  PointerState& p = it->second;
  PointerEventData& d = p.Data;
  d.PointerId = pointerId;
  // A new pointer has no earlier position, and measuring from the default one would report a false
  // jump.
  d.Delta = isNew ? Vector2{} : screenPosition - d.Position;
  d.Position = screenPosition;
  auto hits = RaycastAll(screenPosition);
  d.PointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  p.OverUI = !hits.empty();

  switch (action) {
    case PointerAction::Down:
      // A repeated Down during a press continues it as a move, so the targets chosen at the first
      // Down are kept.
      if (p.Pressed) Move(p); else Press(p);
      break;
    case PointerAction::Move:
      Move(p);
      break;
    case PointerAction::Up:
      // An Up with no press behind it only refreshes the hover.
      if (p.Pressed) Release(p, false); else Move(p);
      break;
    case PointerAction::Cancel:
      Release(p, true);
      break;
  }
  // A lifted finger is gone; the mouse stays and keeps hovering.
  if (pointerId != Input::MOUSE_POINTER_ID && (action == PointerAction::Up || action == PointerAction::Cancel)) {
    // The exit calls must come before the erase, because p refers to the entry in the map.
    UpdateHover(p, nullptr);
    _pointers.erase(pointerId);
  }
}

void EventSystem::Press(PointerState& p) {
  PointerEventData& d = p.Data;
  d.Used = false;
  d.EligibleForClick = true;
  d.Dragging = false;
  // Set again at each press, as a handler may have cleared it for the previous one.
  d.UseDragThreshold = true;
  d.Delta = {};
  d.PressPosition = d.Position;
  d.PointerPressRaycast = d.PointerCurrentRaycast;
  Handle<GameObject> hit = d.PointerCurrentRaycast.Object;
  UpdateHover(p, hit.Get());
  p.Pressed = true;

  // A press anywhere but on the field being edited ends its editing (a phone puts its keyboard away).
  if (InputField* editing = InputField::Focused(); editing && ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.Get()) != &editing->GetGameObject())
    editing->DeactivateInputField();
  GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  // When no object takes the down event, the nearest click handler becomes the press target, so a
  // control that handles only clicks can still be clicked.
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.Get());
  float now = Time::RealTime();
  if (pressed && pressed == d.PointerPress.Get() && now - d.ClickTime < MULTI_CLICK_SECONDS) ++d.ClickCount; else d.ClickCount = 1;
  d.ClickTime = now;
  d.PointerPress = Handle<GameObject>(pressed);
  d.RawPointerPress = hit;
  // The drag target is looked up separately from the press target and can be another object, such
  // as a scroll view around a button.
  d.PointerDrag = Handle<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(hit.Get()));
  // Called before any movement is judged, so a handler that clears UseDragThreshold makes the next
  // Move begin the drag at once.
  ExecuteEvents::Execute<IInitializePotentialDragHandler>(d.PointerDrag.Get(),
                                                          [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Move(PointerState& p) {
  PointerEventData& d = p.Data;
  UpdateHover(p, d.PointerCurrentRaycast.Object.Get());
  if (!p.Pressed) return;
  GameObject* drag = d.PointerDrag.Get();
  if (drag && !d.Dragging) {
    float threshold = DragThresholdPixels();
    // Comparing squares gives the same answer without a square root. With a threshold of 10, a
    // move of (6, 8) gives 100 against 100 and counts as past.
    bool past = (d.Position - d.PressPosition).SqrMagnitude() >= threshold * threshold;
    if (!d.UseDragThreshold || past) {
      ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
      // A begin handler may hand the gesture to another object (a list entry to its scroll view).
      if (GameObject* handedTo = d.PointerDrag.Get(); handedTo && handedTo != drag)
        ExecuteEvents::Execute<IBeginDragHandler>(handedTo, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
      // Set after the begin handlers, which therefore still see Dragging as false.
      d.Dragging = true;
      // The press turned into a drag: no click, and a separate press target hears the release now.
      d.EligibleForClick = false;
      // An object that is both pressed and dragged keeps its press until the real release. A
      // button inside a dragged scroll view gets its up event here instead.
      if (GameObject* press = d.PointerPress.Get(); press && press != d.PointerDrag.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        // Without this reset, Release would send the same object a second up event.
        d.PointerPress.Reset();
        d.RawPointerPress.Reset();
      }
    }
  }
  // Not an else branch: the move that begins a drag also delivers its first OnDrag, to whichever
  // object PointerDrag names by now.
  if (d.Dragging && d.IsPointerMoving())
    if (GameObject* target = d.PointerDrag.Get())
      ExecuteEvents::Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(PointerState& p, bool cancelled) {
  PointerEventData& d = p.Data;
  if (p.Pressed) {
    // Handles the distance covered since the last event first. A quick flick may pass the
    // threshold only here, which begins the drag and rules out the click.
    Move(p);
    GameObject* hit = d.PointerCurrentRaycast.Object.Get();
    GameObject* press = d.PointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    press = d.PointerPress.Get();  // the up handler may have destroyed it
    // The click handler found from the release point must be the press target itself. Pressing a
    // button's label and releasing on its icon still clicks, while releasing on a neighbouring
    // button does not.
    if (!cancelled && press && d.EligibleForClick && press == ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit))
      ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    // The drop goes to what lies under the pointer, not to the dragged object, and comes before
    // the end of the drag so that PointerDrag is still set for the drop handler.
    if (!cancelled && d.Dragging)
      ExecuteEvents::ExecuteHierarchy<IDropHandler>(d.PointerCurrentRaycast.Object.Get(), [&](IDropHandler& h) { h.OnDrop(d); });
    // Sent on a cancel too, unlike the click and the drop, so the dragged object can put its own
    // state back.
    if (d.Dragging)
      if (GameObject* drag = d.PointerDrag.Get())
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  }
  // The reset also runs for a pointer that was not pressed, leaving no target from an earlier
  // gesture.
  p.Pressed = false;
  d.Dragging = false;
  d.EligibleForClick = false;
  d.PointerPress.Reset();
  d.RawPointerPress.Reset();
  d.PointerDrag.Reset();
}

void EventSystem::UpdateHover(PointerState& p, GameObject* newTarget) {
  PointerEventData& d = p.Data;
  // A null target with a non-empty hover list means the hovered object is gone or the pointer has
  // just left it. Either way the objects still listed need their exit calls, so only an empty list
  // returns early.
  if (newTarget == d.PointerEnter.Get() && (newTarget || d.Hovered.empty())) return;
  std::vector<Handle<GameObject>> chain;
  // The chain holds the target first and then each ancestor up to the top.
  for (GameObject* g = newTarget; g; g = ParentOf(g)) chain.emplace_back(g);
  auto contains = [](const std::vector<Handle<GameObject>>& v, const Handle<GameObject>& h) {
    return std::find(v.begin(), v.end(), h) != v.end();
  };
  // Copied because d.Hovered is replaced before the enter calls, which still compare against the
  // earlier chain. Moving from button A to button B in one panel exits A and enters B, and the
  // panel hears nothing.
  std::vector<Handle<GameObject>> old = d.Hovered;
  for (const Handle<GameObject>& h : old)
    if (!contains(chain, h))
      ExecuteEvents::Execute<IPointerExitHandler>(h.Get(), [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
  // Changed between the two loops: exit handlers see the old PointerEnter, enter handlers the new
  // one.
  d.PointerEnter = Handle<GameObject>(newTarget);
  d.Hovered = chain;
  for (const Handle<GameObject>& h : chain)
    if (!contains(old, h))
      ExecuteEvents::Execute<IPointerEnterHandler>(h.Get(), [&](IPointerEnterHandler& x) { x.OnPointerEnter(d); });
}

void EventSystem::ProcessScroll(Vector2 screenPosition, Vector2 wheelDelta) {
  if (Current() != this) return;
  auto hits = RaycastAll(screenPosition);
  if (hits.empty()) return;
  // A separate event object, so the wheel leaves the press and drag state of the mouse pointer
  // untouched.
  PointerEventData d;
  d.Position = screenPosition;
  d.Delta = wheelDelta;
  d.PointerCurrentRaycast = hits.front();
  ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hits.front().Object.Get(), [&](IScrollHandler& h) { h.OnScroll(d); });
}

void EventSystem::ClearAll() {
  // The ids are copied first, and each is looked up again, because handlers called below may
  // change the map.
  std::vector<int> ids;
  for (auto& [id, p] : _pointers) ids.push_back(id);
  for (int id : ids) {
    auto it = _pointers.find(id);
    if (it == _pointers.end()) continue;
    // Released as cancelled: the pressed and dragged objects hear the end of the gesture, but no
    // click or drop goes out.
    Release(it->second, true);
    UpdateHover(it->second, nullptr);
  }
  _pointers.clear();
}

void EventSystem::Update() {
  if (!_readsInput || Current() != this) return;
  ReadInput();
  // After the pointers, so a tap that focuses a field and the keys that follow it in the same frame both count.
  if (const std::string& typed = Input::InputString(); !typed.empty()) InputField::FeedTyped(typed);
}

void EventSystem::ReadInput() {
  int touchCount = Input::TouchCount();
  Vector2 mouse = Input::MousePosition();
  bool mouseActive = Input::GetMouseButtonDown(0) || Input::GetMouseButton(0) || Input::GetMouseButtonUp(0);
  // Stays set once the mouse has moved or been pressed. Until then no mouse pointer is processed,
  // so a device with touch only gets no hover from an idle mouse position.
  if (mouse != _lastMouse || mouseActive) _mouseSeen = true;
  _lastMouse = mouse;
  Vector2 wheel = Input::MouseScrollDelta();
  // With nothing to process, the layout pass below is skipped as well. Known pointers prevent
  // this, since they may still need a hover update or a cancel.
  if (touchCount == 0 && !_mouseSeen && _pointers.empty() && wheel == Vector2{}) return;

  Canvas::ForceUpdateCanvases();
  bool mouseIsTouch = false;
  std::vector<int> seen;
  for (int i = 0; i < touchCount; ++i) {
    Touch t = Input::GetTouch(i);
    // Remembers that a touch already carries the mouse's id, so the same pointer is not processed
    // a second time below.
    mouseIsTouch = mouseIsTouch || t.FingerId == Input::MOUSE_POINTER_ID;
    seen.push_back(t.FingerId);
    PointerAction action = PointerAction::Move;
    switch (t.Phase) {
      case TouchPhase::Began: action = PointerAction::Down; break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary: action = PointerAction::Move; break;
      case TouchPhase::Ended: action = PointerAction::Up; break;
      case TouchPhase::Canceled: action = PointerAction::Cancel; break;
    }
    Process(t.FingerId, t.Position, action);
    // Looked up again because Process erases a finger that ended. The mark separates pointers read
    // here from those fed through ProcessPointer, which must not be cancelled for being absent
    // from Input.
    if (auto it = _pointers.find(t.FingerId); it != _pointers.end()) it->second.FromInput = true;
  }
  // A finger Input no longer reports ended without a release: cancel its gesture.
  std::vector<int> lost;
  // Collected before cancelling, since Process erases from the map being iterated.
  for (auto& [id, p] : _pointers)
    if (p.FromInput && id != Input::MOUSE_POINTER_ID && std::find(seen.begin(), seen.end(), id) == seen.end()) lost.push_back(id);
  // The last known position is reused, so the cancel adds no movement.
  for (int id : lost) Process(id, _pointers[id].Data.Position, PointerAction::Cancel);
  if (!mouseIsTouch && _mouseSeen) {
    if (Input::GetMouseButtonDown(0)) Process(Input::MOUSE_POINTER_ID, mouse, PointerAction::Down);
    else if (Input::GetMouseButtonUp(0)) Process(Input::MOUSE_POINTER_ID, mouse, PointerAction::Up);
    else Process(Input::MOUSE_POINTER_ID, mouse, PointerAction::Move);
  }
  // The wheel comes after the pointers and uses the layout already updated above, as ProcessScroll
  // does not update it.
  if (wheel != Vector2{}) ProcessScroll(mouse, wheel);
}

}  // namespace Engine
