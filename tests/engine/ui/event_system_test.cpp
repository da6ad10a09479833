/*
 * Sends presses, moves and releases to UI objects and checks which object hears which event, and
 * in what order. EventRecorder components append entries such as "down:Card" to the fixture's
 * single events list, so a comparison of the whole list proves both the receivers and the order
 * across objects. Feed delivers a pointer event at once, while ScriptedInput is picked up when
 * Frames runs. Lists are cleared between steps so that each comparison covers one gesture or part
 * of one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "ui_test_fixture.h"

using namespace Engine;

namespace {

using Log = std::vector<std::string>;

class EventSystemTest : public UITest {
 protected:
  /// A button on an image that counts its clicks; tints switch without a fade.
  Button* MakeButton(GameObject* parent, const std::string& name, const RectSpec& spec, int* clicks) {
    UIImage* image = MakeImage(parent, name, spec);
    auto* button = image->GetGameObject().AddComponent<Button>();
    // The lambda copies the pointer, not the count, so the caller's integer has to outlive any
    // click on the button.
    button->OnClick().Add([clicks] { ++*clicks; });
    ColorBlock instant;
    instant.FadeDuration = 0;
    // With no fade the target colour is reached outright, so tests can compare tints exactly after
    // a frame or two.
    button->SetColors(instant);
    return button;
  }
};

TEST_F(EventSystemTest, ScriptedTapClicksAButtonAndReleaseElsewhereDoesNot) {
  int clicks = 0;
  Button* button = MakeButton(canvasObject, "Play", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -300}, {400, 150}}, &clicks);
  Vector2 at = CenterOf(*button);

  // A tap is spread over two frames, a press and then a release, so the steps below run one frame
  // at a time.
  ScriptedInput::Tap(0, at);
  Frames(1);
  EXPECT_EQ(clicks, 0) << "the click comes with the release";
  Frames(1);
  EXPECT_EQ(clicks, 1);

  // Pressed on the button, released off it: no click.
  ScriptedInput::Press(1, at);
  Frames(1);
  // The point lies far outside the button, so press and release do not meet on the same object.
  ScriptedInput::ReleaseAt(1, {50, 50});
  Frames(2);
  EXPECT_EQ(clicks, 1);

  // A removed listener hears nothing; a non-interactable button does not click.
  int other = 0;
  ListenerId id = button->OnClick().Add([&] { ++other; });
  button->OnClick().Remove(id);
  button->SetInteractable(false);
  ScriptedInput::Tap(0, at);
  Frames(2);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(other, 0);
}

TEST_F(EventSystemTest, DragPastTheThresholdBeginsDragsAndDropsOnTheTargetWithoutAClick) {
  Screen::SetDpi(192);  // the 10 px threshold becomes 20 px
  UIImage* card = MakeImage(canvasObject, "Card", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-300, 0}, {200, 300}});
  UIImage* slot = MakeImage(canvasObject, "Slot", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 0}, {200, 300}});
  // Both recorders write to the same list, which is what makes the order of events between card
  // and slot visible.
  card->GetGameObject().AddComponent<EventRecorder>(&events);
  auto* slotRecorder = slot->GetGameObject().AddComponent<EventRecorder>(&events);
  Vector2 start = CenterOf(*card), target = CenterOf(*slot);

  Feed(0, start, PointerAction::Down);
  EXPECT_EQ(events, (Log{"enter:Card", "down:Card"}));
  events.clear();
  Feed(0, start + Vector2{15, 0}, PointerAction::Move);
  EXPECT_TRUE(events.empty()) << "15 px is inside the threshold";
  // At 25 px the doubled threshold is passed, and this one move brings both the begin and the
  // first drag event.
  Feed(0, start + Vector2{25, 0}, PointerAction::Move);
  EXPECT_EQ(events, (Log{"begin:Card", "drag:Card"}));
  events.clear();

  Feed(0, target, PointerAction::Move);
  // Hover changes are told before the drag. The drag itself stays with the card although the
  // pointer is now over the slot.
  EXPECT_EQ(events, (Log{"exit:Card", "enter:Slot", "drag:Card"}));
  // The slot has heard nothing but the enter so far, so Last still holds the data of that event.
  GameObject* draggedAtEnter = slotRecorder->Last.PointerDrag.Get();
  EXPECT_EQ(draggedAtEnter, &card->GetGameObject()) << "the drop target sees what is dragged";
  events.clear();

  Feed(0, target, PointerAction::Up);
  // The order on release matters to handlers: the pressed object hears the up, the object beneath
  // gets the drop, the drag ends on its source, and the exit comes last.
  EXPECT_EQ(events, (Log{"up:Card", "drop(Card):Slot", "end:Card", "exit:Slot"}));
  EXPECT_EQ(eventSystem->GetPointerData(0), nullptr) << "a lifted finger is forgotten";
}

TEST_F(EventSystemTest, DragBeginOnAParentCancelsTheButtonClick) {
  // A list that scrolls by dragging holds a button: a drag that starts on the button
  // goes to the list, and the button hears the release at once and never clicks.
  UIImage* list = MakeImage(canvasObject, "List", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {800, 800}});
  list->GetGameObject().AddComponent<EventRecorder>(&events);
  int clicks = 0;
  Button* button = MakeButton(&list->GetGameObject(), "Entry", {}, &clicks);
  Vector2 at = CenterOf(*button);

  Feed(0, at, PointerAction::Down);
  EXPECT_EQ(button->CurrentState(), SelectionState::Pressed);
  Feed(0, at + Vector2{0, 40}, PointerAction::Move);
  EXPECT_EQ(button->CurrentState(), SelectionState::Highlighted) << "no longer pressed once the drag began";
  Feed(0, at, PointerAction::Up);
  EXPECT_EQ(clicks, 0);
  // The list has no "down" or "up" because the button took the press. The release point differs
  // from the last move, which gives the second drag, and the drop lands on the list because the
  // pointer is still over it.
  EXPECT_EQ(events, (Log{"enter:List", "begin:List", "drag:List", "drag:List", "drop(List):List", "end:List", "exit:List"}));

  // The same tap without moving clicks.
  Feed(0, at, PointerAction::Down);
  Feed(0, at, PointerAction::Up);
  EXPECT_EQ(clicks, 1);
}

/// A list entry that hands vertical drags to the list it sits in.
class VerticalHandOff : public Component, public IBeginDragHandler, public IDragHandler {
 public:
  // Keeps a pointer to the caller's list without owning it, so the list must outlive the
  // component.
  explicit VerticalHandOff(std::vector<std::string>* log) : _log(log) {}
  void OnBeginDrag(PointerEventData& e) override {
    // Measured from the press, not from the last event, so the whole movement so far decides the
    // direction. {0, 30} goes to the list and {30, 0} stays; an exact diagonal such as {20, 20}
    // stays too.
    Vector2 moved = e.Position - e.PressPosition;
    if (std::fabs(moved.y) > std::fabs(moved.x)) {
      // Rewriting PointerDrag redirects the rest of the gesture to the parent, which then gets its
      // own begin event. The parent is dereferenced, so this component needs to sit on a child
      // object. Returning early keeps the card out of the log.
      e.PointerDrag = Handle<GameObject>(&GetTransform().Parent()->GetGameObject());
      return;
    }
    _log->push_back("begin:" + GetGameObject().Name());
  }
  // Reached just for gestures that OnBeginDrag kept; after a hand-off the drags go to the new
  // object.
  void OnDrag(PointerEventData&) override { _log->push_back("drag:" + GetGameObject().Name()); }

 private:
  std::vector<std::string>* _log;
};

TEST_F(EventSystemTest, ABeginDragHandlerCanHandTheGestureToAnotherObject) {
  UIImage* list = MakeImage(canvasObject, "List", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {800, 800}});
  list->GetGameObject().AddComponent<EventRecorder>(&events);
  UIImage* card = MakeImage(&list->GetGameObject(), "Card");
  card->GetGameObject().AddComponent<VerticalHandOff>(&events);
  Vector2 at = CenterOf(*card);

  Feed(0, at, PointerAction::Down);
  Feed(0, at + Vector2{0, 30}, PointerAction::Move);
  Feed(0, at + Vector2{0, 60}, PointerAction::Up);
  // The list both took the press and receives the drag, so it hears the up at the real release.
  // The release at 60 after a move to 30 accounts for the second drag.
  EXPECT_EQ(events, (Log{"enter:List", "down:List", "begin:List", "drag:List", "drag:List", "up:List", "drop(List):List",
                         "end:List", "exit:List"}));

  // Kept by the card: the list, which took the press, hears the release when the drag begins.
  events.clear();
  Feed(0, at, PointerAction::Down);
  Feed(0, at + Vector2{30, 0}, PointerAction::Move);
  Feed(0, at + Vector2{30, 0}, PointerAction::Up);
  // The up comes before the first drag because the drag belongs to a different object than the
  // press. There is no "end:Card", since the card's component has no end handler, and one drag
  // only, since the release adds no movement.
  EXPECT_EQ(events, (Log{"enter:List", "down:List", "begin:Card", "up:List", "drag:Card", "drop(Card):List", "exit:List"}));
}

TEST_F(EventSystemTest, CanvasGroupsBlockOrPassHitsAndGateInteraction) {
  int clicks = 0;
  Button* button = MakeButton(canvasObject, "Button", {}, &clicks);
  const ColorBlock& colors = button->Colors();
  // Stretched over the whole canvas and created after the button, so it lies above it and takes
  // the hits.
  UIImage* cover = MakeImage(canvasObject, "Cover", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
  auto* coverGroup = cover->GetGameObject().AddComponent<CanvasGroup>();
  Vector2 at = CenterOf(*button);
  // Both events are handled at once, so clicks can be checked after a tap without running a frame.
  auto tap = [&] {
    Feed(0, at, PointerAction::Down);
    Feed(0, at, PointerAction::Up);
  };

  tap();
  EXPECT_EQ(clicks, 0) << "the cover lies on top";
  coverGroup->SetBlocksRaycasts(false);
  tap();
  EXPECT_EQ(clicks, 1) << "a group that does not block lets the hit through";

  // An interactable=false group above the button disables it, and its tint shows it.
  auto* group = canvasObject->AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  tap();
  EXPECT_EQ(clicks, 1);
  // The click was refused right away, but state and tint are read after a frame has let the button
  // catch up with its group.
  Frames(1);
  EXPECT_EQ(button->CurrentState(), SelectionState::Disabled);
  EXPECT_EQ(button->TargetGraphic()->TintColor(), colors.DisabledColor);

  // A group that ignores its parents is interactable again; alphas multiply down to it.
  group->SetAlpha(0.5f);
  auto* own = button->GetGameObject().AddComponent<CanvasGroup>();
  own->SetAlpha(0.5f);
  // The two groups multiply: 0.5 * 0.5. Once the inner one ignores its parents, its own 0.5 is all
  // that remains.
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(button->GetGameObject()), 0.25f);
  own->SetIgnoreParentGroups(true);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(button->GetGameObject()), 0.5f);
  // The canvas group is still not interactable; the click passes because the button's own group no
  // longer listens to it.
  tap();
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, TopmostGraphicWinsAcrossCanvasesAndSiblings) {
  UIImage* back = MakeImage(canvasObject, "Back", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 300}});
  UIImage* front = MakeImage(canvasObject, "Front", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 300}});
  Vector2 at = CenterOf(*back);
  auto names = [&] {
    std::vector<std::string> out;
    // Results come topmost first, so the names can be compared directly with the expected stacking
    // order.
    for (const RaycastResult& r : EventSystem::RaycastAll(at)) out.push_back(r.Object->Name());
    return out;
  };
  EXPECT_EQ(names(), (Log{"Front", "Back"})) << "later siblings are on top";
  front->SetRaycastTarget(false);
  EXPECT_EQ(names(), (Log{"Back"}));

  // Front keeps its raycast flag off, so the lists below contain just Back and the popup's dialog.
  // The orders -1 and 5 put the popup beneath and then above the fixture's canvas.
  GameObject* popupObject = World::Current().CreateGameObject("Popup");
  auto* popup = popupObject->AddComponent<Canvas>();
  MakeImage(popupObject, "Dialog", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 300}});
  popup->SetSortingOrder(-1);
  EXPECT_EQ(names(), (Log{"Back", "Dialog"})) << "a lower sorting order is underneath";
  popup->SetSortingOrder(5);
  EXPECT_EQ(names(), (Log{"Dialog", "Back"}));
  popup->SetEnabled(false);
  EXPECT_EQ(names(), (Log{"Back"})) << "a hidden canvas takes no hits";
}

TEST_F(EventSystemTest, PointerOverUIFollowsTheEventSystemAndRaycastTargets) {
  UIImage* panel = MakeImage(canvasObject, "Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 400}});
  Vector2 over = CenterOf(*panel), away{20, 20};

  ScriptedInput::Press(3, over);
  ScriptedInput::Press(4, away);
  ScriptedInput::MouseMove(over);
  // Scripted input must pass through a frame before the pointers have positions to be tested.
  Frames(1);
  EXPECT_TRUE(Input::IsPointerOverUI(3));
  EXPECT_FALSE(Input::IsPointerOverUI(4));
  EXPECT_TRUE(Input::IsPointerOverUI(Input::MOUSE_POINTER_ID));
  EXPECT_FALSE(Input::IsPointerOverUI(9)) << "an unknown finger is over nothing";
  EXPECT_TRUE(eventSystem->IsPointerOverGameObject(3));

  panel->SetRaycastTarget(false);
  // No frame runs after the flag is changed, so the answer has to reflect the graphic as it is
  // now, not the hit found last frame.
  EXPECT_FALSE(Input::IsPointerOverUI(3)) << "a graphic that takes no hits is not UI for the pointer";
  panel->SetRaycastTarget(true);

  // Without an event system every touch counts as a game touch.
  World::Current().Destroy(&eventSystem->GetGameObject());
  // The destruction takes effect while this frame runs; after it there is no current event system
  // to ask.
  Frames(1);
  EXPECT_EQ(EventSystem::Current(), nullptr);
  EXPECT_FALSE(Input::IsPointerOverUI(3));
}

TEST_F(EventSystemTest, MouseHoverHighlightsAndPressTintsAButton) {
  int clicks = 0;
  Button* button = MakeButton(canvasObject, "Button", {}, &clicks);
  const ColorBlock& colors = button->Colors();
  Graphic* g = button->TargetGraphic();
  // The mouse hovers without a press, which is enough for the highlight. The steps after it follow
  // one full click and end with the pointer in a corner, off the button.
  ScriptedInput::MouseMove(CenterOf(*button));
  Frames(2);
  EXPECT_EQ(g->TintColor(), colors.HighlightedColor);
  ScriptedInput::MouseDown(0);
  Frames(2);
  EXPECT_EQ(g->TintColor(), colors.PressedColor);
  ScriptedInput::MouseUp(0);
  Frames(2);
  EXPECT_EQ(clicks, 1);
  ScriptedInput::MouseMove({5, 5});
  Frames(2);
  EXPECT_EQ(g->TintColor(), colors.NormalColor);
}

}  // namespace
