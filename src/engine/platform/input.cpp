/*
 * Gathers input events once per frame and answers the game's queries from the state built out of
 * them. Sources fill one event list, the observer sees that list, and then InputState turns it
 * into the touches, buttons and keys that the getters read. All of this lives in one shared
 * InputSystem, whose first use also hooks sampling into the frame loop and clearing into the world
 * reset.
 */
#include "engine/platform/input.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/input_state.h"

namespace Engine {
namespace {

struct InputSystem {
  InputState State;
  std::vector<std::shared_ptr<InputSource>> Sources;
  std::vector<InputEvent> Events;
  std::shared_ptr<InputSource> Exclusive;
  std::function<void(long long, const std::vector<InputEvent>&)> Observer;
  std::function<bool(int)> OverUIHook;
  const void* HookOwner = nullptr;
  bool WantsText = false;

  InputSystem() {
    State.SetMouseActsAsTouch(false, Input::MOUSE_POINTER_ID);
    FrameLoop::OnInput().Add([] { Input::Sample(); });
    World::OnReset().Add([] { Input::Clear(); });
  }
};

// Created on first use, never destroyed: the frame hooks it installs outlive any exit order.
InputSystem& System() {
  static InputSystem* system = new InputSystem;
  return *system;
}

}  // namespace

int Input::TouchCount() { return static_cast<int>(System().State.Touches().size()); }

Touch Input::GetTouch(int index) {
  const auto& touches = System().State.Touches();
  // Tested before the cast, since -1 would become a huge index. With two touches, 0 and 1 are
  // valid and 2 is refused.
  if (index < 0 || index >= static_cast<int>(touches.size())) {
    Log::Warning("Input", StrFormat("GetTouch({0}) is out of range: {1} touches this frame.", index, static_cast<int>(touches.size())));
    return Touch{};
  }
  return touches[static_cast<size_t>(index)];
}

bool Input::GetMouseButtonDown(int button) { return System().State.ButtonDown(button); }
bool Input::GetMouseButton(int button) { return System().State.ButtonHeld(button); }
bool Input::GetMouseButtonUp(int button) { return System().State.ButtonUp(button); }
Vector2 Input::MousePosition() { return System().State.MousePosition(); }
Vector2 Input::MouseScrollDelta() { return System().State.ScrollDelta(); }
bool Input::GetKeyDown(KeyCode key) { return System().State.KeyDown(key); }
bool Input::GetKey(KeyCode key) { return System().State.KeyHeld(key); }
bool Input::GetKeyUp(KeyCode key) { return System().State.KeyUp(key); }
const std::string& Input::InputString() { return System().State.TypedText(); }
void Input::SetWantsTextInput(bool on) { System().WantsText = on; }
bool Input::WantsTextInput() { return System().WantsText; }

bool Input::IsPointerOverUI(int pointerId) {
  InputSystem& s = System();
  return s.OverUIHook ? s.OverUIHook(pointerId) : false;
}

void Input::SetPointerOverUIHook(std::function<bool(int)> hook, const void* owner) {
  InputSystem& s = System();
  s.OverUIHook = std::move(hook);
  // An empty hook also drops the owner, so HookOwner is non-null only while a hook is installed.
  s.HookOwner = s.OverUIHook ? owner : nullptr;
}

void Input::ClearPointerOverUIHook(const void* owner) {
  InputSystem& s = System();
  // If A installs a hook and B then replaces it, a late clear from A must leave B's hook in place.
  if (s.HookOwner != owner) return;
  s.OverUIHook = nullptr;
  s.HookOwner = nullptr;
}

void Input::SetMouseActsAsTouch(bool on) { System().State.SetMouseActsAsTouch(on, MOUSE_POINTER_ID); }
bool Input::MouseActsAsTouch() { return System().State.MouseActsAsTouch(); }

void Input::AddSource(std::shared_ptr<InputSource> source) {
  if (!source) {
    Log::Warning("Input", "AddSource was given no source.");
    return;
  }
  auto& sources = System().Sources;
  // A source listed twice would be collected twice in each sample, so a repeated add changes
  // nothing.
  if (std::find(sources.begin(), sources.end(), source) == sources.end()) sources.push_back(std::move(source));
}

void Input::RemoveSource(const InputSource* source) {
  // Exclusive holds its own reference, so a source removed here still supplies events while it is
  // the exclusive one.
  std::erase_if(System().Sources, [source](const std::shared_ptr<InputSource>& s) { return s.get() == source; });
}

void Input::SetSampleObserver(std::function<void(long long, const std::vector<InputEvent>&)> observer) {
  System().Observer = std::move(observer);
}

void Input::SetExclusiveSource(std::shared_ptr<InputSource> source) { System().Exclusive = std::move(source); }

void Input::Sample() {
  InputSystem& s = System();
  s.Events.clear();
  long long frame = Time::FrameCount();
  if (s.Exclusive) {
    // The others still give up their events, so none is left over for later.
    std::vector<InputEvent> ignored;
    for (size_t i = 0; i < s.Sources.size(); ++i)
      if (s.Sources[i] != s.Exclusive) s.Sources[i]->Collect(frame, ignored);
    // The exclusive source need not be registered; if it is, the loop above skipped it, so it is
    // collected once.
    s.Exclusive->Collect(frame, s.Events);
  } else {
    // Indexing and rereading the size keep the loop valid if Collect adds a source, which is then
    // asked in this same sample.
    for (size_t i = 0; i < s.Sources.size(); ++i) s.Sources[i]->Collect(frame, s.Events);
  }
  // Runs before BeginFrame, so Input getters called by the observer still describe the previous
  // sample.
  if (s.Observer) s.Observer(frame, s.Events);
  s.State.BeginFrame(s.Events);
}

// Sources, the exclusive source, the observer and the UI hook stay installed across a world reset.
void Input::Clear() {
  System().State.Clear();
  System().WantsText = false;
}

}  // namespace Engine
