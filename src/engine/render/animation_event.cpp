#include "engine/render/animation_event.h"

#include "engine/core/game_object.h"

namespace Engine {

void SendAnimationEvents(GameObject& target, const std::vector<AnimationEvent>& events) {
  if (events.empty()) return;
  // Receivers may add components or destroy things while they run: gather them first
  // and reach each one through a handle.
  std::vector<Handle<Component>> receivers;
  for (const auto& c : target.Components())
    if (dynamic_cast<AnimationEventReceiver*>(c.get())) receivers.emplace_back(c.get());
  for (const AnimationEvent& e : events) {
    for (const Handle<Component>& h : receivers) {
      Component* c = h.Get();
      if (!c || !c->IsActiveAndEnabled() || c->IsMarkedForDestruction()) continue;
      if (auto* r = dynamic_cast<AnimationEventReceiver*>(c)) r->OnAnimationEvent(e);
    }
  }
}

}  // namespace Engine
