/*
 * Puts the world, screen and input settings into a known state before each UI test and offers
 * short ways to build elements, send pointer events and step frames. SetUp creates the canvas and
 * the event system that the builders and Feed rely on, so a derived fixture has to call it before
 * using them. Objects belong to the world, and the pointers held here are dead once TearDown has
 * reset it.
 */
#pragma once
// A fresh world with an overlay canvas at the reference resolution and an event
// system, plus builders for rectangles and a component that records pointer events.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/platform/scripted_input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace Engine {

// GoogleTest finds this by its argument's namespace, so it must stay in Engine; a failed
// comparison then prints the coordinates.
inline void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }

// Compares edge by edge within a thousandth, since scaled positions are rarely exact in floating
// point, and a failure tells which of the four values is off.
inline void ExpectRect(const Rect& got, const Rect& want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
  EXPECT_NEAR(got.width, want.width, 1e-3f);
  EXPECT_NEAR(got.height, want.height, 1e-3f);
}

/// Where and how big an element is inside its parent.
struct RectSpec {
  Vector2 AnchorMin{0.5f, 0.5f};
  Vector2 AnchorMax{0.5f, 0.5f};
  Vector2 Pivot{0.5f, 0.5f};
  Vector2 Position;
  // The 100 x 100 applies only when the size is left out; writing {} for it in a braced list gives
  // an empty Vector2 instead.
  Vector2 Size{100, 100};
};

/// Appends "<event>:<object name>" for every pointer event it receives.
class EventRecorder : public Component,
                      public IPointerEnterHandler,
                      public IPointerExitHandler,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler,
                      public IDropHandler {
 public:
  // The log is borrowed, so it must outlive the component.
  explicit EventRecorder(std::vector<std::string>* log) : _log(log) {}
  void OnPointerEnter(PointerEventData& e) override { Note("enter", e); }
  void OnPointerExit(PointerEventData& e) override { Note("exit", e); }
  void OnPointerDown(PointerEventData& e) override { Note("down", e); }
  void OnPointerUp(PointerEventData& e) override { Note("up", e); }
  void OnPointerClick(PointerEventData& e) override { Note("click", e); }
  void OnBeginDrag(PointerEventData& e) override { Note("begin", e); }
  void OnDrag(PointerEventData& e) override { Note("drag", e); }
  void OnEndDrag(PointerEventData& e) override { Note("end", e); }
  void OnDrop(PointerEventData& e) override {
    // The dragged object may be absent, in which case the entry reads "drop(none):" and the
    // receiver's name; otherwise dropping Card on Slot logs "drop(Card):Slot".
    GameObject* dragged = e.PointerDrag.Get();
    Note("drop(" + (dragged ? dragged->Name() : std::string("none")) + ")", e);
  }
  // Copy of the latest event's data, overwritten by each new event, for checks after the dispatch
  // has ended.
  PointerEventData Last;

 private:
  void Note(const std::string& what, PointerEventData& e) {
    Last = e;
    _log->push_back(what + ":" + GetGameObject().Name());
  }
  std::vector<std::string>* _log;
};

class UITest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The world, input and screen settings are static and would carry over from an earlier test,
    // so they are reset before the first object is created. A window of 1080 x 1920 gives the
    // canvas a scale of 1, making pixels and units equal.
    World::Reset();
    Input::SetMouseActsAsTouch(false);
    Screen::ResetToDefault();
    Screen::SetSize(1080, 1920);
    canvasObject = World::Current().CreateGameObject("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
    eventSystem = World::Current().CreateGameObject("EventSystem")->AddComponent<EventSystem>();
  }
  void TearDown() override {
    World::Reset();
    Screen::ResetToDefault();
  }

  // Anchors and pivot go in first because size and position are measured against them. The
  // returned component is owned by its object, not the caller.
  RectTransform* MakeRect(GameObject* parent, const std::string& name, const RectSpec& s = {}) {
    GameObject* go = parent->CreateChild(name);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchors(s.AnchorMin, s.AnchorMax);
    rt->SetPivot(s.Pivot);
    rt->SetSizeDelta(s.Size);
    rt->SetAnchoredPosition(s.Position);
    return rt;
  }
  UIImage* MakeImage(GameObject* parent, const std::string& name, const RectSpec& s = {}) {
    return MakeRect(parent, name, s)->GetGameObject().AddComponent<UIImage>();
  }
  /// Centre of an element in screen pixels.
  static Vector2 CenterOf(const Component& c) {
    return c.GetGameObject().GetComponent<RectTransform>()->ScreenRect().Center();
  }
  void Frames(int n) { driver.StepFrames(n); }
  // Hands the event straight to the event system, in screen pixels, without going through Input or
  // needing a frame.
  void Feed(int id, Vector2 p, PointerAction a) { eventSystem->ProcessPointer(id, p, a); }

  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
  EventSystem* eventSystem = nullptr;
  // Each stepped frame counts as a sixtieth of a second.
  HeadlessDriver driver{1.f / 60.f};
  std::vector<std::string> events;
};

}  // namespace Engine
