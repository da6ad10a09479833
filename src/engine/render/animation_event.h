#pragma once
// Animation events: a named call at a time of a clip. The animator (or animation)
// delivers each one to every enabled component on its own object that implements
// AnimationEventReceiver, the way an archer's relay hears "FireArrow".
#include <string>
#include <vector>

namespace Engine {

/// A call made when playback passes `Time` (seconds into the clip).
struct AnimationEvent {
  float Time = 0.f;
  std::string Function{};
  float FloatParameter = 0.f;
  int IntParameter = 0;
  std::string StringParameter{};
};

/// Mix into a component to hear the events of the animator on the same object.
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  /// Called once per pass of the event's time, during the animator's per-frame update.
  virtual void OnAnimationEvent(const AnimationEvent& e) = 0;
};

}  // namespace Engine

namespace Engine {

class GameObject;

/// Hands each event, in order, to the enabled receivers on `target`.
void SendAnimationEvents(GameObject& target, const std::vector<AnimationEvent>& events);

}  // namespace Engine
