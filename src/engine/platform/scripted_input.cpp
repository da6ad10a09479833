/*
 * Queues input events against frame numbers and hands them out through the same InputSource
 * interface that live input uses. The scripting calls build events and pass them through Schedule
 * to one shared source, which is created and registered with Input on first use. Collect then
 * releases the events whose frame has come, and a world reset empties the queue.
 */
#include "engine/platform/scripted_input.h"

#include <algorithm>
#include <memory>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"

namespace Engine {
namespace {

class ScriptedSource : public InputSource {
 public:
  void Add(long long frame, InputEvent e) { _events.push_back({frame, e}); }
  void Clear() { _events.clear(); }
  int Count() const { return static_cast<int>(_events.size()); }

  void Collect(long long frame, std::vector<InputEvent>& out) override {
    // Frames in script order; within a frame, the order they were scripted.
    std::stable_sort(_events.begin(), _events.end(), [](const Scheduled& a, const Scheduled& b) { return a.Frame < b.Frame; });
    // Everything at or before this frame is due, so an event scripted for a past frame, or for
    // frame 0 (NEXT_FRAME), comes out at the next collection.
    size_t due = 0;
    while (due < _events.size() && _events[due].Frame <= frame) out.push_back(_events[due++].Event);
    _events.erase(_events.begin(), _events.begin() + static_cast<std::ptrdiff_t>(due));
  }

 private:
  struct Scheduled {
    long long Frame;
    InputEvent Event;
  };
  std::vector<Scheduled> _events;
};

// The shared_ptr is allocated and never deleted, so the source outlives static destructors. The
// reset handler calls back into Source(), so it must not run before this initializer has returned.
ScriptedSource& Source() {
  static std::shared_ptr<ScriptedSource>* source = [] {
    auto* s = new std::shared_ptr<ScriptedSource>(std::make_shared<ScriptedSource>());
    Input::AddSource(*s);
    World::OnReset().Add([] { ScriptedInput::Clear(); });
    return s;
  }();
  return **source;
}

void Schedule(long long frame, InputEvent::Type kind, int id, Vector2 value = {}, bool hasPosition = true, std::string text = {}) {
  // The braces fill InputEvent by position, so their order must follow its field order.
  Source().Add(frame, {kind, id, value, hasPosition, std::move(text)});
}

}  // namespace

using T = InputEvent::Type;

void ScriptedInput::Press(int fingerId, Vector2 position, long long atFrame) { Schedule(atFrame, T::FingerDown, fingerId, position); }
void ScriptedInput::Move(int fingerId, Vector2 position, long long atFrame) { Schedule(atFrame, T::FingerMove, fingerId, position); }
void ScriptedInput::Release(int fingerId, long long atFrame) { Schedule(atFrame, T::FingerUp, fingerId, {}, false); }
void ScriptedInput::ReleaseAt(int fingerId, Vector2 position, long long atFrame) { Schedule(atFrame, T::FingerUp, fingerId, position); }
void ScriptedInput::Cancel(int fingerId, long long atFrame) { Schedule(atFrame, T::FingerCancel, fingerId, {}, false); }

void ScriptedInput::Tap(int fingerId, Vector2 position, long long atFrame) {
  Press(fingerId, position, atFrame);
  Release(fingerId, atFrame);
}

long long ScriptedInput::Drag(int fingerId, Vector2 from, Vector2 to, int moveFrames, long long startFrame) {
  // The steps need real frame numbers: counted from 0, they could already be past and come due
  // together.
  long long start = startFrame > 0 ? startFrame : Time::FrameCount() + 1;
  int moves = std::max(moveFrames, 0);
  Press(fingerId, from, start);
  // From (0, 0) to (100, 0) with 4 moves from frame 10: press at 10, x = 25, 50, 75, 100 at frames
  // 11 to 14, release at 15. With 0 moves the division is never reached and the release comes at
  // 11.
  for (int i = 1; i <= moves; ++i) Move(fingerId, from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)), start + i);
  ReleaseAt(fingerId, to, start + moves + 1);
  return start + moves + 1;
}

void ScriptedInput::MouseMove(Vector2 position, long long atFrame) { Schedule(atFrame, T::MouseMove, 0, position); }
// No position is sent, so the press lands wherever earlier mouse events left the pointer.
void ScriptedInput::MouseDown(int button, long long atFrame) { Schedule(atFrame, T::MouseDown, button, {}, false); }
void ScriptedInput::MouseUp(int button, long long atFrame) { Schedule(atFrame, T::MouseUp, button, {}, false); }
void ScriptedInput::Scroll(Vector2 delta, long long atFrame) { Schedule(atFrame, T::Scroll, 0, delta); }
void ScriptedInput::KeyDown(KeyCode key, long long atFrame) { Schedule(atFrame, T::KeyDown, static_cast<int>(key)); }
void ScriptedInput::KeyUp(KeyCode key, long long atFrame) { Schedule(atFrame, T::KeyUp, static_cast<int>(key)); }
void ScriptedInput::Type(const std::string& utf8, long long atFrame) {
  if (!utf8.empty()) Schedule(atFrame, T::Text, 0, {}, false, utf8);
}

void ScriptedInput::Clear() { Source().Clear(); }
int ScriptedInput::PendingCount() { return Source().Count(); }

}  // namespace Engine
