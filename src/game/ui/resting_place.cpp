/*
 * Stores a rectangle's anchored position so that it can be displaced and tweened back. Take the
 * place before moving the element, since whatever position it has then becomes the rest position.
 */
#include "game/ui/resting_place.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace Project::UI {

RestingPlace RestingPlace::Of(Engine::RectTransform* rect) {
  return RestingPlace{Engine::Handle<Engine::RectTransform>(rect), rect ? rect->AnchoredPosition() : Engine::Vector2{}};
}

RestingPlace RestingPlace::OfComponent(const Engine::Component* component) {
  return Of(component ? component->GetGameObject().GetComponent<Engine::RectTransform>() : nullptr);
}

void RestingPlace::MoveOff(float dy) const {
  // Measured from Rest, not from the current position, so repeated calls do not add up: with Rest
  // at y 100, a dy of 50 gives 150 each time.
  if (Engine::RectTransform* rt = Rect.Get()) rt->SetAnchoredPosition(Rest + Engine::Vector2{0, dy});
}

void RestingPlace::InsertReturn(Engine::TweenSequence& sequence, float at, float duration, Engine::Ease ease) const {
  if (Engine::RectTransform* rt = Rect.Get())
    sequence.Insert(at, Engine::UITweens::MoveAnchored(*rt, Rest, duration).SetEase(ease));
}

}  // namespace Project::UI
